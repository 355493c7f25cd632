#include "src/foundation/datetime/StringExtension.h"

#include <cctype>
#include <charconv>

#include "engine/core/Console.h"
#include "src/foundation/datetime/Utf8.h"

namespace SvcModule::Utility {
namespace {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// A signed 32-bit integer with surrounding white space and one leading sign allowed.
bool ReadInt(const std::string& raw, int& out) {
  std::string s = Trim(raw);
  if (!s.empty() && s[0] == '+') s = s.substr(1);
  if (s.empty() || (s[0] == '-' && s.size() == 1)) return false;
  if (s[0] == '+' || (s[0] == '-' && (s[1] == '-' || s[1] == '+'))) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

uint64_t StringExtension::Hash(const std::string& str) {
  uint64_t hash = 5381;
  for (char16_t c : foundation::Utf8::ToUtf16(str)) hash = hash * 33 + c;
  return hash;
}

void IndexQuery::ForEach(const std::function<bool(int)>& visit) const {
  for (const std::string& piece : Split(query_, ',')) {
    if (piece.empty()) continue;
    int single = 0;
    if (ReadInt(piece, single)) {
      if (!visit(single)) return;
      continue;
    }
    auto fail = [&](const std::string& message) {
      engine::Console::Log(message);
      engine::Console::Log(piece + "은 변환할 수 없습니다.");
    };
    const auto parts = Split(piece, '-');
    if (parts.size() != 2) {
      fail("나눠진 부분이 하이픈으로 연결되어 있지 않습니다: " + piece);
      continue;
    }
    int start = min_, end = max_;
    if (!parts[0].empty() && !ReadInt(parts[0], start)) {
      fail("하이픈 앞을 숫자로 변환할 수 없습니다: " + piece + " -> " + parts[0]);
      continue;
    }
    if (!parts[1].empty() && !ReadInt(parts[1], end)) {
      fail("하이픈 뒤를 숫자로 변환할 수 없습니다: " + piece + " -> " + parts[1]);
      continue;
    }
    if (end < start) {
      fail("시작 숫자가 뒤 숫자보다 큽니다. " + piece);
      continue;
    }
    for (long long i = start; i <= end; ++i)
      if (!visit(static_cast<int>(i))) return;
  }
}

std::vector<int> IndexQuery::ToList() const {
  std::vector<int> out;
  ForEach([&](int i) {
    out.push_back(i);
    return true;
  });
  return out;
}

}  // namespace SvcModule::Utility
