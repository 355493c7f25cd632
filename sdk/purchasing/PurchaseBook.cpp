#include "sdk/purchasing/PurchaseBook.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sdk::purchasing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The new bytes reach the disk under a temporary name and are renamed over the file,
// so the name always holds a whole book; then the folder entry is flushed too.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) {
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string temp = path + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = temp + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) error = temp + ": " + std::strerror(errno);
  ::close(fd);
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = path + ": " + std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace

std::string PurchaseBook::ToJson() const {
  json j = {{"nextOrder", nextOrder}, {"pending", json::array()}, {"owned", json::array()}};
  for (const auto& p : pending) j["pending"].push_back({{"orderId", p.orderId}, {"productId", p.productId}});
  for (const auto& o : owned)
    j["owned"].push_back({{"orderId", o.orderId}, {"productId", o.productId}, {"type", static_cast<int>(o.type)},
                          {"expiresAt", o.expiresAt}});
  return j.dump(1);
}

bool PurchaseBook::FromJson(const std::string& text, PurchaseBook& out, std::string& error) {
  out = PurchaseBook{};
  try {
    json j = json::parse(text);
    PurchaseBook book;
    book.nextOrder = j.at("nextOrder").get<int64_t>();
    for (const auto& p : j.at("pending")) book.pending.push_back({p.at("orderId"), p.at("productId")});
    for (const auto& o : j.at("owned")) {
      const int type = o.at("type").get<int>();
      if (type < 0 || type > 2) throw std::invalid_argument("unknown product type " + std::to_string(type));
      book.owned.push_back({o.at("orderId"), o.at("productId"), static_cast<ProductType>(type), o.at("expiresAt").get<int64_t>()});
    }
    out = std::move(book);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool PurchaseBook::Read(const std::string& path, PurchaseBook& out, std::string& error) {
  out = PurchaseBook{};
  std::error_code ec;
  if (!fs::exists(path, ec)) return true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!FromJson(text.str(), out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool PurchaseBook::Write(const std::string& path, std::string& error) const { return ReplaceFile(path, ToJson(), error); }

}  // namespace sdk::purchasing
