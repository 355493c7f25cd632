#pragma once
// A duel territory cell appearing: a jam tint that fades in and out.
#include "engine/render/SpriteRenderer.h"
#include "src/board/effects/WidgetEffect.h"

namespace board {

class JamCreateHandler : public WidgetEffect {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;

  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
