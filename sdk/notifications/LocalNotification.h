#pragma once
// The maker's local-notification plug-in class ("com.tollary.LocalNotification") as a
// local stand-in: notifications scheduled by index (the id on the device) and cancelled
// by index, each call answering true on success. Tests read what is scheduled and the
// calls, script the next answers, or make a call fail as a bridge call fails (a
// JavaException). Thread-safe.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace sdk::notifications {

struct Notification {
  std::string message;
  std::string title;
  std::string fireTime;  // "MM/dd/yyyy HH:mm:ss", local time
  bool soundOn = false;
  int index = 0;
  bool bigText = false;
  std::string pictureName;
  std::string background;
};

class LocalNotification {
 public:
  static LocalNotification& instance();

  // Schedules (or replaces) the notification with that index.
  bool registNotification(const std::string& message, const std::string& title, const std::string& fireTime,
                          bool soundOn, int index, bool bigText, const std::string& pictureName,
                          const std::string& background);
  // Cancels the notification with that index; true also when none was scheduled.
  bool unregistNotification(int index);

  // ---- test hooks ----
  std::map<int, Notification> Scheduled() const;  // by index
  std::vector<std::string> Calls() const;          // "registNotification 2", "unregistNotification 0", ...
  // The next call of `method` answers `answer` (and, when false, changes nothing).
  void ScriptNext(const std::string& method, bool answer);
  // The next call of `method` throws a JavaException with `message`.
  void FailNext(const std::string& method, const std::string& message);
  void Reset();

 private:
  LocalNotification() = default;
  struct Impl;
  static Impl& I();
};

}  // namespace sdk::notifications
