#pragma once
// The numbered holes of a text ("{0}", "{1}", ...) filled in, as every localized string and
// countdown format of the game writes them.
#include <string>
#include <vector>

namespace SvcModule::Utility {

class StringFormat {
 public:
  // `format` with each "{n}" given the n-th of `args`, in one pass, so a value is never read
  // as a format; "{{" and "}}" are literal braces. A hole with no value and a lone brace
  // stay as written.
  static std::string Format(const std::string& format, const std::vector<std::string>& args);
};

}  // namespace SvcModule::Utility
