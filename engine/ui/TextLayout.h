#pragma once
// Where the lines and characters of a text mesh land, in its local units: the same line
// breaks the back end draws, each line aligned inside the block (as wide as its widest
// line), the block placed by the mesh's anchor at its offset. Widths come from the
// text measure the back end installs (an estimate without one).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextLines.h"

namespace engine {
class TextMesh;
}

namespace engine::ui {

class TextLayout {
 public:
  static float LineWidth(const TextMesh& style, const std::u32string& line);
  static float LineHeight(const TextMesh& style);
  static std::vector<TextLine> Lines(const TextMesh& style);
  // Width of the widest line and height of all lines.
  static Vec2 BlockSize(const TextMesh& style);
  // One box per line that code points [begin, end) of the mesh's text touch.
  static std::vector<Rect> SpanRects(const TextMesh& style, size_t begin, size_t end);
};

}  // namespace engine::ui
