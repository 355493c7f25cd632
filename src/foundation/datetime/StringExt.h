#pragma once
// Base64 in a chosen text encoding, a Base64 shape test and wildcard matching.
#include <string>

namespace Tollary {

enum class TextEncoding { UTF8, ASCII, Unicode /* UTF-16 LE */, BigEndianUnicode, UTF32 };

class StringExt {
 public:
  // Texts are UTF-8 in memory; `enc` is the byte form that gets encoded.
  static std::string Base64Encode(const std::string& src, TextEncoding enc);
  // Throws foundation::FormatException when src is not valid Base64.
  static std::string Base64Decode(const std::string& src, TextEncoding enc);
  static bool IsBase64String(const std::string& s);
  // Whole-text match, case ignored; * any run (line breaks too), ? any one character.
  static bool Like(const std::string& str, const std::string& wildcard);

  static std::string ToBase64(const std::string& bytes);
  static bool TryFromBase64(const std::string& text, std::string& bytes);
};

}  // namespace Tollary
