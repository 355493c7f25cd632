#pragma once
// The login client's frame-polled waits. A wait on something outside the client (a
// bridge getting ready, a bridge's callback) has a bound, so that no log-in, link or
// deletion can hang for ever on a bridge that never answers.
#include <functional>
#include <memory>

#include "engine/task/Task.h"
#include "src/account/login/LoginBridge.h"

namespace account {

class LoginWaits {
 public:
  // True as soon as `condition` holds, tested now and then once per frame; false once
  // `limitSeconds` of unscaled time have passed without it (a negative limit: no bound).
  static engine::Task<bool> Until(std::function<bool()> condition, double limitSeconds);
  // Starts a sign-in with the bridge (a fresh one when asked) within the call, then waits
  // up to `limitSeconds` for its answer: true for a success in time. An answer that comes
  // later is dropped.
  static engine::Task<bool> SignIn(std::shared_ptr<LoginBridge> bridge, bool fresh, double limitSeconds);
};

}  // namespace account
