#pragma once
// The store's own update dialog: an immediate update for a MustImmediately suggestion,
// a flexible one for any other.
#include "src/platform/storeupdate/ISystemUpdatePopupHandler.h"
#include "src/platform/storeupdate/UpdatePriority.h"

namespace SvcModule::StoreUpdateGoogleStore {

class GoogleSystemUpdatePopupHandler : public StoreUpdateBase::ISystemUpdatePopupHandler {
 public:
  // Android above API level 20; with developer features on, the chosen suggestion's
  // message "AndroidAPILevel...:<level>" stands in for the device's level.
  bool IsAvailable() override;
  engine::Task<void> Show() override;
  // Nothing unless an update is needed; failures are logged.
  static engine::Task<void> ShowManually(StoreUpdateBase::UpdatePriority priority);
};

}  // namespace SvcModule::StoreUpdateGoogleStore
