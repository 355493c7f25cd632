#pragma once
// Stand-in for the store's in-app update library: it makes update managers, which
// request the update information (success, the available version code, or an error
// code) and start an immediate or a flexible update.
//
// Behaviour: on Android, the default, the store knows no newer version (success, not
// available, version code 0) and a started update ends done; on any other platform
// there is no store: the request fails with kErrorNoStore and an update with an error.
// Each answer can be scripted. Results come through reports(), by default on the
// main-thread queue, where the library completes its operations.
#include <atomic>
#include <optional>

#include "sdk/appupdate/AppUpdateManager.h"
#include "sdk/appupdate/AppUpdateTypes.h"
#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"

namespace sdk::appupdate {

class AppUpdateLibrary : public StandIn {
 public:
  static constexpr const char* kNoStoreError = "no app store on this device";

  AppUpdateLibrary();
  ~AppUpdateLibrary() override;
  static AppUpdateLibrary& Shared();

  // --- The library's calls ---
  AppUpdateManager CreateManager();

  // --- Test hooks ---
  // A pushed none gives the platform's plausible answer (above).
  Script<std::optional<UpdateInfoResult>>& infoAnswers() { return infoAnswers_; }
  Script<std::optional<UpdateOutcome>>& updateAnswers() { return updateAnswers_; }
  // Default answers, no calls; manager ids go on counting.
  void Reset();

 private:
  friend class AppUpdateManager;
  void RequestUpdateInfo(int manager, AppUpdateManager::InfoCallback onDone);
  void StartUpdate(int manager, const UpdateInfo& info, const UpdateOptions& options,
                   AppUpdateManager::UpdateCallback onDone);

  std::atomic<int> lastManagerId_{0};
  Script<std::optional<UpdateInfoResult>> infoAnswers_;
  Script<std::optional<UpdateOutcome>> updateAnswers_;
};

}  // namespace sdk::appupdate
