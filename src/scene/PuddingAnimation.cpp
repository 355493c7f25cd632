#include "src/scene/PuddingAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace scene {

namespace tw = engine::tween;

PuddingAnimation* PuddingAnimation::Do(engine::Object* target) {
  if (!target) return nullptr;
  if (auto* existing = target->GetComponent<PuddingAnimation>()) {
    existing->Restart();
    return existing;
  }
  return target->AddComponent<PuddingAnimation>();  // enabling starts it
}

void PuddingAnimation::Awake() {
  transformCache = &transform();
  originalScale = transform().localScale();
}

void PuddingAnimation::OnEnable() { Restart(); }

void PuddingAnimation::OnDisable() {
  routine_.Stop();
  Reset();
}

void PuddingAnimation::Restart() {
  routine_.Stop();
  if (gameObject()->activeInHierarchy()) routine_ = engine::StartRoutine(this, coAnimate());
}

void PuddingAnimation::Reset() {
  tw::KillTarget(gameObject());
  transform().SetLocalScale(originalScale);
}

void PuddingAnimation::TweenScaleToOriginal() { tw::DOScale(gameObject(), originalScale, duration / 2); }

engine::Routine PuddingAnimation::coAnimate() {
  tw::KillTarget(gameObject());
  tw::Tween x = tw::DOScaleX(gameObject(), targetScale.x, duration / 2).SetEase(ease);
  if (!playOnce) x.SetLoops(-1, tw::LoopType::Yoyo);
  co_await engine::WaitSeconds(yDelay);
  tw::Tween y = tw::DOScaleY(gameObject(), targetScale.y, duration / 2).SetEase(ease);
  if (playOnce) {
    engine::Ref<PuddingAnimation> self(this);
    y.OnComplete([self] {
      if (self) self->TweenScaleToOriginal();
    });
  } else {
    y.SetLoops(-1, tw::LoopType::Yoyo);
  }
}

}  // namespace scene
