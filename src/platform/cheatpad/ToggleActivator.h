#pragma once
// Shows activationObject while the toggle on its own object is on and hides it while off.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Toggle;
}

namespace platform {

class ToggleActivator : public engine::Component {
 public:
  engine::Ref<engine::Object> activationObject;

  // Connects to the toggle (once) and applies its state.
  void Start() override;
  void OnDestroy() override;
  // Connects if not yet connected and applies the toggle's current state.
  void Connect();
  void OnValueChanged(bool changed);

 private:
  engine::Ref<engine::ui::Toggle> connected_;
  int listener_ = 0;
};

// An object that carries it survives scene changes.
class PreserveObject : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace platform
