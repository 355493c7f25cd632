#pragma once
// Hears the app's pause and quit for the common-log registry (focus does nothing).
#include "src/platform/IApplicationEventListener.h"

namespace SvcModule::CommonLog {

class CommonLoggerManager final : public platform::IApplicationEventListener {
 public:
  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override;
};

}  // namespace SvcModule::CommonLog
