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
  Subscribe();
  internalTweenInProgress_ = false;
  transform().SetLocalScale(onUpScale);
}

void ButtonTween::OnDisable() { Unsubscribe(); }

void ButtonTween::Subscribe() {
  Unsubscribe();
  engine::UIItem* item = uiItem.get();
  if (!item) return;
  subscribedItem_ = item;
  subscribedToRelease_ = useOnReleaseInsteadOfOnUp_;
  downId_ = item->OnDown.Add([this] { ButtonDown(); });
  upId_ = (subscribedToRelease_ ? item->OnRelease : item->OnUp).Add([this] { ButtonUp(); });
}

void ButtonTween::Unsubscribe() {
  if (engine::UIItem* item = subscribedItem_.get()) {
    item->OnDown.Remove(downId_);
    (subscribedToRelease_ ? item->OnRelease : item->OnUp).Remove(upId_);
  }
  subscribedItem_.reset();
  downId_ = upId_ = 0;
}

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
