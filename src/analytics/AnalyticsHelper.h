#pragma once
// The analytics facade in its least form: an event is recorded with its sender mask and
// its positional values (sent as v1 .. vN); the senders, the consent gate and the queue
// of events from other threads follow with the analytics work.
#include <string>
#include <vector>

namespace analytics {

enum ANALYTICS_TYPE { SKIFF = 1, FACEBOOK = 2, FIREBASE = 4, APPSFLYER = 8, ALL = 15 };

class AnalyticsHelper {
 public:
  static constexpr int kDefaultMask = SKIFF | FACEBOOK | FIREBASE;

  struct Event {
    std::string name;
    int mask = kDefaultMask;
    std::vector<std::string> values;
  };

  // True when the event was taken.
  static bool LogEvent(const std::string& eventName, const std::vector<std::string>& ps);
  static bool LogEvent(const std::string& eventName, int analyticsType, const std::vector<std::string>& ps);

  // What was logged with the current App, oldest first.
  static std::vector<Event> Recorded();

  // Plugs LogEvent into the platform's analytics call (the composition root runs it).
  static void BindPlatform();
};

}  // namespace analytics
