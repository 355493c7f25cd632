#pragma once
// What the platform asks of the analytics. Analytics sits above the platform, so the
// platform declares the call here and the analytics binds it at start-up
// (analytics::AnalyticsHelper::BindPlatform, run by the composition root). Unbound, an
// event is dropped and the answer is false.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class AnalyticsServices {
 public:
  // Sender bits: the event-log service 1, Facebook 2, Firebase 4, the attribution SDK 8.
  static constexpr int kDefaultMask = 7;

  using LogEventFn = std::function<bool(const std::string& eventName, int mask, const std::vector<std::string>& values)>;
  static inline LogEventFn logEvent;

  // The values go out as v1 .. vN; false when the event is dropped.
  static bool LogEvent(const std::string& eventName, const std::vector<std::string>& values, int mask = kDefaultMask) {
    return logEvent ? logEvent(eventName, mask, values) : false;
  }
  static void Unbind() { logEvent = nullptr; }
};

}  // namespace platform
