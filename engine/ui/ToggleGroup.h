#pragma once
// Toggles that belong together: turning one on turns the others off. Without
// allowSwitchOff the one that is on cannot be turned off by itself, so once one is on
// exactly one stays on. A toggle joins through Toggle::SetGroup and belongs while it is
// enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // `toggle` came on: every other member goes off (told, when sendCallback).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  // Whether a member other than `toggle` is on.
  bool AnyOtherOn(const Toggle* toggle) const;
  std::vector<Toggle*> ActiveToggles() const;
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
