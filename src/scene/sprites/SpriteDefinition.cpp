#include "src/scene/sprites/SpriteDefinition.h"

#include "engine/render/SpriteLibrary.h"

namespace scene {

SpriteDefinition SpriteDefinition::Centred(std::string collection, std::string name, int widthPx, int heightPx,
                                           float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) pixelsPerUnit = 100;
  SpriteDefinition d;
  d.collection = std::move(collection);
  d.name = std::move(name);
  const float w = widthPx / pixelsPerUnit, h = heightPx / pixelsPerUnit;
  d.positions = {engine::Vec3{-w / 2, -h / 2, 0}, engine::Vec3{w / 2, -h / 2, 0}, engine::Vec3{-w / 2, h / 2, 0},
                 engine::Vec3{w / 2, h / 2, 0}};
  d.texelSize = {1 / pixelsPerUnit, 1 / pixelsPerUnit};
  d.untrimmedBoundsSize = {w, h, 0};
  return d;
}

std::optional<SpriteDefinition> SpriteDefinition::Find(const std::string& collection, const std::string& name) {
  auto found = engine::SpriteLibrary::Current().Find(collection, name);
  if (!found) return std::nullopt;
  return Centred(found.collection->name(), name, found.sprite->width, found.sprite->height,
                 found.collection->pixelsPerUnit());
}

}  // namespace scene
