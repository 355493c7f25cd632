#include "src/board/effects/MevilFingerHandler.h"

#include "engine/tween/TweenFactories.h"

namespace board {

namespace tw = engine::tween;

void MevilFingerHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine MevilFingerHandler::StartAnimation() {
  engine::Ref<WidgetEffect> self(this);
  if (sprite) {
    sprite->SetColor({1, 1, 1, 0});
    tw::DOColor(sprite.get(), engine::Color::white(), 0.15);
  }
  co_await engine::WaitSeconds(0.15);
  if (sprite) tw::DOScale(sprite->transform(), 0.7f, 0.4).SetEase(tw::Ease::InOutBack);
  co_await engine::WaitSeconds(0.4);
  if (sprite) tw::DOColor(sprite.get(), {1, 1, 1, 0}, 0.15);
  co_await engine::WaitSeconds(0.15);
  Finish(self, "MevilFingerHandler  == null");
}

}  // namespace board
