#pragma once
// UTF-8 to and from code points, shared by text drawing, JSON and the text helpers.
// Malformed input never fails: a bad sequence reads as U+FFFD and skips one byte, and
// a code point that UTF-8 cannot carry is written as U+FFFD.
#include <string>

namespace engine::utf8 {

// The code point at `i`, advancing `i` past it.
char32_t DecodeOne(const std::string& text, size_t& i);
std::u32string Decode(const std::string& text);
std::string Encode(const std::u32string& codePoints);
void Append(std::string& out, char32_t codePoint);

}  // namespace engine::utf8
