#include "src/board/effects/BombCrashPoolHandler.h"

#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/pool/TLPool.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

void BombCrashPoolHandler::Play(BlockItem type) { engine::StartRoutine(this, StartAnimation(type)); }

void BombCrashPoolHandler::ResetAnimation() {
  if (animator) animator->ClearTracks();
}

engine::Routine BombCrashPoolHandler::StartAnimation(BlockItem type) {
  engine::Ref<BombCrashPoolHandler> self(this);
  ResetAnimation();
  if (type == BlockItem::BIGBOMB) transform().SetLocalScale({2, 2, 2});
  if (type == BlockItem::BOMB) transform().SetLocalScale({1, 1, 1});
  if (animator) animator->SetAnimation(0, "tntbomb", false);
  co_await engine::WaitSeconds(0.64);
  SvcModule::TLSound::TLSoundHelper::Play("tnt bomb", false, 1.0f);
  co_await engine::WaitSeconds(0.2);
  Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(self), "BombCrashHandler == null");
  if (self) TLPool::Abandon(self->gameObject());
}

}  // namespace board
