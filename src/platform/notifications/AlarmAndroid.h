#pragma once
// Local notifications through the maker's notification plug-in.
#include <cstdint>
#include <string>
#include <vector>

#include "src/foundation/datetime/DateTime.h"
#include "src/platform/notifications/Alarm.h"

namespace platform {

class AlarmAndroid {
 public:
  static void Init() {}
  // True when the plug-in scheduled it.
  static bool Register(int32_t index, const std::string& title, const std::string& message,
                       const foundation::DateTime& fireTime, bool isSoundEnabled, bool bigText,
                       const std::string& pictureName, const std::string& background);
  static void Unregister(const std::vector<Alarm::Entry>& entries, int32_t index);
  static void AllUnregister(const std::vector<Alarm::Entry>& entries);
};

// A stand-alone variant that only logs.
class AlarmDummy {
 public:
  static void Init() {}
  static void Register();
  static void Unregister();
  static void AllUnregister();
};

}  // namespace platform
