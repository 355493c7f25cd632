#pragma once
// Moves and scales a scene object so that a layout made for one screen shape fits the
// camera's: horizontally by the left/right anchors, vertically (on screens narrower
// than the design) by the top/bottom anchors.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace foundation {

class GUIAnchor2 : public engine::Component {
 public:
  struct Range {
    float min = 0;
    float max = 2;
    std::string ToString() const;
  };
  struct Anchor {
    bool left = false, right = false, top = false, bottom = false;
  };
  enum class eScaleType { NONE = 0, ALL = 1, HORIZON = 2, ORTH_ALL = 3, ORTH_HORIZON = 4 };

  engine::Ref<engine::Camera> viewCamera;  // the main camera when empty
  Range range;
  Anchor anchor;
  eScaleType scale = eScaleType::NONE;
  float rate = 1;
  engine::Vec3 position;    // saved at creation
  engine::Vec3 localScale;  // saved at creation
  float _aspect = 1.5f;

  // Creation is the first frame, so that the scene has set the fields and placed the
  // object first.
  void Start() override;
  void RecalcLayout();
  void RecalcLayoutNormal(float cameraAspect);
  void RecalcLayoutOrthgraphic(float cameraAspect);
  // A screen taller than wide counts as portrait (this engine has no rotation lock).
  static bool IsPortrate();
};

}  // namespace foundation
