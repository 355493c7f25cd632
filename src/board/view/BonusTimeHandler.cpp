#include "src/board/view/BonusTimeHandler.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "src/foundation/core/Tollary/Debugger.h"

namespace board {

namespace tw = engine::tween;

void BonusTimeHandler::Play(engine::Vec3 start, engine::Vec3 end) {
  const float r = engine::Random::LookRange(-2.0f, 2.0f);
  const engine::Vec3 control{(start.x + end.x) / 2 + r, (start.y + end.y) / 2, start.z - 20};
  engine::StartRoutine(this, StartAnimation({start, control, end}));
}

engine::Routine BonusTimeHandler::StartAnimation(std::vector<engine::Vec3> path) {
  engine::Ref<BonusTimeHandler> self(this);
  tw::DOPath(gameObject(), std::move(path), 1.3, tw::PathType::CatmullRom, 10).SetEase(tw::Ease::InOutSine);
  if (particle) particle->Play();
  co_await engine::WaitSeconds(1.5);
  Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(self), "BonusTimeHandler == null");
  if (self) engine::Object::Destroy(self->gameObject());
}

}  // namespace board
