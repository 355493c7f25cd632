#pragma once
// The world box of what a renderer draws: sprites, texts, meshes, particles and
// skeletons alike. Only the back end knows a text's glyphs, so it installs how texts
// are measured; until one does (tests without a window), a text is measured from its
// character count (Latin letters about half a line high wide, wide CJK ones a whole).
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Renderer;
class TextMesh;

struct WorldBox {
  Vec3 min, max;
};

// False when the renderer draws nothing (an empty text or mesh, no particles); z spans
// the renderer's own depth.
bool RendererWorldBounds(const Renderer& renderer, WorldBox& box);

// Width and height of a text's block in its local units (before its transform).
// `owner` (the back end installing it) is what ClearTextMeasurer names to take it out
// again, so that a back end going away leaves another's measurer alone.
using TextMeasurer = std::function<Vec2(const TextMesh& text)>;
void SetTextMeasurer(TextMeasurer measurer, const void* owner);
void ClearTextMeasurer(const void* owner);  // back to the estimate when `owner`'s is in use
Vec2 MeasureText(const TextMesh& text);

}  // namespace engine
