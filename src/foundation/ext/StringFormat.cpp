#include "src/foundation/ext/StringFormat.h"

namespace SvcModule::Utility {

namespace {
// More digits than any text has holes; a longer run is not a hole.
constexpr size_t kMostDigits = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string StringFormat::Format(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '{') {
      size_t end = i + 1, index = 0;
      while (end < format.size() && end - i <= kMostDigits && IsDigit(format[end]))
        index = index * 10 + static_cast<size_t>(format[end++] - '0');
      if (end > i + 1 && end < format.size() && format[end] == '}' && index < args.size()) {
        out += args[index];
        i = end;
        continue;
      }
    }
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) ++i;
    out += c;
  }
  return out;
}

}  // namespace SvcModule::Utility
