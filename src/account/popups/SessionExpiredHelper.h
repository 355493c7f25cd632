#pragma once
// The notice that the login session has expired. Its one button quits the app: there is
// no way back into the game. Shown by the game when the login client raises
// VantorHelper::OnSessionExpired:
//
//   co_await SessionExpiredHelper::Show();   // the app quits right after
//
// The notice survives scene loads and locks the screen until the button is pressed. A
// second Show while one is up puts a second notice on top. Main thread only.
#include "engine/task/Task.h"

namespace account {

class SessionExpiredHelper {
 public:
  // Completes when the player presses the button, before the app quits.
  static engine::Task<void> Show();
};

}  // namespace account
