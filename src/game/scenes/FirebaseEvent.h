#pragma once
// Retention events: on the listed days after the install, one event to the analytics SDK
// ("fb_d{day}") and one to the attribution sender ("ap_d{day}"), each once per install.
#include <vector>

namespace game {

class FirebaseEvent {
 public:
  // The stored flag of a day that has sent its events: "RE_D{day}".
  static constexpr const char* kSentPrefix = "RE_D";

  // Days are whole calendar days from the install date to today.
  static void RetentionEvent(const std::vector<int>& days);
};

}  // namespace game
