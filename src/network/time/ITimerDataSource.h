#pragma once
// Where a feature keeps its timers: a start and an end date per timer type value.
#include <cstdint>

#include "src/foundation/datetime/DateTime.h"

namespace SvcModule::TimeUtility {

class ITimerDataSource {
 public:
  virtual ~ITimerDataSource() = default;
  // True and the stored dates when the timer exists; what it writes otherwise is the
  // data source's choice.
  virtual bool GetTimer(int32_t key, foundation::DateTime& startTime, foundation::DateTime& endTime) = 0;
  virtual void SaveTimer(int32_t key, const foundation::DateTime& startTime, const foundation::DateTime& endTime) = 0;
  virtual void ClearTimer(int32_t key) = 0;
};

}  // namespace SvcModule::TimeUtility
