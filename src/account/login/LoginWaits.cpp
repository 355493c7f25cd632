#include "src/account/login/LoginWaits.h"

#include "engine/core/Time.h"
#include "src/foundation/core/Debugger.h"

namespace account {

engine::Task<bool> LoginWaits::Until(std::function<bool()> condition, double limitSeconds) {
  const double start = engine::Time::unscaledTime();
  while (!condition()) {
    if (limitSeconds >= 0 && engine::Time::unscaledTime() - start >= limitSeconds) co_return false;
    engine::Task<void> frame = engine::Yield();
    co_await frame;
  }
  co_return true;
}

engine::Task<bool> LoginWaits::SignIn(std::shared_ptr<LoginBridge> bridge, bool fresh, double limitSeconds) {
  struct Answer {
    bool ended = false;
    bool success = false;
  };
  auto answer = std::make_shared<Answer>();
  auto callback = [answer](bool success) {
    answer->ended = true;
    answer->success = success;
  };
  if (fresh) bridge->LoginFresh(callback);
  else bridge->Login(callback);
  engine::Task<bool> answered = Until([answer] { return answer->ended; }, limitSeconds);
  if (!co_await answered) {
    SvcPlatform::Diagnostics::Debugger::Log(std::string("LoginWaits :: the ") + LoginBridge::TypeName(bridge->Type()) +
                                            " bridge did not answer the sign-in in time");
    co_return false;
  }
  co_return answer->success;
}

}  // namespace account
