#include "src/board/effects/CubeCrashPoolHandler.h"

#include "engine/tween/TweenFactories.h"
#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/pool/TLPool.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

void CubeCrashPoolHandler::Play(engine::Vec3 scale, float delay) {
  engine::StartRoutine(this, StartAnimation(scale, delay));
}

engine::Routine CubeCrashPoolHandler::StartAnimation(engine::Vec3 scale, float delay) {
  engine::Ref<CubeCrashPoolHandler> self(this);
  SvcModule::TLSound::TLSoundHelper::Play("electric", false, 1.0f);
  engine::tween::DOScale(transform(), scale, 0.3);
  co_await engine::WaitSeconds(delay + 0.84);
  Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(self), "CubeCrashHandler == null");
  if (self) TLPool::Abandon(self->gameObject());
}

}  // namespace board
