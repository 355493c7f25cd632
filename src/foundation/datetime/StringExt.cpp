#include "src/foundation/datetime/StringExt.h"

#include <cctype>
#include <cwctype>

#include "engine/web/Base64.h"
#include "src/foundation/datetime/FormatException.h"
#include "src/foundation/datetime/Utf8.h"

namespace Tollary {
namespace {

bool IsBase64Char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/'; }

std::string ToBytes(const std::string& text, TextEncoding enc) {
  const std::u32string cps = foundation::Utf8::Decode(text);
  std::string out;
  switch (enc) {
    case TextEncoding::UTF8: return foundation::Utf8::Encode(cps);
    case TextEncoding::ASCII:
      for (char32_t c : cps) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
      return out;
    case TextEncoding::Unicode:
    case TextEncoding::BigEndianUnicode:
      for (char16_t u : foundation::Utf8::ToUtf16(text)) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        if (enc == TextEncoding::Unicode) { out.push_back(lo); out.push_back(hi); }
        else { out.push_back(hi); out.push_back(lo); }
      }
      return out;
    case TextEncoding::UTF32:
      for (char32_t c : cps)
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((c >> (8 * k)) & 0xFF));
      return out;
  }
  return out;
}

std::string FromBytes(const std::string& bytes, TextEncoding enc) {
  std::u32string cps;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  switch (enc) {
    case TextEncoding::UTF8: return foundation::Utf8::Encode(foundation::Utf8::Decode(bytes));
    case TextEncoding::ASCII:
      for (size_t i = 0; i < bytes.size(); ++i) cps.push_back(byte(i) < 0x80 ? byte(i) : U'?');
      break;
    case TextEncoding::Unicode:
    case TextEncoding::BigEndianUnicode: {
      std::u16string units;
      for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(enc == TextEncoding::Unicode ? static_cast<char16_t>(byte(i) | (byte(i + 1) << 8))
                                                     : static_cast<char16_t>((byte(i) << 8) | byte(i + 1)));
      if (bytes.size() % 2) units.push_back(0xFFFD);
      for (size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
          cps.push_back(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
          ++i;
        } else {
          cps.push_back(u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
        }
      }
      break;
    }
    case TextEncoding::UTF32:
      for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        cps.push_back(byte(i) | (byte(i + 1) << 8) | (byte(i + 2) << 16) | (static_cast<char32_t>(byte(i + 3)) << 24));
      if (bytes.size() % 4) cps.push_back(0xFFFD);
      break;
  }
  return foundation::Utf8::Encode(cps);
}

}  // namespace

std::string StringExt::ToBase64(const std::string& bytes) { return engine::web::Base64Encode(bytes); }

bool StringExt::TryFromBase64(const std::string& text, std::string& bytes) {
  auto decoded = engine::web::Base64Decode(text);
  if (!decoded) return false;
  bytes = std::move(*decoded);
  return true;
}

std::string StringExt::Base64Encode(const std::string& src, TextEncoding enc) { return ToBase64(ToBytes(src, enc)); }

std::string StringExt::Base64Decode(const std::string& src, TextEncoding enc) {
  std::string bytes;
  if (!TryFromBase64(src, bytes))
    throw foundation::FormatException("The input is not a valid Base-64 string.");
  return FromBytes(bytes, enc);
}

bool StringExt::IsBase64String(const std::string& raw) {
  size_t b = 0, e = raw.size();
  while (b < e && std::isspace(static_cast<unsigned char>(raw[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(raw[e - 1]))) --e;
  const std::string s = raw.substr(b, e - b);
  if (s.size() % 4 != 0) return false;
  size_t i = 0;
  while (i < s.size() && IsBase64Char(s[i])) ++i;
  size_t pads = 0;
  while (i < s.size() && s[i] == '=') { ++i; ++pads; }
  return i == s.size() && pads <= 3;
}

bool StringExt::Like(const std::string& str, const std::string& wildcard) {
  auto fold = [](std::u32string s) {
    for (auto& c : s) c = static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
    return s;
  };
  const std::u32string t = fold(foundation::Utf8::Decode(str));
  const std::u32string p = fold(foundation::Utf8::Decode(wildcard));
  // Greedy match with one backtrack point per star: linear in practice, O(n*m) at worst.
  size_t ti = 0, pi = 0, star = std::u32string::npos, mark = 0;
  while (ti < t.size()) {
    if (pi < p.size() && (p[pi] == U'?' || p[pi] == t[ti])) {
      ++ti;
      ++pi;
    } else if (pi < p.size() && p[pi] == U'*') {
      star = pi++;
      mark = ti;
    } else if (star != std::u32string::npos) {
      pi = star + 1;
      ti = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == U'*') ++pi;
  return pi == p.size();
}

}  // namespace Tollary
