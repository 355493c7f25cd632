#pragma once
// Scales its content to cover the camera's view, keeping proportions and letting the
// longer side overflow; for its first five seconds it refits whenever the view's width
// changes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"

namespace scene {

class ScreenStretch : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  float screenSize = 0;  // the view width last fitted to

  void Start() override { engine::StartRoutine(this, CoStart()); }
  engine::Routine CoStart();
  void StretchScale();
};

}  // namespace scene
