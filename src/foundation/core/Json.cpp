#include "src/foundation/core/Json.h"

#include <cstdio>

namespace foundation {

std::string JsonDateTime::Format() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%s", year, month, day, hour, minute, second,
                universal ? "Z" : "");
  return buf;
}

std::optional<JsonDateTime> JsonDateTime::Parse(const std::string& text) {
  auto digits = [&](size_t pos, size_t n, int& out) {
    if (pos + n > text.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + n; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      v = v * 10 + (text[i] - '0');
    }
    out = v;
    return true;
  };
  JsonDateTime d;
  if (!digits(0, 4, d.year) || text.size() < 19 || text[4] != '-' || !digits(5, 2, d.month) || text[7] != '-' ||
      !digits(8, 2, d.day) || text[10] != 'T' || !digits(11, 2, d.hour) || text[13] != ':' ||
      !digits(14, 2, d.minute) || text[16] != ':' || !digits(17, 2, d.second))
    return std::nullopt;
  size_t pos = 19;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
  }
  if (pos < text.size() && text[pos] == 'Z') {
    d.universal = true;
    ++pos;
  }
  if (pos != text.size()) return std::nullopt;
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59 || d.second > 59)
    return std::nullopt;
  return d;
}

std::string FlagsEnumText(uint64_t value, const std::vector<std::pair<uint64_t, std::string>>& members) {
  for (auto& [v, name] : members) {
    if (v == value) return name;
  }
  std::string out;
  uint64_t covered = 0;
  for (auto& [v, name] : members) {
    if (v != 0 && (value & v) == v) {
      if (!out.empty()) out += ", ";
      out += name;
      covered |= v;
    }
  }
  if (covered != value || out.empty()) return std::to_string(value);
  return out;
}

}  // namespace foundation
