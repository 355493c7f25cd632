#include "src/scene/ButtonTween.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace scene {

namespace tw = engine::tween;

void ButtonTween::Awake() {
  if (!uiItem) uiItem = GetComponent<engine::UIItem>();
  onUpScale = transform().localScale();
}

void ButtonTween::OnEnable() {
  presses_.Subscribe(uiItem.get(), useOnReleaseInsteadOfOnUp_, [this] { ButtonDown(); }, [this] { ButtonUp(); });
  internalTweenInProgress_ = false;
  transform().SetLocalScale(onUpScale);
}

void ButtonTween::OnDisable() { presses_.Unsubscribe(); }

void ButtonTween::ButtonDown() {
  if (tweenDuration <= 0) {
    transform().SetLocalScale(onDownScale);
    return;
  }
  transform().SetLocalScale(onUpScale);
  tweenTargetScale = onDownScale;
  if (internalTweenInProgress_) tw::CompleteById(gameObject()->name());
  TweenButton();
  internalTweenInProgress_ = true;
}

void ButtonTween::ButtonUp() {
  if (tweenDuration <= 0) {
    transform().SetLocalScale(onUpScale);
    return;
  }
  tweenTargetScale = onUpScale;
  if (internalTweenInProgress_) tw::CompleteById(gameObject()->name());
  TweenButton();
  internalTweenInProgress_ = true;
}

void ButtonTween::TweenButton() {
  engine::Object* target = uiItem ? uiItem->gameObject() : gameObject();
  engine::Ref<ButtonTween> self(this);
  tw::DOScale(target, tweenTargetScale, tweenDuration)
      .SetId(gameObject()->name())
      .SetEase(tw::Ease::OutElastic, 1.2, 0.15)
      .OnComplete([self] {
        if (self) self->OnCompleteTween();
      });
}

void ButtonTween::OnCompleteTween() { internalTweenInProgress_ = false; }

}  // namespace scene
