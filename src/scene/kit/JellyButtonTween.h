#pragma once
// A jelly press for a touchable item: a press snaps the button small and springs it
// past its rest size, a release springs it back. FENCY scales the object's sprite (its
// own scale when it is one of the interface's mesh sprites, else the object's); CHILD
// scales `target`. A template that sets `mode` or `target` after adding the component
// runs InitData again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"
#include "src/scene/PressSubscription.h"
#include "src/scene/sprites/BaseSprite.h"

namespace scene {

class JellyButtonTween : public engine::Component {
 public:
  static constexpr const char* TWEEN_KEY = "BUTTON_TWEEN_";
  enum class TWEEN_MODE { FENCY = 0, CHILD = 1 };

  engine::Ref<engine::UIItem> uiItem;  // the item on this object unless set
  float onDownScale = 0.9f;
  float onUpScale = 1.1f;
  float tweenDuration = 1.3f;
  TWEEN_MODE mode = TWEEN_MODE::FENCY;
  bool isDownScale = false;
  engine::Ref<engine::Object> target;  // CHILD mode
  engine::Vec3 targetUpScale{1, 1, 1};

  bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp_; }
  void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp_ = state; }
  bool internalTweenInProgress() const { return internalTweenInProgress_; }
  bool isTweeningUp() const { return isTweeningUp_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void InitData();
  void ButtonDown();
  void ButtonUp();
  void TweenButton(bool forUp);
  void OnCompleteTween() { internalTweenInProgress_ = false; }
  // The scale that moves: the target's in CHILD mode, the sprite's in FENCY mode.
  engine::Vec3 CurrentScale() const;

 private:
  void SetScale(engine::Vec3 scale);
  void SetUpScale() { SetScale(targetUpScale); }
  void SetDownScale() { SetScale(targetUpScale * onDownScale); }
  std::string TweenId() const { return TWEEN_KEY + gameObject()->name(); }

  engine::Ref<BaseSprite> targetSprite_;
  bool isTweeningUp_ = true;
  bool useOnReleaseInsteadOfOnUp_ = false;
  bool internalTweenInProgress_ = false;
  float tweenProgress_ = 0;
  PressSubscription presses_;
};

}  // namespace scene
