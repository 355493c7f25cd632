#pragma once
// Base of the interface's mesh sprites: a sprite of a drawn collection built into the
// object's mesh renderer (made when missing), with its own scale, colour and render
// layer. Subclasses decide the geometry; a build runs at start and whenever what the
// geometry depends on changes.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "src/scene/sprites/SpriteDefinition.h"

namespace scene {

class BaseSprite : public engine::Component {
 public:
  struct Box {
    engine::Vec3 center, extents;
  };

  void Awake() override;
  void Start() override;

  // Looks the sprite up in the drawn collections and builds.
  void SetSprite(const std::string& collection, const std::string& spriteName);
  // Takes a definition as given (one the collections do not hold) and builds.
  void SetDefinition(SpriteDefinition definition);
  const SpriteDefinition* definition() const { return definition_ ? &*definition_ : nullptr; }

  engine::Color color() const { return color_; }
  void SetColor(engine::Color c);
  engine::Vec3 scale() const { return scale_; }
  void SetScale(engine::Vec3 s);
  int renderLayer = 0;

  // The whole geometry again.
  virtual void Build() = 0;
  void ForceBuild() { Build(); }
  // Colours only.
  void UpdateColors();
  engine::MeshRenderer* mesh() const { return mesh_.get(); }
  int GetCurrentVertexCount() const { return mesh_ ? static_cast<int>(mesh_->vertices.size()) : 0; }
  // In local units, the centre's z set from the render layer.
  const Box& bounds() const { return bounds_; }

 protected:
  // The mesh takes the definition's texture; an existing box collider takes the bounds.
  void UpdateMaterial();
  void SetBounds(engine::Vec3 center, engine::Vec3 extents);

  std::string collection_;  // the collection last asked for
  std::optional<SpriteDefinition> definition_;
  engine::Ref<engine::MeshRenderer> mesh_;
  engine::Color color_ = engine::Color::white();
  engine::Vec3 scale_{1, 1, 1};
  Box bounds_{};
};

// The toolkit's plain sprite: the definition's quad, scaled.
class PlainSprite : public BaseSprite {
 public:
  void Build() override;
};

}  // namespace scene
