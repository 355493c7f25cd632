#include "src/foundation/ext/InvariantDateText.h"

#include <cctype>
#include <cstdio>

namespace foundation {

std::string InvariantDateText::Format(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                t.Second());
  return buf;
}

std::optional<DateTime> InvariantDateText::Parse(const std::string& text) {
  static constexpr char kShape[] = "dddd/dd/dd dd:dd:dd";
  if (text.size() != sizeof kShape - 1) return std::nullopt;
  int parts[6] = {};
  int part = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (kShape[i] == 'd') {
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
      parts[part] = parts[part] * 10 + (text[i] - '0');
    } else {
      if (text[i] != kShape[i]) return std::nullopt;
      ++part;
    }
  }
  if (!DateTime::IsValid(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5])) return std::nullopt;
  return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

std::string InvariantDateText::Day(const DateTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.Year(), t.Month(), t.Day());
  return buf;
}

}  // namespace foundation
