#pragma once
// UTF-8 <-> code points. Malformed bytes read as U+FFFD, never as an error.
#include <cstddef>
#include <string>
#include <string_view>

namespace foundation {

class Utf8 {
 public:
  static std::u32string Decode(const std::string& utf8);
  static std::string Encode(const std::u32string& codePoints);
  static std::u16string ToUtf16(const std::string& utf8);

  // The length of the well-formed character that starts at `i` (1 to 4), or 0 when the
  // bytes there are not UTF-8 (a stray or missing continuation, an overlong form, a
  // surrogate, beyond U+10FFFF, or cut off by the end).
  static size_t CharLengthAt(std::string_view text, size_t i);
  // The offset of the first byte that is not part of a well-formed character; npos when
  // the whole text is UTF-8.
  static size_t InvalidAt(std::string_view text);
};

}  // namespace foundation
