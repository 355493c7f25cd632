#pragma once
// One tab button of the cheat pad: a toggle of the tab bar's group whose activator shows
// the tab's view while the tab is on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace platform {

class ToggleActivator;

class CheatPadTabView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<ToggleActivator> toggleActivator;
  engine::Ref<engine::ui::Toggle> toggle;

  void Init(const std::string& title, engine::Object* activatorTarget, engine::ui::ToggleGroup* toggleGroup, bool isOn);
};

}  // namespace platform
