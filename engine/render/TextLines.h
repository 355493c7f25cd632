#pragma once
// How a text block breaks into lines, shared by the back end that draws it and by the
// code that needs to know where a character lands (links under a pointer): at every
// '\n' ('\r' is dropped), and, with a wrap width, wherever the next word (or, in scripts
// written without spaces, the next character) would pass it. Spaces at a break go.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TextLine {
  std::u32string text;
  size_t begin = 0;  // index in the whole text of the line's first character
};

// `widthOf` measures a candidate line, in the same units as `wrapWidth`; a wrap width of
// 0 or less never wraps.
std::vector<TextLine> BreakTextLines(const std::u32string& text, float wrapWidth,
                                     const std::function<float(const std::u32string&)>& widthOf);

}  // namespace engine
