// The deletion of the player's account on the login service.
#include <memory>

#include "src/account/login/Backend.h"
#include "src/account/login/LoginWaits.h"
#include "src/account/login/VantorHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/DisposeGuard.h"

namespace account {
namespace {
using engine::Task;
using SvcPlatform::Diagnostics::Debugger;
using TYPE = LoginBridge::TYPE;
}  // namespace

Task<VantorHelper::Result> VantorHelper::DeleteUser() {
  Debugger::Log(std::string("VantorHelper.DeleteUser type:") + LoginBridge::TypeName(LoggedInType()));
  Result result{false, ""};
  bool known = false;
  // A failure is reported once the result is known; a deletion cut off with its App
  // (the wait never ended) reports nothing.
  SvcPlatform::Core::DisposeGuard guard({}, [&result, &known] {
    if (known && !result.isOk) analytics::AnalyticsHelper::LogAccountDeleteFailed(result.reason);
  });
  if (!IsReady()) {
    result.reason = "Not Logined";
  } else {
    Task<Result> run = DeleteUserInternal(GetLoginBridge(LoggedInType()));
    result = co_await run;
  }
  known = true;
  guard.Dispose();
  co_return result;
}

Task<VantorHelper::Result> VantorHelper::DeleteUserInternal(std::shared_ptr<LoginBridge> loginBridge) {
  Result result{false, ""};
  Debugger::Log("VantorHelper.DeleteUserInternal");
  try {
    if (!IsReady()) {
      result.reason = "Not Logined";
      co_return result;
    }
    Debugger::Log("VantorHelper.DeleteUserInternal. Relogin");
    std::optional<DeleteIdParam> proof;
    if (loginBridge) {
      if (LoggedInType() == TYPE::APPLE) loginBridge->Reset();
      // A fresh sign-in, never the bridge's stored one: it is what proves that the
      // player holding the device may delete the linked account.
      Task<bool> signIn = LoginWaits::SignIn(loginBridge, true, kBridgeWaitSeconds);
      Debugger::Log("VantorHelper.DeleteUser. Relogin Done");
      if (!co_await signIn) {
        result.reason = "Login Failed";
        co_return result;
      }
      proof = DeleteIdParam{LoginBridge::TypeName(loginBridge->Type()), loginBridge->UniqueId(),
                            loginBridge->GetAccessToken()};
    }
    Task<std::optional<DeleteIdResponse>> remove = Backend::DeleteId(SessionKey(), proof);
    const auto reply = co_await remove;
    if (!reply) {
      result.reason = "DeleteId response is null";
      co_return result;
    }
    if (reply->result != "success") {
      result.reason = reply->reason;
      co_return result;
    }
    Debugger::Log("VantorHelper.DeleteUserAsync success. userid: " + UserId().value_or(""));
    result = Result::Ok;
  } catch (const std::exception& e) {
    Debugger::LogError(std::string("VantorHelper.DeleteUser failed exception ") + e.what() + ".");
    result.reason = e.what();
  }
  co_return result;
}

}  // namespace account
