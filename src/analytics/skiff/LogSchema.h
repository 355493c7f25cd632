#pragma once
// One queued event of the event-log service: its id (also sent as "log_guid"), when it
// was made (device clock, UTC), the flat record of texts that becomes the request's
// query, and where its delivery stands.
#include <cstdint>
#include <string>

#include "src/analytics/AnalyticsUtils.h"
#include "src/foundation/datetime/DateTime.h"

namespace analytics {

enum class LogState : int32_t { PENDING = 0, SENDING = 1, FAILURE = 2 };

struct LogSchema {
  std::string LogSchemaId;
  foundation::DateTime TimeStamp;  // UTC
  std::string EventName;
  StringDict Log;
  LogState State = LogState::PENDING;
  int32_t TryCount = 0;  // sends that did not succeed so far
};

}  // namespace analytics
