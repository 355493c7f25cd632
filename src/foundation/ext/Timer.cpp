#include "src/foundation/ext/Timer.h"

#include <algorithm>
#include <cctype>

#include "src/foundation/ext/InvariantDateText.h"

namespace SvcModule::Utility {

using foundation::DateTime;
using foundation::TimeSpan;

std::string Timer::DestTimeString() const { return foundation::InvariantDateText::Format(destTime_); }

bool Timer::IsDone() const { return destTime_ <= DateTime::Now(); }

TimeSpan Timer::Span() const { return destTime_ - DateTime::Now(); }

std::string Timer::Display() const { return DisplayByFormat("{0:d2}:{1:d2}:{2:d2}"); }

std::string Timer::DisplayByFormat(const std::string& formatString) const {
  const TimeSpan left = Span();
  const int values[3] = {left.Hours(), left.Minutes(), left.Seconds()};
  std::string out;
  for (size_t i = 0; i < formatString.size(); ++i) {
    char c = formatString[i];
    if (c == '{' && i + 1 < formatString.size() && formatString[i + 1] == '{') { out += '{'; ++i; continue; }
    if (c == '}' && i + 1 < formatString.size() && formatString[i + 1] == '}') { out += '}'; ++i; continue; }
    size_t close = c == '{' ? formatString.find('}', i) : std::string::npos;
    if (close == std::string::npos) { out += c; continue; }
    std::string item = formatString.substr(i + 1, close - i - 1);
    std::string index = item.substr(0, item.find(':'));
    if (index.size() != 1 || index[0] < '0' || index[0] > '2') { out += c; continue; }  // not ours: kept as text
    int value = values[index[0] - '0'];
    std::string text = std::to_string(value < 0 ? -static_cast<long>(value) : value);
    size_t colon = item.find(':');
    if (colon != std::string::npos && colon + 1 < item.size() && (item[colon + 1] == 'd' || item[colon + 1] == 'D')) {
      size_t width = 0;
      for (size_t k = colon + 2; k < item.size() && std::isdigit(static_cast<unsigned char>(item[k])); ++k)
        width = width * 10 + static_cast<size_t>(item[k] - '0');
      width = std::min<size_t>(width, 32);
      if (text.size() < width) text.insert(0, width - text.size(), '0');
    }
    if (value < 0) out += '-';
    out += text;
    i = close;
  }
  return out;
}

}  // namespace SvcModule::Utility
