#include "src/scene/PopupAnimation.h"

#include <cmath>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"

namespace scene {

namespace tw = engine::tween;
using engine::Vec3;
using SvcPlatform::Diagnostics::Debugger;

void PopupAnimation::Awake() { Measure(); }

void PopupAnimation::Start() { Measure(); }

void PopupAnimation::Measure() {
  if (measured_ || !target || !cam) return;
  measured_ = true;
  originalPos_ = target->transform().localPosition();
  screenSize_ = GetScreenSize();
}

std::string PopupAnimation::TweenId() const { return std::to_string(GetInstanceID()); }

engine::Vec2 PopupAnimation::GetScreenSize() const {
  if (!cam) return {};
  engine::Rect r = cam->WorldRect();
  return {r.width, r.height};
}

Vec3 PopupAnimation::GetRandomDestination() const {
  int i = engine::Random::Range(0, static_cast<int>(directions.size()));
  return directions[i] * (i < 2 ? screenSize_.y : screenSize_.x);
}

void PopupAnimation::EndCheck(const std::function<void()>& onComplete) {
  float diagonal = std::sqrt(screenSize_.x * screenSize_.x + screenSize_.y * screenSize_.y);
  if (target && Vec3::Distance(target->transform().localPosition(), originalPos_) > 0.1f * diagonal) {
    Debugger::Verbose("FIXME : PopupAnimation Wait 2 frame");
    if (onComplete) foundation::TaskManager::DoNextFrame(onComplete, 2);
    return;
  }
  if (onComplete) onComplete();
}

void PopupAnimation::AnimateShow(std::function<void()> onComplete) {
  Measure();
  if (bg) bg->SetActive(true);
  tw::KillById(TweenId());
  if (!target) {
    Debugger::Error("PopupAnimation.AnimateShow: no target");
    if (onComplete) onComplete();
    return;
  }
  target->transform().SetLocalPosition(originalPos_);
  tw::Sequence seq = tw::DOSequence();
  seq.SetId(TweenId());
  const float h = screenSize_.y;
  bool moves = true;
  Vec3 from;
  switch (showDirection) {
    case DIRECTION::UP: from = Vec3(0, -1, 0) * h; break;
    case DIRECTION::DOWN: from = Vec3(0, 1, 0) * h; break;
    case DIRECTION::LEFT: from = Vec3(1, 0, 0) * h; break;
    case DIRECTION::RIGHT: from = Vec3(-1, 0, 0) * h; break;
    case DIRECTION::RANDOM: from = GetRandomDestination(); break;
    default: moves = false; break;
  }
  if (moves)
    seq.Append(tw::DOLocalMove(target.get(), from, showDuration)
                   .From()
                   .SetEase(showEase, 0.8, AdjustedShowTime()));
  engine::Ref<PopupAnimation> self(this);
  seq.AppendCallback([self, onComplete] {
    if (self) self->EndCheck(onComplete);
  });
}

void PopupAnimation::AnimateClose(std::function<void()> onComplete) {
  Measure();
  if (bg) bg->SetActive(false);
  tw::KillById(TweenId());
  tw::Sequence seq = tw::DOSequence();
  seq.SetId(TweenId());
  const float h = screenSize_.y;
  bool moves = true;
  Vec3 to;
  switch (closeDirection) {
    case DIRECTION::UP: to = Vec3(0, 1, 0) * h; break;
    case DIRECTION::DOWN: to = Vec3(0, -1, 0) * h; break;
    case DIRECTION::LEFT: to = Vec3(-1, 0, 0) * h; break;
    case DIRECTION::RIGHT: to = Vec3(1, 0, 0) * h; break;
    case DIRECTION::RANDOM: to = GetRandomDestination(); break;
    default: moves = false; break;
  }
  if (moves && target)
    seq.Append(tw::DOLocalMove(target.get(), to, closeDuration).SetEase(closeEase, 0.8, AdjustedCloseTime()));
  seq.AppendCallback([onComplete] {
    if (onComplete) onComplete();
  });
}

engine::Routine PopupAnimation::CoShowAnimation() {
  auto done = std::make_shared<bool>(false);
  AnimateShow([done] { *done = true; });
  co_await engine::WaitUntil([&done] { return *done; });
}

engine::Routine PopupAnimation::CoHideAnimation() {
  auto done = std::make_shared<bool>(false);
  AnimateClose([done] { *done = true; });
  co_await engine::WaitUntil([&done] { return *done; });
}

}  // namespace scene
