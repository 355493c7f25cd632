#include "src/platform/cheatpad/ToggleActivator.h"

#include "engine/ui/Toggle.h"

namespace platform {

void ToggleActivator::Start() { Connect(); }

void ToggleActivator::Connect() {
  engine::ui::Toggle* toggle = gameObject()->GetComponent<engine::ui::Toggle>();
  if (connected_.get() != toggle) {
    if (engine::ui::Toggle* old = connected_.get(); old && listener_) old->onValueChanged.Remove(listener_);
    listener_ = toggle ? toggle->onValueChanged.Add([this](bool on) { OnValueChanged(on); }) : 0;
    connected_ = toggle;
  }
  if (toggle) OnValueChanged(toggle->isOn());
}

void ToggleActivator::OnDestroy() {
  if (engine::ui::Toggle* t = connected_.get(); t && listener_) t->onValueChanged.Remove(listener_);
  listener_ = 0;
}

void ToggleActivator::OnValueChanged(bool changed) {
  if (engine::Object* o = activationObject.get()) o->SetActive(changed);
}

void PreserveObject::Awake() { engine::Object::DontDestroyOnLoad(gameObject()->transform().root()->gameObject()); }

}  // namespace platform
