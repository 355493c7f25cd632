#pragma once
// Squeezes a touchable item while it is held and springs it back when let go.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"
#include "src/scene/PressSubscription.h"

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
  bool useOnReleaseInsteadOfOnUp_ = false;
  bool internalTweenInProgress_ = false;
  PressSubscription presses_;
};

}  // namespace scene
