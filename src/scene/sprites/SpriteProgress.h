#pragma once
// Shortens every quad of the object's sprite mesh to where `value` stands between `min`
// and `max`, along x or along y, cutting the texture with it. The mesh is taken once,
// when the component starts; Commit applies new values.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace scene {

class SpriteProgress : public engine::Component {
 public:
  enum class eSTYLE { eLANDSCAPE = 0, ePORTRATE = 1 };
  eSTYLE eStyle = eSTYLE::eLANDSCAPE;
  float min = 0, max = 10, value = 10;

  void Start() override;
  // Nothing when max equals min or there is no mesh.
  void Commit();

 private:
  engine::Ref<engine::MeshRenderer> mesh_;
  std::vector<engine::Vec3> vertices_;
  std::vector<engine::Vec2> uvs_;
  bool flipTextureY_ = false;
  std::vector<engine::Vec3> progressVertices_;
  std::vector<engine::Vec2> progressUvs_;
};

}  // namespace scene
