#pragma once
// The drill item's hammer coming down on a cell.
#include "engine/render/SkeletonAnimation.h"
#include "src/board/effects/WidgetEffect.h"

namespace board {

class DrillCrashHandler : public WidgetEffect {
 public:
  // Sits on an inactive child; the swing starts when that child becomes active.
  engine::Ref<engine::SkeletonAnimation> animator;
  static constexpr const char* kSwing = "hammer";

  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
