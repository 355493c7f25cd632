#pragma once
// The persistent component that takes the engine's focus, pause, quit and interface-pass
// calls and hands them to ApplicationEventHelper's listeners.
#include "engine/core/Component.h"

namespace platform {

class ApplicationEventBehaviour final : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  int guiPass_ = 0;
};

}  // namespace platform
