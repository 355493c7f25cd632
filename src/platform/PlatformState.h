#pragma once
// What the platform root keeps for the current App: the listener lists, the events, the
// module contexts and the start-up flag. Shared by the files of the root and Module.
#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/platform/IModuleContext.h"
#include "src/platform/Platform.h"

namespace platform::detail {

class PlatformState final : public engine::AppService {
 public:
  explicit PlatformState(engine::App&) {}
  static PlatformState& Get() { return engine::App::Current().Service<PlatformState>(); }

  std::vector<std::shared_ptr<OnChangeConsentAgreeEvent>> onChangeConsentAgreeEvents;
  std::vector<std::shared_ptr<OnCompleteInitializeEvent>> onCompleteInitializeEvents;
  foundation::AtomicEvent<> initBAAS;
  foundation::AtomicEvent<> onEnterFromApplicationPause;
  foundation::AtomicEvent<bool> attAgree;
  foundation::AtomicEvent<> onShowPushPermission;
  std::vector<std::shared_ptr<IModuleContext>> moduleContexts;
  bool isInitialized = false;
};

}  // namespace platform::detail
