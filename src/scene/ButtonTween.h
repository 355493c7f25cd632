#pragma once
// Squeezes a touchable item while it is held and springs it back when let go.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"

namespace scene {

class ButtonTween : public engine::Component {
 public:
  // The item whose presses drive the tween; the item on this object unless set.
  engine::Ref<engine::UIItem> uiItem;
  engine::Vec3 onDownScale{0.9f, 0.9f, 0.9f};
  float tweenDuration = 1.3f;  // 0 or less: snap without a tween
  engine::Vec3 onUpScale{1, 1, 1};
  engine::Vec3 tweenTargetScale{1, 1, 1};

  bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp_; }
  void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp_ = state; }
  bool internalTweenInProgress() const { return internalTweenInProgress_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ButtonDown();
  void ButtonUp();
  void TweenButton();
  void OnCompleteTween();

 private:
  void Subscribe();
  void Unsubscribe();

  bool useOnReleaseInsteadOfOnUp_ = false;
  bool internalTweenInProgress_ = false;
  // What the subscriptions were made on, so that they are undone on the same events.
  engine::Ref<engine::UIItem> subscribedItem_;
  bool subscribedToRelease_ = false;
  int downId_ = 0;
  int upId_ = 0;
};

}  // namespace scene
