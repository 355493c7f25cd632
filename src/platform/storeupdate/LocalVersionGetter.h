#pragma once
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "src/platform/version/SvcVersion.h"

namespace SvcModule::StoreUpdateBase {

// The installed version: the app's version text with the bundle version code, at once.
// A version text that does not parse makes the task fail.
class LocalVersionGetter {
 public:
  virtual ~LocalVersionGetter() = default;
  virtual engine::Task<Utility::SvcVersion> Get(engine::CancellationToken cancellation);
};

}  // namespace SvcModule::StoreUpdateBase
