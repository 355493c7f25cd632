#include "src/scene/kit/JellyButtonTween.h"

#include "engine/tween/TweenFactories.h"

namespace scene {

namespace tw = engine::tween;

void JellyButtonTween::Awake() {
  if (!uiItem) uiItem = GetComponent<engine::UIItem>();
  InitData();
}

void JellyButtonTween::InitData() {
  if (mode == TWEEN_MODE::CHILD) {
    if (engine::Object* t = target.get()) targetUpScale = t->transform().localScale();
    return;
  }
  targetSprite_ = GetComponent<BaseSprite>();
  targetUpScale = CurrentScale();
}

void JellyButtonTween::OnEnable() {
  presses_.Subscribe(uiItem.get(), useOnReleaseInsteadOfOnUp_, [this] { ButtonDown(); }, [this] { ButtonUp(); });
  internalTweenInProgress_ = false;
  SetUpScale();
}

void JellyButtonTween::OnDisable() { presses_.Unsubscribe(); }

engine::Vec3 JellyButtonTween::CurrentScale() const {
  if (mode == TWEEN_MODE::CHILD) {
    const engine::Object* t = target.get();
    return t ? t->transform().localScale() : engine::Vec3{1, 1, 1};
  }
  if (const BaseSprite* s = targetSprite_.get()) return s->scale();
  return transform().localScale();
}

void JellyButtonTween::SetScale(engine::Vec3 scale) {
  if (mode == TWEEN_MODE::CHILD) {
    if (engine::Object* t = target.get()) t->transform().SetLocalScale(scale);
  } else if (BaseSprite* s = targetSprite_.get()) {
    s->SetScale(scale);
  } else {
    transform().SetLocalScale(scale);
  }
}

void JellyButtonTween::ButtonDown() {
  if (tweenDuration <= 0) {
    if (isDownScale) SetDownScale();
    else SetUpScale();
    return;
  }
  if (isDownScale) SetUpScale();
  else SetDownScale();
  TweenButton(false);
  internalTweenInProgress_ = true;
}

void JellyButtonTween::ButtonUp() {
  if (tweenDuration <= 0) {
    if (isDownScale) SetUpScale();
    else SetDownScale();
    return;
  }
  TweenButton(true);
  internalTweenInProgress_ = true;
}

void JellyButtonTween::TweenButton(bool forUp) {
  if (forUp == isTweeningUp_) return;
  if (internalTweenInProgress_) tw::CompleteById(TweenId());
  isTweeningUp_ = forUp;
  const engine::Vec3 end = forUp ? targetUpScale : targetUpScale * (isDownScale ? onDownScale : onUpScale);
  const engine::Vec3 from = CurrentScale();
  engine::Ref<JellyButtonTween> self(this);
  // One tween of the progress from where the scale stands to the end drives whichever
  // scale moves; the elastic ease overshoots past 1 and back.
  tweenProgress_ = 0;
  tw::DOFloat([self] { return self ? self->tweenProgress_ : 0.0f; },
              [self, from, end](float p) {
                if (!self) return;
                self->tweenProgress_ = p;
                self->SetScale(from + (end - from) * p);
              },
              1, tweenDuration)
      .SetTarget(this)
      .SetId(TweenId())
      .SetEase(tw::Ease::OutElastic, 1.2, 0.15)
      .OnComplete([self] {
        if (self) self->OnCompleteTween();
      });
}

}  // namespace scene
