#pragma once
// The store's in-app update library as the update check uses it: one update manager
// with the update information it last received (kept for starting an update), and the
// library's callbacks turned into awaitable tasks that complete on the main loop.
#include <optional>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "sdk/appupdate/AppUpdateLibrary.h"

namespace SvcModule::StoreUpdateGoogleStore {

class AppUpdateHelper {
 public:
  // Set only by a successful InitializeAsync, so a failed one is tried again next time.
  static bool IsInitialized();
  static bool IsSuccess();
  static std::optional<sdk::appupdate::AppUpdateManager> AppUpdateManager();
  static std::optional<sdk::appupdate::UpdateInfo> AppUpdateInfo();

  // A new manager and its update information; failures are logged, not thrown.
  static engine::Task<void> InitializeAsync(engine::CancellationToken cancellation);
  // Starts an update with the held manager and information. A failure is logged; an
  // immediate update's failure is also thrown to the caller.
  static engine::Task<void> StartUpdate(sdk::appupdate::UpdateOptions options);

  // One information request; a cancel ends the task as canceled.
  static engine::Task<sdk::appupdate::UpdateInfoResult> RequestUpdateInfo(sdk::appupdate::AppUpdateManager manager,
                                                                           engine::CancellationToken cancellation);
  static sdk::appupdate::AppUpdateLibrary& Library() { return sdk::appupdate::AppUpdateLibrary::Shared(); }
};

}  // namespace SvcModule::StoreUpdateGoogleStore
