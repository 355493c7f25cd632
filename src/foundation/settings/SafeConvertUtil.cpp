#include "src/foundation/settings/SafeConvertUtil.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "src/foundation/core/Tollary/Debugger.h"

namespace SvcPlatform::Core {
namespace {

using foundation::DateTime;

struct Token {
  std::string text;  // a pattern token, or a literal when literal is set
  bool literal;
};

std::vector<Token> Tokenize(const std::string& f) {
  static const char* kTokens[] = {"yyyy", "yy", "MM", "M", "dd", "d", "HH", "H", "hh", "h", "mm", "m", "ss", "s", "tt"};
  std::vector<Token> out;
  size_t i = 0;
  while (i < f.size()) {
    bool matched = false;
    for (const char* t : kTokens) {
      const std::string tok(t);
      if (f.compare(i, tok.size(), tok) == 0) {
        out.push_back({tok, false});
        i += tok.size();
        matched = true;
        break;
      }
    }
    if (!matched) out.push_back({std::string(1, f[i++]), true});
  }
  return out;
}

std::string Pad(int v, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, v);
  return buf;
}

bool Digits(const std::string& s, size_t& pos, size_t minD, size_t maxD, int& out) {
  size_t n = 0;
  int v = 0;
  while (pos + n < s.size() && n < maxD && s[pos + n] >= '0' && s[pos + n] <= '9') {
    v = v * 10 + (s[pos + n] - '0');
    ++n;
  }
  if (n < minD) return false;
  pos += n;
  out = v;
  return true;
}

std::optional<DateTime> Parse(const std::string& s, const std::string& format) {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, hour12 = -1;
  int pm = -1;
  size_t pos = 0;
  for (const Token& t : Tokenize(format)) {
    if (t.literal) {
      if (pos >= s.size() || s[pos] != t.text[0]) return std::nullopt;
      ++pos;
      continue;
    }
    const std::string& k = t.text;
    bool ok = true;
    if (k == "yyyy") ok = Digits(s, pos, 4, 4, year);
    else if (k == "yy") { ok = Digits(s, pos, 2, 2, year); year += 2000; }
    else if (k == "MM") ok = Digits(s, pos, 2, 2, month);
    else if (k == "M") ok = Digits(s, pos, 1, 2, month);
    else if (k == "dd") ok = Digits(s, pos, 2, 2, day);
    else if (k == "d") ok = Digits(s, pos, 1, 2, day);
    else if (k == "HH") ok = Digits(s, pos, 2, 2, hour);
    else if (k == "H") ok = Digits(s, pos, 1, 2, hour);
    else if (k == "hh") ok = Digits(s, pos, 2, 2, hour12);
    else if (k == "h") ok = Digits(s, pos, 1, 2, hour12);
    else if (k == "mm") ok = Digits(s, pos, 2, 2, minute);
    else if (k == "m") ok = Digits(s, pos, 1, 2, minute);
    else if (k == "ss") ok = Digits(s, pos, 2, 2, second);
    else if (k == "s") ok = Digits(s, pos, 1, 2, second);
    else if (k == "tt") {
      if (s.compare(pos, 2, "AM") == 0) pm = 0;
      else if (s.compare(pos, 2, "PM") == 0) pm = 1;
      else ok = false;
      pos += 2;
    }
    if (!ok) return std::nullopt;
  }
  if (pos != s.size()) return std::nullopt;
  if (hour12 >= 0) {
    if (hour12 < 1 || hour12 > 12) return std::nullopt;
    hour = hour12 % 12 + (pm == 1 ? 12 : 0);
  }
  if (!DateTime::IsValid(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

}  // namespace

std::string SafeConvertUtil::DateTimeToString(const DateTime& d, const std::string& format) {
  std::string out;
  for (const Token& t : Tokenize(format)) {
    const std::string& k = t.text;
    if (t.literal) out += k;
    else if (k == "yyyy") out += Pad(d.Year(), 4);
    else if (k == "yy") out += Pad(d.Year() % 100, 2);
    else if (k == "MM") out += Pad(d.Month(), 2);
    else if (k == "M") out += std::to_string(d.Month());
    else if (k == "dd") out += Pad(d.Day(), 2);
    else if (k == "d") out += std::to_string(d.Day());
    else if (k == "HH") out += Pad(d.Hour(), 2);
    else if (k == "H") out += std::to_string(d.Hour());
    else if (k == "hh") out += Pad(d.Hour() % 12 == 0 ? 12 : d.Hour() % 12, 2);
    else if (k == "h") out += std::to_string(d.Hour() % 12 == 0 ? 12 : d.Hour() % 12);
    else if (k == "mm") out += Pad(d.Minute(), 2);
    else if (k == "m") out += std::to_string(d.Minute());
    else if (k == "ss") out += Pad(d.Second(), 2);
    else if (k == "s") out += std::to_string(d.Second());
    else if (k == "tt") out += d.Hour() < 12 ? "AM" : "PM";
  }
  return out;
}

DateTime SafeConvertUtil::StringToDateTime(const std::string& dateTimeStr, const std::string& format) {
  auto parsed = Parse(dateTimeStr, format);
  if (!parsed) throw foundation::FormatException("String '" + dateTimeStr + "' was not recognized as a valid DateTime.");
  return *parsed;
}

bool SafeConvertUtil::TryStringToDateTime(const std::string& dateTimeStr, DateTime& result, const std::string& format) {
  auto parsed = Parse(dateTimeStr, format);
  if (!parsed) {
    result = DateTime();
    Tollary::Diagnostics::Debugger::LogError("SafeConvertUtil.TryStringToDateTime parse Error : " + dateTimeStr);
    return false;
  }
  result = *parsed;
  return true;
}

}  // namespace SvcPlatform::Core
