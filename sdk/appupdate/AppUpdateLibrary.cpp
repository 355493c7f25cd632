#include "sdk/appupdate/AppUpdateLibrary.h"

#include "engine/app/Application.h"

namespace sdk::appupdate {

const char* UpdateAvailabilityName(UpdateAvailability availability) {
  switch (availability) {
    case UpdateAvailability::Unknown: return "Unknown";
    case UpdateAvailability::NotAvailable: return "NotAvailable";
    case UpdateAvailability::Available: return "Available";
    case UpdateAvailability::InProgress: return "InProgress";
  }
  return "?";
}

const char* UpdateTypeName(UpdateType type) { return type == UpdateType::Immediate ? "Immediate" : "Flexible"; }

std::string UpdateInfo::ToString() const {
  return std::string("UpdateInfo(availability: ") + UpdateAvailabilityName(availability) +
         ", availableVersionCode: " + std::to_string(availableVersionCode) + ")";
}

namespace {
bool HasStore() { return engine::Application::platform() == engine::RuntimePlatform::Android; }
}  // namespace

AppUpdateLibrary::AppUpdateLibrary() : StandIn("AppUpdateLibrary", Delivery::MainQueue) {}

AppUpdateLibrary::~AppUpdateLibrary() { StopReports(); }

AppUpdateLibrary& AppUpdateLibrary::Shared() {
  static AppUpdateLibrary library;
  return library;
}

AppUpdateManager AppUpdateLibrary::CreateManager() {
  Enter("CreateManager");
  return AppUpdateManager(this, ++lastManagerId_);
}

void AppUpdateLibrary::RequestUpdateInfo(int manager, AppUpdateManager::InfoCallback onDone) {
  Enter("RequestUpdateInfo", {ArgText(manager)});
  std::optional<UpdateInfoResult> scripted = infoAnswers_.Next();
  UpdateInfoResult result = scripted     ? *scripted
                            : HasStore() ? UpdateInfoResult::Success({UpdateAvailability::NotAvailable, 0})
                                         : UpdateInfoResult::Failure(kErrorNoStore);
  Report([result, onDone = std::move(onDone)] {
    if (onDone) onDone(result);
  });
}

void AppUpdateLibrary::StartUpdate(int manager, const UpdateInfo& info, const UpdateOptions& options,
                                   AppUpdateManager::UpdateCallback onDone) {
  Enter("StartUpdate", {ArgText(manager), ArgText(info.availableVersionCode), UpdateTypeName(options.type),
                        "allowAssetPackDeletion=" + ArgText(options.allowAssetPackDeletion)});
  std::optional<UpdateOutcome> scripted = updateAnswers_.Next();
  UpdateOutcome outcome = scripted     ? *scripted
                          : HasStore() ? UpdateOutcome::Done()
                                       : UpdateOutcome::Error(kNoStoreError);
  Report([outcome, onDone = std::move(onDone)] {
    if (onDone) onDone(outcome);
  });
}

void AppUpdateLibrary::Reset() {
  ResetHarness();
  infoAnswers_.Reset();
  updateAnswers_.Reset();
}

}  // namespace sdk::appupdate
