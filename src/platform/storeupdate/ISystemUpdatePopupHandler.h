#pragma once
#include "engine/task/Task.h"

namespace SvcModule::StoreUpdateBase {

// The store's own update dialog.
class ISystemUpdatePopupHandler {
 public:
  virtual ~ISystemUpdatePopupHandler() = default;
  virtual bool IsAvailable() = 0;
  virtual engine::Task<void> Show() = 0;
};

}  // namespace SvcModule::StoreUpdateBase
