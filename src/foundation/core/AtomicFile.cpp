#include "src/foundation/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace foundation {
namespace {

std::string Reason(int err) { return std::strerror(err); }

// Unique within the process by the counter, across processes by the pid and a random
// part; a clash with a leftover of a crashed run is answered by the next name.
std::string TemporaryName(const std::filesystem::path& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  static const unsigned salt = std::random_device{}();
  const unsigned n = counter.fetch_add(1);
  std::string name = ".";
  name += target.filename().string();
  for (const unsigned long part : {static_cast<unsigned long>(::getpid()), static_cast<unsigned long>(salt),
                                   static_cast<unsigned long>(n), static_cast<unsigned long>(attempt)}) {
    name += '.';
    name += std::to_string(part);
  }
  name += ".tmp";
  return (target.parent_path() / name).string();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Some file systems cannot sync a folder; the rename itself has happened then.
bool SyncFolder(const std::filesystem::path& folder, int& err) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return false;
  }
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  err = errno;
  ::close(fd);
  return ok;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string& error) {
  const std::filesystem::path target(path);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = TemporaryName(target, attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = path + ": cannot create a temporary file beside it (" + Reason(errno) + ")";
    return false;
  }
  // Keep the mode of the file being replaced; a new file gets the usual one.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  bool ok = WriteAll(fd, bytes);
  int err = errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    error = path + ": cannot write (" + Reason(err) + ")";
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    err = errno;
    ::unlink(temp.c_str());
    error = path + ": cannot replace (" + Reason(err) + ")";
    return false;
  }
  if (!SyncFolder(target.parent_path(), err)) {
    error = path + ": written, but its folder did not reach the disk (" + Reason(err) + ")";
    return false;
  }
  return true;
}

}  // namespace foundation
