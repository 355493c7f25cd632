#pragma once
// One sprite as the interface's mesh sprites see it: a quad (lower-left, lower-right,
// upper-left, upper-right) in local units, its texture coordinates in the same order
// (v upwards), six triangle indices, the local size of one texture pixel, the untrimmed
// bounds, and whether the atlas stores it turned by a quarter.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace scene {

struct SpriteDefinition {
  std::string collection, name;  // the texture: a sprite of a drawn collection
  std::array<engine::Vec3, 4> positions{};
  std::array<engine::Vec2, 4> uvs{engine::Vec2{0, 0}, engine::Vec2{1, 0}, engine::Vec2{0, 1}, engine::Vec2{1, 1}};
  std::array<int, 6> indices{0, 3, 1, 2, 3, 0};
  engine::Vec2 texelSize{0.01f, 0.01f};
  engine::Vec3 untrimmedBoundsCenter{0, 0, 0};
  engine::Vec3 untrimmedBoundsSize{0, 0, 0};
  int flipped = 0;  // 0: as drawn; 1 or 2: turned a quarter in the atlas

  bool rotated() const { return flipped != 0; }
  engine::Vec2 uvMin() const { return uvs[0]; }
  engine::Vec2 uvMax() const { return uvs[3]; }

  // A quad of `widthPx` x `heightPx` pixels centred on the origin, `pixelsPerUnit`
  // pixels to a local unit, showing the whole texture.
  static SpriteDefinition Centred(std::string collection, std::string name, int widthPx, int heightPx,
                                  float pixelsPerUnit);
  // The definition of a sprite of the loaded collections; nothing when it is not there.
  static std::optional<SpriteDefinition> Find(const std::string& collection, const std::string& name);
};

}  // namespace scene
