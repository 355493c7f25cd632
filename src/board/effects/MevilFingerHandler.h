#pragma once
// The duel opponent's tap: a marker that appears, presses in and fades.
#include "engine/render/SpriteRenderer.h"
#include "src/board/effects/WidgetEffect.h"

namespace board {

class MevilFingerHandler : public WidgetEffect {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;

  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
