#pragma once
// A selectable that a click turns on and off. Its graphic (a check mark) shows while it
// is on, faded in and out over 0.1 s unless the transition is None. In a group, turning
// it on turns the group's others off, and a group that does not allow switching off
// keeps its last toggle on.
#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None, Fade };

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);                 // announces a change
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_.get(); }
  // Leaves the old group and joins `group` (none: no group); when on, the group's
  // others go off.
  void SetGroup(ToggleGroup* group);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void Set(bool on, bool notify);
  void PlayEffect(bool instant);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
