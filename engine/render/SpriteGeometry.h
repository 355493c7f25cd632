#pragma once
// The quads a sprite renderer draws, in the renderer's local space (world units before
// its transform). Sliced, tiled, clipped and flipped sprites all reduce to these.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

struct SpriteQuad {
  Vec2 min, max;  // local corners, min.x < max.x, min.y < max.y
  // Texture coordinates at the quad's upper-left corner (x, y) and their extent to the
  // lower-right; a negative extent mirrors. Texture space has v growing downwards.
  Rect uv;
};

// World size of the renderer before its transform's scale. A renderer's own
// pixelsPerUnit, when set, stands in for the collection's `pixelsPerUnit` here and below.
Vec2 SpriteWorldSize(const SpriteRenderer& renderer, const SpriteDef& sprite, float pixelsPerUnit);

// Quads for the renderer; empty when nothing is visible (zero size or clipped away).
std::vector<SpriteQuad> BuildSpriteQuads(const SpriteRenderer& renderer, const SpriteDef& sprite,
                                         float pixelsPerUnit);

}  // namespace engine
