#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// A sprite from a collection of drawn sprites, by name. The sprite's own size (its
// pixels over the collection's pixels per unit) is its world size at scale 1 unless
// `size` overrides it.
class SpriteRenderer : public Renderer {
 public:
  enum class DrawMode {
    Simple,  // the sprite stretched over size
    Sliced,  // corners kept at their size, edges and middle stretched
    Tiled,   // the sprite repeated at its own size to fill size
  };

  std::string collection;
  std::string spriteName;
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{0, 0};          // world units; zero: the sprite's own size
  Vec2 anchor{0.5f, 0.5f};  // point of the sprite placed at the transform (0,0 lower-left)
  // The part of the sprite shown, as fractions of it (0..1, origin lower-left). A
  // progress bar narrows this; the rest is clipped, not squashed.
  Rect clipRect{0, 0, 1, 1};
  // Sprite pixels per local unit for the sprite's own size, sliced corners and tiles;
  // 0: the collection's. Interface images, measured in canvas units, set it.
  float pixelsPerUnit = 0;

  void SetSprite(const std::string& collectionName, const std::string& name) {
    collection = collectionName;
    spriteName = name;
  }
  void SetSprite(const std::string& name) { spriteName = name; }
};

}  // namespace engine
