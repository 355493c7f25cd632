#pragma once
// A short flash with a burst where a duel match lands.
#include "engine/render/SkeletonAnimation.h"
#include "src/board/effects/WidgetEffect.h"

namespace board {

class MatchAnimationHandler : public WidgetEffect {
 public:
  // On an inactive child; its animation starts when the child becomes active.
  engine::Ref<engine::SkeletonAnimation> matchAnimator;
  engine::Ref<engine::ParticleEmitter> matchParticle;
  static constexpr const char* kFlash = "match";

  void StartAnimation();
  engine::Routine CoStartAnimation();
};

}  // namespace board
