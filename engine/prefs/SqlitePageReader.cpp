#include "engine/prefs/SqlitePageReader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>

namespace engine::sqlitepages {
namespace {

constexpr uint8_t kIndexInterior = 2, kTableInterior = 5, kIndexLeaf = 10, kTableLeaf = 13;
constexpr uint64_t kMaxPayload = 1u << 30;

uint32_t Be(const uint8_t* p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
  return v;
}

// An SQLite varint at [at, end); none when it runs past the end.
std::optional<uint64_t> Varint(const uint8_t* data, size_t& at, size_t end) {
  uint64_t v = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= end) return std::nullopt;
    const uint8_t b = data[at++];
    if (i == 8) return (v << 8) | b;
    v = (v << 7) | (b & 0x7f);
    if (!(b & 0x80)) return v;
  }
  return v;
}

size_t SerialSize(uint64_t type) {
  static constexpr size_t kFixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
  if (type < 10) return kFixed[type];
  return static_cast<size_t>((type - 12) / 2);
}

int64_t SignedInt(const uint8_t* p, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
  if (n < 8 && n > 0 && (p[0] & 0x80)) v |= ~uint64_t{0} << (8 * n);
  return static_cast<int64_t>(v);
}

class Reader {
 public:
  explicit Reader(const std::string& file) : data_(reinterpret_cast<const uint8_t*>(file.data())), size_(file.size()) {
    const bool header = size_ >= 100 && std::memcmp(data_, "SQLite format 3", 16) == 0;
    if (header) {
      uint32_t ps = Be(data_ + 16, 2);
      if (ps == 1) ps = 65536;
      if (ps >= 512 && ps <= 65536 && (ps & (ps - 1)) == 0) pageSize_ = ps;
      usable_ = pageSize_ - data_[20];
    } else {
      out_.damage.push_back("the file header is unreadable; pages read as 4096 bytes");
    }
    if (usable_ < 480) usable_ = pageSize_;
    pages_ = static_cast<uint32_t>(size_ / pageSize_);
    if (header) ReadFreeList(Be(data_ + 32, 4));
  }

  Salvage Run() {
    for (uint32_t p = 1; p <= pages_; ++p) {
      if (free_.count(p)) continue;
      const uint8_t type = Page(p)[Offset(p)];
      if (type == kIndexInterior || type == kIndexLeaf) {
        if (ReadIndexPage(p)) continue;
      } else if ((type == kTableInterior || type == kTableLeaf) && SaneHeader(p)) {
        continue;  // the schema: made anew
      }
      odd_.insert(p);
    }
    for (uint32_t p : odd_)
      if (!overflow_.count(p)) out_.damage.push_back("page " + std::to_string(p) + " could not be read");
    return std::move(out_);
  }

 private:
  const uint8_t* Page(uint32_t p) const { return data_ + static_cast<size_t>(p - 1) * pageSize_; }
  size_t Offset(uint32_t p) const { return p == 1 ? 100 : 0; }
  bool InRange(uint32_t p) const { return p >= 1 && p <= pages_; }

  void ReadFreeList(uint32_t trunk) {
    std::set<uint32_t> seen;
    while (InRange(trunk) && seen.insert(trunk).second) {
      free_.insert(trunk);
      const uint8_t* t = Page(trunk);
      const uint32_t leaves = Be(t + 4, 4);
      for (uint32_t i = 0; i < leaves && 8 + 4 * (i + 1) <= usable_; ++i) {
        const uint32_t leaf = Be(t + 8 + 4 * i, 4);
        if (InRange(leaf)) free_.insert(leaf);
      }
      trunk = Be(t, 4);
    }
  }

  bool SaneHeader(uint32_t p) const {
    const uint8_t* page = Page(p);
    const size_t off = Offset(p);
    const uint8_t type = page[off];
    const size_t header = (type == kIndexInterior || type == kTableInterior) ? 12 : 8;
    const size_t cells = Be(page + off + 3, 2);
    if (off + header + 2 * cells > usable_) return false;
    for (size_t i = 0; i < cells; ++i) {
      const size_t at = Be(page + off + header + 2 * i, 2);
      if (at < off + header + 2 * cells || at >= usable_) return false;
    }
    return true;
  }

  bool ReadIndexPage(uint32_t p) {
    if (!SaneHeader(p)) return false;
    const uint8_t* page = Page(p);
    const size_t off = Offset(p);
    const bool interior = page[off] == kIndexInterior;
    const size_t header = interior ? 12 : 8;
    const size_t cells = Be(page + off + 3, 2);
    for (size_t i = 0; i < cells; ++i) {
      size_t at = Be(page + off + header + 2 * i, 2);
      if (interior) at += 4;
      std::string payload;
      if (!Payload(page, at, payload) || !Row(payload))
        out_.damage.push_back("page " + std::to_string(p) + ", entry " + std::to_string(i + 1) + " could not be read");
    }
    return true;
  }

  // The whole payload of the cell at `at`, with its overflow pages.
  bool Payload(const uint8_t* page, size_t at, std::string& out) {
    const auto size = Varint(page, at, usable_);
    if (!size || *size > kMaxPayload) return false;
    const uint64_t u = usable_;
    const uint64_t maxLocal = (u - 12) * 64 / 255 - 23, minLocal = (u - 12) * 32 / 255 - 23;
    uint64_t local = *size;
    if (*size > maxLocal) {
      const uint64_t k = minLocal + (*size - minLocal) % (u - 4);
      local = k <= maxLocal ? k : minLocal;
    }
    if (at + local + (local < *size ? 4 : 0) > usable_) return false;
    out.assign(reinterpret_cast<const char*>(page + at), static_cast<size_t>(local));
    if (local == *size) return true;
    uint32_t next = Be(page + at + local, 4);
    std::set<uint32_t> seen;
    while (out.size() < *size) {
      if (!InRange(next) || free_.count(next) || !seen.insert(next).second) return false;
      const uint8_t* o = Page(next);
      const size_t take = static_cast<size_t>(std::min<uint64_t>(u - 4, *size - out.size()));
      out.append(reinterpret_cast<const char*>(o + 4), take);
      next = Be(o, 4);
    }
    overflow_.insert(seen.begin(), seen.end());
    return true;
  }

  // A settings row: (key text, kind integer, value integer/real/text/blob), nothing more.
  bool Row(const std::string& payload) {
    const auto* d = reinterpret_cast<const uint8_t*>(payload.data());
    const size_t n = payload.size();
    size_t at = 0;
    const auto headerSize = Varint(d, at, n);
    if (!headerSize || *headerSize > n || *headerSize < at) return false;
    std::vector<uint64_t> types;
    while (at < *headerSize) {
      const auto t = Varint(d, at, static_cast<size_t>(*headerSize));
      if (!t || *t == 10 || *t == 11 || SerialSize(*t) > n) return false;
      types.push_back(*t);
    }
    if (types.size() != 3 || at != *headerSize) return false;
    size_t body = at, total = 0;
    for (uint64_t t : types) total += SerialSize(t);
    if (body + total != n) return false;
    const uint64_t keyType = types[0], kindType = types[1], valueType = types[2];
    if (keyType < 13 || keyType % 2 == 0) return false;
    if (kindType == 0 || kindType == 7 || kindType >= 12) return false;
    if (valueType == 0) return false;
    RawRow row;
    row.key.assign(payload, body, SerialSize(keyType));
    body += SerialSize(keyType);
    row.kind = kindType == 8 ? 0 : kindType == 9 ? 1 : SignedInt(d + body, SerialSize(kindType));
    body += SerialSize(kindType);
    const size_t vs = SerialSize(valueType);
    if (valueType == 8 || valueType == 9) {
      row.integer = valueType == 9;
    } else if (valueType <= 6) {
      row.integer = SignedInt(d + body, vs);
    } else if (valueType == 7) {
      uint64_t bits = 0;
      for (size_t i = 0; i < 8; ++i) bits = (bits << 8) | d[body + i];
      std::memcpy(&row.real, &bits, sizeof bits);
      row.type = RawRow::Type::Real;
    } else {
      row.type = valueType % 2 ? RawRow::Type::Text : RawRow::Type::Blob;
      row.bytes.assign(payload, body, vs);
    }
    if (!keys_.insert(row.key).second) {
      out_.damage.push_back("the setting '" + row.key + "' was found twice; the first kept");
      return true;
    }
    out_.rows.push_back(std::move(row));
    return true;
  }

  const uint8_t* data_;
  size_t size_;
  uint32_t pageSize_ = 4096;
  uint32_t usable_ = 4096;
  uint32_t pages_ = 0;
  std::set<uint32_t> free_, overflow_, odd_;
  std::set<std::string> keys_;
  Salvage out_;
};

}  // namespace

Salvage ReadRows(const std::string& file) { return Reader(file).Run(); }

}  // namespace engine::sqlitepages
