#pragma once
// A sprite filling the rectangle: stretched (Simple), with its corners kept (Sliced),
// repeated (Tiled) or cut to a fill amount (Filled). Sprite pixels map to canvas units
// one to one (divided by pixelsPerUnitMultiplier). Without a sprite it is a plain
// rectangle in its colour. Layout asks for the sprite's own size.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RendererGraphic.h"

namespace engine::ui {

// A sprite by collection and name, as settings hold one.
struct UISprite {
  std::string collection;  // empty: the default collections
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const UISprite&) const = default;
};

class Image : public RendererGraphic<SpriteRenderer> {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical };

  std::string collection;  // empty: the default collections
  std::string sprite;      // empty: none
  Type type = Type::Simple;
  bool preserveAspect = false;  // Simple and Filled: the sprite's shape, centred on the pivot's side
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;     // 0: from the left (bottom); 1: from the right (top)
  float fillAmount = 1;
  float pixelsPerUnitMultiplier = 1;

  void SetSprite(const std::string& collectionName, const std::string& spriteName) {
    collection = collectionName;
    sprite = spriteName;
  }
  void SetSprite(const std::string& spriteName) { sprite = spriteName; }
  void SetSprite(const UISprite& s) { SetSprite(s.collection, s.name); }
  bool hasSprite() const { return !sprite.empty(); }
  // The sprite's own size in canvas units; zero without a (known) sprite.
  Vec2 nativeSize() const;
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  float preferredWidth() const override { return nativeSize().x; }
  float preferredHeight() const override { return nativeSize().y; }

  SpriteRenderer* spriteRenderer() const { return ownRenderer(); }

 protected:
  void Shape(SpriteRenderer& r, Vec2 offset) const override;
};

}  // namespace engine::ui
