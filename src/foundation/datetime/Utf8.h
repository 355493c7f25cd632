#pragma once
// UTF-8 <-> code points. Malformed bytes read as U+FFFD, never as an error.
#include <string>

namespace foundation {

class Utf8 {
 public:
  static std::u32string Decode(const std::string& utf8);
  static std::string Encode(const std::u32string& codePoints);
  static std::u16string ToUtf16(const std::string& utf8);
};

}  // namespace foundation
