#pragma once
// One row of the remote configuration of the conversion counters: a counter's key and
// the boundary its CV30 twin sends at.
#include <cstdint>
#include <string>

#include "src/foundation/core/Json.h"

namespace analytics {

struct ActionEventConfig {
  std::string key;
  int32_t cv30BoundaryValue = 0;
};
NF_JSON_RECORD(ActionEventConfig, key, cv30BoundaryValue)

}  // namespace analytics
