#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// Base of everything a camera draws. Draw order inside a camera: larger world z first
// (smaller z is nearer and covers), then ascending sortingOrder, then creation order.
class Renderer : public Component {
 public:
  int sortingOrder = 0;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  // The named look it is drawn with, shared with other renderers; none by default. Its
  // colour tints the renderer; a text also takes its outline and bold face, a mesh
  // without a texture of its own takes its main texture.
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial_ = std::move(material); }
  // The colour the back end draws with: the renderer's, tinted by its material's.
  Color DrawColor() const { return sharedMaterial_ ? color_ * sharedMaterial_->color : color_; }

  // Registers the renderer with the App; a subclass that overrides Awake calls this too.
  void Awake() override;

 protected:
  Color color_ = Color::white();
  std::shared_ptr<Material> sharedMaterial_;
};

}  // namespace engine
