#pragma once
#include <map>
#include <string>

namespace platform {

// One push message: the notification's title and body (empty without a notification
// part) and the data map (empty without data).
struct FirebaseMessageArgs {
  std::string NotificationTitle;
  std::string NotificationBody;
  std::map<std::string, std::string> Data;
};

}  // namespace platform
