#pragma once
// An endless squash-and-stretch wobble (or a single one that settles back).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace scene {

class PuddingAnimation : public engine::Component {
 public:
  engine::Vec2 targetScale{1.02f, 0.97f};
  float duration = 1.2f;  // one swing there and back; each half takes half of it
  bool playOnce = false;
  float yDelay = 0.1f;
  engine::Transform* transformCache = nullptr;
  engine::Vec3 originalScale{1, 1, 1};
  engine::tween::Ease ease = engine::tween::Ease::InOutCubic;

  // Gives `target` a wobble (its own component, else a new one) and starts it.
  static PuddingAnimation* Do(engine::Object* target);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Reset();
  void TweenScaleToOriginal();

 private:
  void Restart();
  engine::Routine coAnimate();
  engine::RoutineHandle routine_;
};

}  // namespace scene
