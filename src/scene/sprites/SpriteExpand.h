#pragma once
// Turns the object's plain four-vertex sprite mesh into a sixteen-vertex nine-slice whose
// borders keep their world size when the object is stretched through its transform.
// The mesh is taken once, when the component starts.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "src/scene/sprites/BaseSprite.h"

namespace scene {

class SpriteExpand : public engine::Component {
 public:
  // Fractions of the quad: left border x, bottom border y, right 1 - (x + width), top
  // 1 - (y + height).
  engine::Rect marginRate{0.1f, 0.1f, 0.8f, 0.8f};
  // The part of the texture used, as fractions of its rectangle.
  engine::Rect uvRate{0, 0, 1, 1};

  void Start() override { Init(); }
  void Init();
  // Rebuilds the sixteen vertices from the kept quad; nothing without a mesh.
  void Commit();

 private:
  engine::Ref<engine::MeshRenderer> mesh_;
  engine::Ref<BaseSprite> sprite_;
  std::array<engine::Vec3, 4> vertices_{};
  std::array<engine::Vec2, 4> uvs_{};
  bool flipTextureY_ = false;
  std::vector<engine::Vec3> progressVertices_;
  std::vector<engine::Vec2> progressUvs_;
  std::vector<int> progressTriangles_;
  std::vector<engine::Color> progressColors_;
};

}  // namespace scene
