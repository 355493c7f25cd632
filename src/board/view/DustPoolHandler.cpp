#include "src/board/view/DustPoolHandler.h"

#include "engine/tween/TweenFactories.h"
#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/pool/TLPool.h"

namespace board {

void DustPoolHandler::ResetAnimation() {
  if (dust) dust->ClearTracks();
}

void DustPoolHandler::SetData() {
  ResetAnimation();
  if (dust) dust->SetAnimation(0, "dustball_d", true);
}

void DustPoolHandler::Play(engine::Vec3 start, engine::Vec3 end) {
  startPosition = start;
  endPosition = end;
  const engine::Vec3 control{(start.x + end.x) / 2, (start.y + end.y) / 2 + 1, start.z - 20};
  engine::StartRoutine(this, StartAnimation({start, control, end}));
}

engine::Routine DustPoolHandler::StartAnimation(std::vector<engine::Vec3> path) {
  namespace tw = engine::tween;
  engine::Ref<DustPoolHandler> self(this);
  ResetAnimation();
  if (dust) dust->SetAnimation(0, "dustball_jump", false);
  tw::DOPath(transform(), std::move(path), 0.833, tw::PathType::CatmullRom, 10).SetEase(tw::Ease::InOutSine);
  co_await engine::WaitSeconds(0.833);
  Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(self), "DustChangeHandler == null");
  if (self) TLPool::Abandon(self->gameObject());
}

}  // namespace board
