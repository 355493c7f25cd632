#pragma once
// Breathes an object between two scales while enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace scene {

class AnimateScaleUpDown : public engine::Component {
 public:
  // The id its tweens have always carried, shared with nothing else.
  static constexpr const char* TweenId = "AnimateColorUpDown";
  engine::Ref<engine::Object> obj;
  engine::Vec3 upScale{1, 1, 1};
  engine::Vec3 downScale{1, 1, 1};

  void OnEnable() override { Play(); }
  void OnDisable() override { Stop(); }
  void Play();
  void Stop();
};

}  // namespace scene
