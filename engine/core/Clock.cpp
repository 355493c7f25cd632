#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

int SystemClock::LocalOffsetSeconds(TimePoint utc) const {
  std::time_t t = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
