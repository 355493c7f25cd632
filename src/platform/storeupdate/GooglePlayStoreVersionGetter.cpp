#include "src/platform/storeupdate/GooglePlayStoreVersionGetter.h"

#include "engine/app/Application.h"
#include "engine/core/ExceptionText.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/storeupdate/AppUpdateHelper.h"

namespace SvcModule::StoreUpdateGoogleStore {

using SvcPlatform::Diagnostics::Debugger;
using Utility::SvcVersion;

engine::Task<SvcVersion> GooglePlayStoreVersionGetter::Get(engine::CancellationToken cancellation) {
  if (cache) {
    Debugger::Verbose("GooglePlayStoreVersionGetter: has Cached: " + cache->ToString());
    co_return *cache;
  }
  const SvcVersion fallback(engine::Application::version(), std::nullopt);
  try {
    if (!AppUpdateHelper::IsInitialized()) {
      Debugger::Verbose("GooglePlayStoreVersionGetter: Initialize AppUpdateHelper");
      engine::Task<void> init = AppUpdateHelper::InitializeAsync(cancellation);
      co_await init;
    }
    if (!AppUpdateHelper::IsSuccess()) {
      Debugger::Verbose("GooglePlayStoreVersionGetter: Initialize AppUpdateHelper Failed! Return " + fallback.ToString());
      co_return fallback;
    }
    Debugger::Verbose("GooglePlayStoreVersionGetter: Start AppUpdateManager");
    engine::Task<sdk::appupdate::UpdateInfoResult> request =
        AppUpdateHelper::RequestUpdateInfo(AppUpdateHelper::Library().CreateManager(), cancellation);
    const sdk::appupdate::UpdateInfoResult result = co_await request;
    if (result.success) {
      cache = SvcVersion(result.info.availableVersionCode);
      Debugger::Verbose("GooglePlayStoreVersionGetter Result: " + result.info.ToString());
      Debugger::Verbose("GooglePlayStoreVersionGetter: Success: " + cache->ToString());
      co_return *cache;
    }
    Debugger::Verbose("GooglePlayStoreVersionGetter: appUpdateInfoOperation Failed. Load Default Version");
    Debugger::Verbose(std::to_string(result.errorCode));
  } catch (...) {
    Debugger::Error(engine::DescribeException(std::current_exception()));
  }
  co_return fallback;
}

}  // namespace SvcModule::StoreUpdateGoogleStore
