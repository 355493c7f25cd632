#include "engine/prefs/EncryptedFileStore.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Console.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The file format: a 5-byte tag (also the authenticated data), the nonce, the
// ciphertext of the encoded values, the GCM tag.
constexpr char kMagic[] = {'N', 'F', 'P', 'S', 1};
constexpr size_t kMagicSize = sizeof kMagic;
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// Wipes a buffer that held a key or clear values when it goes.
struct Wiped {
  std::string bytes;
  ~Wiped() {
    if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
  }
};

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool GetU32(const std::string& in, size_t& pos, uint32_t& v) {
  if (in.size() - pos < 4) return false;
  v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
  pos += 4;
  return true;
}

bool GetText(const std::string& in, size_t& pos, std::string& text) {
  uint32_t n = 0;
  if (!GetU32(in, pos, n) || in.size() - pos < n) return false;
  text.assign(in, pos, n);
  pos += n;
  return true;
}

// Value kinds as stored; the numbers are part of the file format.
enum Kind : char { kInt = 0, kFloat = 1, kString = 2 };

std::string Encode(const PrefMap& values) {
  std::string out;
  PutU32(out, static_cast<uint32_t>(values.size()));
  for (const auto& [key, value] : values) {
    PutU32(out, static_cast<uint32_t>(key.size()));
    out += key;
    if (const auto* i = std::get_if<int32_t>(&value)) {
      out.push_back(kInt);
      PutU32(out, static_cast<uint32_t>(*i));
    } else if (const auto* f = std::get_if<float>(&value)) {
      uint32_t bits = 0;
      std::memcpy(&bits, f, sizeof bits);
      out.push_back(kFloat);
      PutU32(out, bits);
    } else {
      const auto& text = std::get<std::string>(value);
      out.push_back(kString);
      PutU32(out, static_cast<uint32_t>(text.size()));
      out += text;
    }
  }
  return out;
}

std::optional<PrefMap> Decode(const std::string& in) {
  size_t pos = 0;
  uint32_t count = 0;
  if (!GetU32(in, pos, count)) return std::nullopt;
  PrefMap out;
  for (uint32_t i = 0; i < count; ++i) {
    std::string key;
    if (!GetText(in, pos, key) || pos >= in.size()) return std::nullopt;
    const char kind = in[pos++];
    uint32_t word = 0;
    if (kind == kInt && GetU32(in, pos, word)) {
      out[std::move(key)] = static_cast<int32_t>(word);
    } else if (kind == kFloat && GetU32(in, pos, word)) {
      float f = 0;
      std::memcpy(&f, &word, sizeof f);
      out[std::move(key)] = f;
    } else if (std::string text; kind == kString && GetText(in, pos, text)) {
      out[std::move(key)] = std::move(text);
    } else {
      return std::nullopt;
    }
  }
  if (pos != in.size()) return std::nullopt;
  return out;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> Seal(const std::string& key, const std::string& plain) {
  unsigned char nonce[kNonceSize];
  if (RAND_bytes(nonce, sizeof nonce) != 1) return std::nullopt;
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k, nonce) != 1)
    return std::nullopt;
  int len = 0;
  if (EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic), kMagicSize) != 1)
    return std::nullopt;
  std::string out(kMagic, kMagicSize);
  out.append(reinterpret_cast<const char*>(nonce), kNonceSize);
  const size_t head = out.size();
  out.resize(head + plain.size() + kTagSize);
  auto* dst = reinterpret_cast<unsigned char*>(out.data() + head);
  if (EVP_EncryptUpdate(ctx.get(), dst, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                        static_cast<int>(plain.size())) != 1)
    return std::nullopt;
  int tail = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), dst + len, &tail) != 1) return std::nullopt;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, dst + len + tail) != 1) return std::nullopt;
  out.resize(head + static_cast<size_t>(len + tail) + kTagSize);
  return out;
}

// The clear bytes, or none when the file is not one of ours or does not open with `key`.
bool Open(const std::string& key, const std::string& sealed, Wiped& plain) {
  if (sealed.size() < kMagicSize + kNonceSize + kTagSize || std::memcmp(sealed.data(), kMagic, kMagicSize) != 0)
    return false;
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + kMagicSize);
  const size_t bodySize = sealed.size() - kMagicSize - kNonceSize - kTagSize;
  const auto* body = nonce + kNonceSize;
  std::string tag(sealed, sealed.size() - kTagSize);
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return false;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, k, nonce) != 1)
    return false;
  int len = 0;
  if (EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic), kMagicSize) != 1)
    return false;
  plain.bytes.resize(bodySize);
  auto* dst = reinterpret_cast<unsigned char*>(plain.bytes.data());
  if (EVP_DecryptUpdate(ctx.get(), dst, &len, body, static_cast<int>(bodySize)) != 1) return false;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) return false;
  int tail = 0;
  if (EVP_DecryptFinal_ex(ctx.get(), dst + len, &tail) != 1) return false;  // the tag did not match
  plain.bytes.resize(static_cast<size_t>(len + tail));
  return true;
}

// Some file systems cannot sync a folder; the rename itself has happened then.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Temporary files of this store are named ".<file>.<pid>.<n>.tmp" beside it.
bool IsOwnTemporary(const std::string& name, const std::string& file) {
  const std::string prefix = "." + file + ".";
  return name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
         name.compare(name.size() - 4, 4, ".tmp") == 0;
}

// Replaces `path` by `bytes` in an owner-only file: a crash at any moment leaves either
// the old file or the new one under the name.
bool WriteOwnerOnly(const std::string& path, const std::string& bytes, std::string& error) {
  static std::atomic<unsigned> counter{0};
  const fs::path target(path);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = (target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                    std::to_string(counter.fetch_add(1)) + ".tmp"))
               .string();
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = "cannot create a file beside " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  bool ok = ::fchmod(fd, 0600) == 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  const int err = errno;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    error = "cannot write " + path + " (" + std::strerror(err ? err : errno) + ")";
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

// Owner-only: a file that others may read is narrowed at once.
void KeepOwnerOnly(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || (st.st_mode & 077) == 0) return;
  Console::LogWarning("EncryptedFileStore: " + path + " was readable by others; it is owner-only again");
  ::chmod(path.c_str(), 0600);
}

// The key files' bytes that can be a key, the main file's first.
std::vector<std::string> KeyCandidates(const std::string& main, const std::string& copy) {
  std::vector<std::string> out;
  for (const std::string* path : {&main, &copy}) {
    auto bytes = ReadWhole(*path);
    if (!bytes) continue;
    Wiped read{std::move(*bytes)};
    if (read.bytes.size() != kKeySize) continue;
    KeepOwnerOnly(*path);
    if (out.empty() || out.front() != read.bytes) out.push_back(read.bytes);
  }
  return out;
}

void Cleanse(std::vector<std::string>& keys) {
  for (auto& k : keys) OPENSSL_cleanse(k.data(), k.size());
  keys.clear();
}

}  // namespace

EncryptedFileStore::EncryptedFileStore(const std::string& folder)
    : dataPath_((fs::path(folder) / kDataFile).string()),
      keyPath_((fs::path(folder) / kKeyFile).string()),
      keyCopyPath_((fs::path(folder) / kKeyCopyFile).string()) {}

EncryptedFileStore::~EncryptedFileStore() { ForgetKey(); }

void EncryptedFileStore::ForgetKey() {
  if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
  key_.clear();
}

void EncryptedFileStore::RepairKeys() {
  for (const std::string* path : {&keyPath_, &keyCopyPath_}) {
    auto bytes = ReadWhole(*path);
    Wiped held{bytes.value_or("")};
    if (bytes && held.bytes == key_) continue;
    std::string error;
    // A key copy missing is an install from before there was one: it is simply made.
    if (bytes || path == &keyPath_)
      Console::LogError("EncryptedFileStore: the key file " + *path + (bytes ? " was damaged" : " was missing") +
                        "; written anew from its copy");
    if (!WriteOwnerOnly(*path, key_, error)) Console::LogError("EncryptedFileStore: " + error);
  }
}

bool EncryptedFileStore::EnsureKey(std::string& error) {
  if (!key_.empty()) return true;
  std::vector<std::string> keys = KeyCandidates(keyPath_, keyCopyPath_);
  if (!keys.empty()) {
    // No values were sealed with them yet (Load keeps the key that opened them): the
    // main file's key stands.
    key_ = keys.front();
    Cleanse(keys);
    RepairKeys();
    return true;
  }
  // No key at all: whatever was sealed with the old one has been moved aside or is
  // about to be replaced whole.
  Wiped fresh{std::string(kKeySize, '\0')};
  if (RAND_bytes(reinterpret_cast<unsigned char*>(fresh.bytes.data()), kKeySize) != 1) {
    error = "no random bytes for a key";
    return false;
  }
  if (!WriteOwnerOnly(keyPath_, fresh.bytes, error) || !WriteOwnerOnly(keyCopyPath_, fresh.bytes, error)) return false;
  key_ = fresh.bytes;
  return true;
}

void EncryptedFileStore::MoveAside(const std::string& why, bool withKeys) {
  std::error_code ec;
  int n = 1;
  auto taken = [&](int k) {
    for (const std::string* path : {&dataPath_, &keyPath_, &keyCopyPath_})
      if (fs::exists(*path + ".corrupt-" + std::to_string(k), ec)) return true;
    return false;
  };
  while (taken(n)) ++n;
  const std::string suffix = ".corrupt-" + std::to_string(n);
  fs::rename(dataPath_, dataPath_ + suffix, ec);
  if (ec) {
    Console::LogError("EncryptedFileStore: " + dataPath_ + " cannot be read (" + why +
                      ") nor moved aside: " + ec.message() + "; starting empty");
    return;
  }
  movedAside_ = dataPath_ + suffix;
  std::string keys;
  if (withKeys) {
    // The keys go with the values they may still open; a new key is made at the next save.
    ForgetKey();
    for (const std::string* path : {&keyPath_, &keyCopyPath_}) {
      std::error_code moved;
      if (!fs::exists(*path, moved)) continue;
      fs::rename(*path, *path + suffix, moved);
      if (!moved) keys += ", " + *path + suffix;
    }
  }
  Console::LogError("EncryptedFileStore: " + dataPath_ + " cannot be read (" + why + "); moved to " + movedAside_ +
                    keys + ", starting empty");
}

PrefMap EncryptedFileStore::Load() {
  const fs::path folder = fs::path(dataPath_).parent_path();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    for (const char* file : {kDataFile, kKeyFile, kKeyCopyFile})
      if (IsOwnTemporary(entry.path().filename().string(), file)) fs::remove(entry.path(), ec);  // left by a save a crash cut short

  auto sealed = ReadWhole(dataPath_);
  if (!sealed) return {};
  KeepOwnerOnly(dataPath_);
  std::vector<std::string> keys = KeyCandidates(keyPath_, keyCopyPath_);
  if (keys.empty()) {
    MoveAside("its key file and the key's copy are both missing or damaged", true);
    return {};
  }
  Wiped plain;
  ForgetKey();
  for (const auto& key : keys) {
    if (!Open(key, *sealed, plain)) continue;
    key_ = key;
    break;
  }
  Cleanse(keys);
  if (key_.empty()) {
    MoveAside("it does not open with this install's key nor with the key's copy", true);
    return {};
  }
  RepairKeys();
  auto values = Decode(plain.bytes);
  if (!values) {
    MoveAside("its contents are damaged", false);
    return {};
  }
  return *values;
}

bool EncryptedFileStore::Commit(const PrefMap& values) {
  std::string error;
  if (values.empty()) {
    // Nothing left to protect: the key goes with the values.
    bool ok = true;
    for (const std::string* path : {&dataPath_, &keyPath_, &keyCopyPath_}) {
      if (::unlink(path->c_str()) != 0 && errno != ENOENT) {
        Console::LogError("EncryptedFileStore: cannot remove " + *path + " (" + std::strerror(errno) + ")");
        ok = false;
      }
    }
    ForgetKey();
    SyncFolder(fs::path(dataPath_).parent_path());
    return ok;
  }
  if (!EnsureKey(error)) {
    Console::LogError("EncryptedFileStore: " + error);
    return false;
  }
  Wiped plain{Encode(values)};
  auto sealed = Seal(key_, plain.bytes);
  if (!sealed) {
    Console::LogError("EncryptedFileStore: the values could not be encrypted");
    return false;
  }
  if (!WriteOwnerOnly(dataPath_, *sealed, error)) {
    Console::LogError("EncryptedFileStore: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
