#pragma once
// Percent-escaping of query and form values. Letters, digits, "-", "_" and "." stay as
// they are, a space becomes "+", and every other byte "%" and two lower-case hex digits.
// Unescaping reads hex digits of either case and turns "+" back into a space; a "%"
// not followed by two hex digits stays as it is.
#include <string>
#include <string_view>

namespace engine::web {

std::string UrlEscape(std::string_view bytes);
// The same with the characters of `alsoKept` left as they are too (a space still is "+").
std::string UrlEscape(std::string_view bytes, std::string_view alsoKept);
std::string UrlUnescape(std::string_view text);

}  // namespace engine::web
