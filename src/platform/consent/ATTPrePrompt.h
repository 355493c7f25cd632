#pragma once
// One of the game's own explanation screens before the system's tracking request. It
// hides itself when made; its continue button raises the shared continue event.
#include "engine/core/Component.h"
#include "engine/input/UIEvent.h"

namespace platform {

class ATTPrePrompt final : public engine::Component {
 public:
  // Shared by every pre-prompt screen of the current App.
  static engine::UIEvent<>& OnDidClickContinue();

  void Awake() override;
  void Show();
  void Hide();
  void OnClickConitinue();
};

}  // namespace platform
