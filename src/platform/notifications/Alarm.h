#pragma once
// Local notifications: reminders the phone shows at a given time while the app is
// closed. Each registration has a caller's key and a small index, the notification's id
// on the device; the list of registrations lives in the stored settings, so a later
// start can still cancel what an earlier one scheduled. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "src/foundation/datetime/DateTime.h"

namespace platform {

class Alarm {
 public:
  static constexpr const char* PREFIX = "TL_ALARM_";
  static constexpr const char* kListKey = "Alarm";

  struct Entry {
    std::string key;  // PREFIX + the caller's key
    int32_t index = 0;
    std::string title;
    std::string msg;
    bool operator==(const Entry&) const = default;
  };

  // Schedules at a local date and time when that lies in the future; else nothing.
  static void Register(const std::string& key, const std::string& title, const std::string& message,
                       const foundation::DateTime& alarmTime, bool isSoundEnabled, bool bigText,
                       const std::string& pictureName, const std::string& background);
  // Schedules intervalHours from now, replacing an earlier registration under the key.
  static void Register(const std::string& key, const std::string& title, const std::string& message, double intervalHours,
                       bool isSoundEnabled, bool bigText, const std::string& pictureName, const std::string& background);
  static void Unregister(const std::string& key);
  static void AllUnregister();
  static int AlarmCount();
  static std::vector<Entry> Entries();

  // The list as stored: a JSON array of {key, index, title, msg}.
  static std::string ToJson(const std::vector<Entry>& entries);

 private:
  static int32_t RegisterInternal(const std::string& storedKey, const std::string& title, const std::string& message,
                                  const foundation::DateTime& fireTime, bool isSoundEnabled, bool bigText,
                                  const std::string& pictureName, const std::string& background);
  static void UnregisterInternal(int32_t index);
};

}  // namespace platform
