#include "src/foundation/datetime/Utf8.h"

#include "engine/core/Utf8.h"

namespace foundation {

std::u32string Utf8::Decode(const std::string& s) { return engine::utf8::Decode(s); }

std::string Utf8::Encode(const std::u32string& cps) { return engine::utf8::Encode(cps); }

std::u16string Utf8::ToUtf16(const std::string& utf8) {
  std::u16string out;
  for (char32_t cp : Decode(utf8)) {
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

}  // namespace foundation
