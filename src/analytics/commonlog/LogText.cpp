#include "src/analytics/commonlog/LogText.h"

#include <charconv>
#include <cmath>

#include "src/foundation/datetime/Utf8.h"

namespace SvcModule::CommonLog {

std::string LogText::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  std::string text(buf, res.ptr);
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

std::string LogText::Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : std::string()) + parts[i];
  return out;
}

size_t LogText::Length(const std::string& text) { return foundation::Utf8::Decode(text).size(); }

std::string LogText::Left(const std::string& text, size_t count) {
  std::u32string chars = foundation::Utf8::Decode(text);
  if (chars.size() <= count) return text;
  return foundation::Utf8::Encode(chars.substr(0, count));
}

std::vector<std::string> LogText::Split(const std::string& text, size_t pieceLength) {
  std::vector<std::string> pieces;
  if (pieceLength == 0) return pieces;
  std::u32string chars = foundation::Utf8::Decode(text);
  for (size_t i = 0; i < chars.size(); i += pieceLength) pieces.push_back(foundation::Utf8::Encode(chars.substr(i, pieceLength)));
  return pieces;
}

}  // namespace SvcModule::CommonLog
