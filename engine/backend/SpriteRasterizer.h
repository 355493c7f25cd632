#pragma once
// Turns a sprite recipe into pixels with Cairo. A recipe's "layers" are drawn in
// order; each is a shape placed in the sprite by fractions of its size:
//
//   { "shape": "circle", "center": [0.5, 0.5], "size": [0.8, 0.8], "rotate": 0,
//     "fill": "#ff0000" | "@name", "gradient": { "type": "linear" | "radial",
//     "from": colour, "to": colour, "angle": degrees },
//     "outline": colour, "outlineWidth": pixels, "shadow": [dx, dy, alpha] }
//
// Shapes: rect, roundrect ("radius" 0..1), circle, ring ("inner"), polygon ("sides"),
// star ("points", "inner"), heart, drop, cross ("thickness"), arrow, path and line
// ("points": [[x, y], ...] in -1..1 across the shape, y down), text ("text", "font",
// "bold", "fontSize" as a fraction of the sprite's height). Fractions run 0..1 from
// the upper-left corner.
#include "engine/backend/Image.h"
#include "engine/render/SpriteCollection.h"

namespace engine {

class SpriteRasterizer {
 public:
  // Never fails: a bad layer is logged (with the sprite's name) and skipped.
  static Image Rasterize(const SpriteDef& sprite, const SpriteCollection& collection);
  // What a missing sprite shows: a magenta and white checker with a dark rim, unmistakable.
  static Image Placeholder(int width = 64, int height = 64);
  // A white disc with soft edges, for particles without a sprite.
  static Image Dot(int size = 32);
};

}  // namespace engine
