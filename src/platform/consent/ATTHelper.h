#pragma once
// The tracking object: on a fresh install it asks the system for tracking permission at
// once; after an update it first shows the pre-prompt for the screen's orientation
// (index 0 portrait, 1 landscape), whose continue button leads to the system request.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/platform/consent/ATTPrePrompt.h"

namespace platform {

class ATTHelper final : public engine::Component {
 public:
  std::vector<engine::Ref<ATTPrePrompt>> prepromts;
  // Told each time the system request is made (the consent object bounds its wait by it).
  std::function<void()> onRequest;

  void OnEnable() override;
  void OnDisable() override;

  void Begin();
  // No install version stored yet, or the stored one is this version.
  static bool isFirstRun();
  void ShowATTAlert();
  void ShowPrePrompt();
  void ShowPrePromptWithOrientation(int index);
  void OnClickConitinue();

 private:
  int continueSubscription_ = 0;
};

}  // namespace platform
