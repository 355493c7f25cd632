#include "src/platform/cheatpad/CheatPadTabView.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "src/platform/cheatpad/ToggleActivator.h"

namespace platform {

void CheatPadTabView::Init(const std::string& title, engine::Object* activatorTarget,
                           engine::ui::ToggleGroup* toggleGroup, bool isOn) {
  if (engine::ui::Text* t = titleText.get()) t->SetText(title);
  engine::ui::Toggle* tog = toggle.get();
  if (ToggleActivator* a = toggleActivator.get()) {
    a->activationObject = activatorTarget;
    a->Connect();
  }
  if (tog) {
    // A tab from the pool may still be on from its last use.
    tog->SetGroup(nullptr);
    tog->SetIsOnWithoutNotify(false);
    tog->SetGroup(toggleGroup);
    tog->SetIsOn(isOn);
    if (ToggleActivator* a = toggleActivator.get()) a->OnValueChanged(tog->isOn());
  }
  gameObject()->transform().SetLocalScale({1, 1, 1});
}

}  // namespace platform
