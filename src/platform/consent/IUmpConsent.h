#pragma once
// A source of advertising consent: the first-run request and the one the settings make.
#include "engine/task/Task.h"
#include "src/platform/consent/UmpResult.h"

namespace platform {

class IUmpConsent {
 public:
  virtual ~IUmpConsent() = default;
  virtual engine::Task<UmpResult> Show() = 0;
  virtual engine::Task<UmpResult> ShowAgain() = 0;
};

}  // namespace platform
