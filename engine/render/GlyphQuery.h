#pragma once
// Whether a font can draw a character. Only the back end knows the glyphs, so it
// installs the answer; until one does (tests without a window), every printable
// character counts as drawable and control characters and U+FFFD (a broken byte) do not.
#include <functional>
#include <string>

namespace engine {

// `font` is a family name the back end knows ("Sans", "Sans CJK").
using GlyphQuery = std::function<bool(const std::string& font, char32_t c)>;
// `owner` is what ClearGlyphQuery names, so that a back end going away leaves another's alone.
void SetGlyphQuery(GlyphQuery query, const void* owner);
void ClearGlyphQuery(const void* owner);
bool FontHasGlyph(const std::string& font, char32_t c);

}  // namespace engine
