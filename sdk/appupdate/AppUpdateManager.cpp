#include "sdk/appupdate/AppUpdateManager.h"

#include "sdk/appupdate/AppUpdateLibrary.h"

namespace sdk::appupdate {

void AppUpdateManager::RequestUpdateInfo(InfoCallback onDone) const {
  library_->RequestUpdateInfo(id_, std::move(onDone));
}

void AppUpdateManager::StartUpdate(const UpdateInfo& info, const UpdateOptions& options, UpdateCallback onDone) const {
  library_->StartUpdate(id_, info, options, std::move(onDone));
}

}  // namespace sdk::appupdate
