#pragma once
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "src/platform/version/SvcVersion.h"

namespace SvcModule::StoreUpdateBase {

// The version the app store offers.
class IStoreVersionGetter {
 public:
  virtual ~IStoreVersionGetter() = default;
  virtual engine::Task<Utility::SvcVersion> Get(engine::CancellationToken cancellation) = 0;
};

}  // namespace SvcModule::StoreUpdateBase
