#pragma once
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "src/platform/storeupdate/VersionSuggestion.h"

namespace SvcModule::StoreUpdateBase {

// The versions the backend suggests updating to.
class IVersionSuggestionsGetter {
 public:
  virtual ~IVersionSuggestionsGetter() = default;
  virtual engine::Task<std::vector<VersionSuggestion>> Get(engine::CancellationToken cancellation) = 0;
};

}  // namespace SvcModule::StoreUpdateBase
