#pragma once
// The outline of laid-out text: its glyph coverage grown by a disc of `radius` pixels,
// white on transparent like the text itself, so the painter can tint it with the
// outline's colour and lay the text on top. The result is `radius` pixels larger on
// every side, the text's pixel (0, 0) landing on (radius, radius).
#include "engine/backend/Image.h"

namespace engine {

Image OutlineMask(const Image& text, int radius);

}  // namespace engine
