#include "src/board/effects/JamCreateHandler.h"

#include "engine/tween/TweenFactories.h"

namespace board {

namespace tw = engine::tween;

void JamCreateHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine JamCreateHandler::StartAnimation() {
  engine::Ref<WidgetEffect> self(this);
  tw::Tween fadeIn;
  if (sprite) {
    sprite->SetColor({1, 1, 1, 0});
    fadeIn = tw::DOColor(sprite.get(), {1, 1, 1, 0.7f}, 0.2);
  }
  co_await engine::WaitSeconds(0.2);
  // The wait can end in the frame the fade-in takes its last step: land it first, so the
  // two never pull at the colour together.
  fadeIn.Complete();
  if (sprite) tw::DOColor(sprite.get(), {1, 1, 1, 0}, 0.3);
  co_await engine::WaitSeconds(0.3);
  Finish(self, "JamCreateHandler  == null");
}

}  // namespace board
