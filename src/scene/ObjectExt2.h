#pragma once
// Tween helpers on scene objects that the board uses: a springy turn and a bounce.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace scene {

class ObjectExt2 {
 public:
  // Completes the object's transform tweens, then springs its local rotation from a turn of
  // `angle` degrees about the view axis back to where it was, over `duration` seconds.
  static engine::tween::Tween ShakeRot(engine::Object* go, float duration, float angle);
  // Completes the object's transform tweens, then moves it up by `offsetY` and back,
  // `period` seconds a pass, `count` passes (-1: without end).
  static engine::tween::Tween Bounce(engine::Object* go, float offsetY, int count, float period,
                                     const std::optional<std::string>& tweenId = std::nullopt);
};

}  // namespace scene
