#pragma once
// Where the boundary values of the counters come from.
#include <functional>
#include <vector>

#include "src/analytics/actionevent/ActionEventConfig.h"

namespace analytics {

class ActionEventConfigHelper {
 public:
  using FetchCompleteCallback = std::function<void(ActionEventConfigHelper& helper)>;

  virtual ~ActionEventConfigHelper() = default;
  virtual std::vector<ActionEventConfig> Configs() const = 0;
  // Returns an id for RemoveOnFetchComplete.
  virtual int AddOnFetchComplete(FetchCompleteCallback callback) = 0;
  virtual void RemoveOnFetchComplete(int id) = 0;
  virtual void Init() = 0;
};

}  // namespace analytics
