// The login client's bridges and resolver, social login and logout, and the resolution of
// a duplicate login.
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"
#include "src/account/login/Backend.h"
#include "src/account/login/LoginWaits.h"
#include "src/account/login/VantorHelper.h"
#include "src/foundation/core/Debugger.h"

namespace account {
namespace {

using engine::Task;
using SvcPlatform::Diagnostics::Debugger;
using TYPE = LoginBridge::TYPE;

struct Registry {
  std::map<TYPE, std::shared_ptr<LoginBridge>> loginBridges;
  std::shared_ptr<IDuplicateLoginResolver> duplicateLoginResolver;
};

Registry& R() {
  static Registry registry;
  return registry;
}

Task<LoginResult> SocialLoginSteps(TYPE type) {
  std::shared_ptr<LoginBridge> bridge = VantorHelper::GetLoginBridge(type);
  if (!bridge) co_return LoginResult::NotSupportedSocial;
  if (VantorHelper::SessionKey().empty()) {
    Debugger::Log("VantorHelper :: SocialLogin : SessionKey is null");
    co_return LoginResult::SvcLoginFail;
  }
  Task<bool> signIn = LoginWaits::SignIn(bridge, false, VantorHelper::kBridgeWaitSeconds);
  if (!co_await signIn) {
    Debugger::Log("VantorHelper :: SocialLogin : fail bridge login");
    co_return LoginResult::NativeLoginFail;
  }
  GetSocialIdParam param{LoginBridge::TypeName(bridge->Type()), bridge->UniqueId(), bridge->GetAccessToken()};
  Debugger::Log("VantorBase :: SocialLogin :: getSocialParam : " + param.socialType + " / " + param.socialId);
  Task<std::optional<GetSocialIdResponse>> lookUp = Backend::GetSocialId(VantorHelper::SessionKey(), param);
  const auto reply = co_await lookUp;
  if (!reply) co_return LoginResult::SvcLoginFail;
  Debugger::Log("VantorHelper :: SocialLogin : result : " + reply->result + " / reason : " + reply->reason +
                " / userId : " + reply->userId);
  if (reply->result == "failure") co_return LoginResult::SvcLoginFail;
  if (reply->result == "not found") {
    Debugger::Log("VantorHelper :: SocialLogin : result is not found");
    Task<std::optional<LinkSocialIdResponse>> link = Backend::LinkSocialId(
        VantorHelper::SessionKey(), LinkSocialIdParam{param.socialType, param.socialId, "", param.token});
    const auto linked = co_await link;
    if (!linked || linked->result != "success") co_return LoginResult::SvcLoginFail;
    VantorHelper::SetLoggedInType(type);
    co_return LoginResult::Success;
  }
  if (reply->userId.empty()) {
    Debugger::Log("linkedUserId is null");
    co_return LoginResult::SvcLoginFail;
  }
  if (reply->password.empty()) {
    Debugger::Log("linkedPassword is null");
    co_return LoginResult::SvcLoginFail;
  }
  const std::string localUserId = VantorHelper::UserId().value_or("");
  if (reply->userId == localUserId) {
    VantorHelper::SetLoggedInType(type);
    co_return LoginResult::Success;
  }
  Debugger::Log("VantorHelper :: social linked userId : " + reply->userId + " / local userId : " + localUserId);
  Task<std::optional<LoginResponse>> serverLogin = Backend::Login(LoginParam{reply->userId, reply->password});
  const auto server = co_await serverLogin;
  if (!server || server->result != "success") co_return LoginResult::SvcLoginFail;
  VantorHelper::SetServerInfo(VantorHelper::LoginInfo{reply->userId, reply->password});
  VantorHelper::SetServerSessionKey(server->session);
  VantorHelper::SetCurrentState(LoginState::DuplicateLogin);
  Task<bool> resolve = VantorHelper::ResolveDuplicateLogin(type, localUserId, VantorHelper::SessionKey(), reply->userId,
                                                           VantorHelper::ServerSessionKey());
  const bool resolved = co_await resolve;
  VantorHelper::SetCurrentState(LoginState::Connected);
  if (!resolved) co_return LoginResult::SvcLoginFail;
  VantorHelper::SetLoggedInType(type);
  co_return LoginResult::SuccessWithResolveDuplicateLogin;
}

// The choice applied; false without calling the resolver's follow-up when the link to the
// client account was refused.
Task<bool> ApplyChoice(std::shared_ptr<IDuplicateLoginResolver> resolver, ResolveDuplicateLoginResult choice,
                       TYPE bridgeType, ResolveDuplicateLoginResult& reported) {
  reported = ResolveDuplicateLoginResult::Error;
  if (choice == ResolveDuplicateLoginResult::SelectClient) {
    Debugger::Log("VantorHelper :: ResolveDuplicateLogin : select client");
    std::shared_ptr<LoginBridge> bridge = VantorHelper::GetLoginBridge(bridgeType);
    if (!bridge) {
      Debugger::Log("VantorHelper :: ResolveDuplicateLogin : no bridge to move the link with");
      co_return false;
    }
    const auto server = VantorHelper::ServerInfo();
    LinkSocialIdParam param{LoginBridge::TypeName(bridge->Type()), bridge->UniqueId(), server ? server->userId : "",
                            bridge->GetAccessToken()};
    Debugger::Log("VantorHelper :: ResolveDuplicateLogin : linkSocialParam : " + param.socialType + " / " +
                  param.socialId + " / " + param.previousId);
    Task<std::optional<LinkSocialIdResponse>> link = Backend::LinkSocialId(VantorHelper::SessionKey(), param);
    const auto linked = co_await link;
    Debugger::Log("VantorHelper :: ResolveDuplicateLogin : linkSocialId result : " +
                  (linked ? linked->result + " / reason : " + linked->reason : std::string("null")));
    if (!linked || linked->result != "success") co_return false;
    Task<bool> after = resolver->ProcessAfterResolve(choice);
    const bool answer = co_await after;
    reported = ResolveDuplicateLoginResult::SelectClient;
    co_return answer;
  }
  if (choice == ResolveDuplicateLoginResult::SelectServer) {
    Debugger::Log("VantorHelper :: ResolveDuplicateLogin : select server");
    VantorHelper::SetInfo(VantorHelper::ServerInfo());
    VantorHelper::SetSessionKey(VantorHelper::ServerSessionKey());
    Task<bool> after = resolver->ProcessAfterResolve(choice);
    const bool answer = co_await after;
    reported = ResolveDuplicateLoginResult::SelectServer;
    co_return answer;
  }
  Debugger::Log(std::string("VantorHelper :: ResolveDuplicateLogin : fail resolve (select) : ") +
                ResolveDuplicateLoginResultName(choice));
  Task<bool> after = resolver->ProcessAfterResolve(choice);
  co_return co_await after;
}

}  // namespace

void VantorHelper::AddLoginBridge(std::shared_ptr<LoginBridge> bridge) {
  Debugger::Assert(bridge != nullptr, "VantorHelper.AddLoginBridge loginBridge is null");
  if (!bridge) return;
  const TYPE type = bridge->Type();
  if (!R().loginBridges.emplace(type, std::move(bridge)).second)
    throw std::invalid_argument(std::string("VantorHelper.AddLoginBridge: a bridge of type ") + LoginBridge::TypeName(type) +
                                " is registered already");
}

std::shared_ptr<LoginBridge> VantorHelper::GetLoginBridge(TYPE type) {
  if (type == TYPE::NONE) return nullptr;
  auto it = R().loginBridges.find(type);
  return it == R().loginBridges.end() ? nullptr : it->second;
}

bool VantorHelper::IsCurrentPlatformSupported(TYPE type) {
  auto bridge = GetLoginBridge(type);
  if (!bridge) return false;
  try {
    return bridge->IsCurrentPlatformSupported();
  } catch (const std::exception& e) {
    Debugger::Log(std::string("LoginHelper::") + e.what());
    return false;
  }
}

bool VantorHelper::IsReadyToSocialLogin() { return IsReady() && LoggedInType() == TYPE::NONE; }

void VantorHelper::SetDuplicateLoginResolver(std::shared_ptr<IDuplicateLoginResolver> resolver) {
  Debugger::Assert(resolver != nullptr, "VantorHelper.SetDuplicateLoginResolver resolver is null");
  if (!resolver) return;
  auto& set = R().duplicateLoginResolver;
  if (!set || resolver->executeOrder() < set->executeOrder()) set = std::move(resolver);
}

std::shared_ptr<IDuplicateLoginResolver> VantorHelper::DuplicateLoginResolver() { return R().duplicateLoginResolver; }

Task<LoginResult> VantorHelper::SocialLogin(TYPE type) {
  Task<LoginResult> steps = SocialLoginSteps(type);
  const LoginResult result = co_await steps;
  OnCompleteSocialLogin().Raise(result, type);
  co_return result;
}

Task<void> VantorHelper::SocialLogout() {
  Debugger::Log("VantorHelper :: SocialLogout");
  std::shared_ptr<LoginBridge> bridge = GetLoginBridge(LoggedInType());
  if (bridge) {
    Task<bool> ready = LoginWaits::Until([bridge] { return bridge->IsReady(); }, kBridgeWaitSeconds);
    if (co_await ready) bridge->Logout();
    else Debugger::Log("VantorHelper :: SocialLogout : the bridge did not get ready; signed out on the device only");
    SetLoggedInType(TYPE::NONE);
    Debugger::Log("VantorHelper :: success SocialLogout .. ?");
  } else {
    SetLoggedInType(TYPE::NONE);
  }
  OnCompleteSocialLogout().Raise();
}

Task<bool> VantorHelper::ResolveDuplicateLogin(TYPE bridgeType, std::string clientUserId, std::string clientSessionKey,
                                               std::string serverUserId, std::string serverSessionKey) {
  std::shared_ptr<IDuplicateLoginResolver> resolver = DuplicateLoginResolver();
  if (!resolver) {
    Debugger::Assert(false, "VantorHelper :: ResolveDuplicateLogin : duplicateLoginResolver is null");
    OnCompleteResolveDuplicateLogin().Raise(false, ResolveDuplicateLoginResult::Error);
    co_return false;
  }
  Task<bool> ready = WaitUntilReadyToResolveDuplicateLogin();
  if (!co_await ready) {
    OnCompleteResolveDuplicateLogin().Raise(false, ResolveDuplicateLoginResult::Error);
    co_return false;
  }
  Debugger::Assert(!clientUserId.empty(), "VantorHelper.ResolveDuplicateLogin clientUserId is null");
  Debugger::Assert(!clientSessionKey.empty(), "VantorHelper.ResolveDuplicateLogin clientSessionKey is null");
  Debugger::Assert(!serverUserId.empty(), "VantorHelper.ResolveDuplicateLogin serverUserId is null");
  Debugger::Assert(!serverSessionKey.empty(), "VantorHelper.ResolveDuplicateLogin serverSessionKey is null");
  bool outcome = false;
  ResolveDuplicateLoginResult reported = ResolveDuplicateLoginResult::Error;
  // A resolver that fails must not leave the login in the middle of a resolution.
  try {
    Task<ResolveDuplicateLoginResult> execute =
        resolver->Execute(clientUserId, clientSessionKey, serverUserId, serverSessionKey);
    const ResolveDuplicateLoginResult choice = co_await execute;
    Task<bool> apply = ApplyChoice(resolver, choice, bridgeType, reported);
    outcome = co_await apply;
  } catch (const std::exception& e) {
    Debugger::LogError(std::string("VantorHelper :: ResolveDuplicateLogin : the resolver failed : ") + e.what());
    outcome = false;
    reported = ResolveDuplicateLoginResult::Error;
  }
  OnCompleteResolveDuplicateLogin().Raise(outcome, reported);
  co_return outcome;
}

Task<bool> VantorHelper::WaitUntilReadyToResolveDuplicateLogin() {
  Debugger::Log("Vantor :: WaitUntilReadyToResolveDuplicateLogin");
  std::shared_ptr<IDuplicateLoginResolver> resolver = DuplicateLoginResolver();
  if (!resolver) co_return false;
  // The tests fall on whole seconds from the start, however long the frames are.
  const double start = engine::Time::unscaledTime();
  for (int count = 0;;) {
    if (resolver->IsReadyToResolve()) {
      Debugger::Log("Vantor :: WaitUntilReadyToResolveDuplicateLogin : wait complete");
      co_return true;
    }
    Debugger::Log("Vantor :: WaitUntilReadyToResolveDuplicateLogin : wait ..");
    ++count;
    Task<void> second = engine::Delay(start + count - engine::Time::unscaledTime(), engine::DelayKind::Unscaled);
    co_await second;
    if (count >= kResolverWaitTests) {
      Debugger::Log("--------------------- Vantor :: WaitUnitlReadyToResolve : timeout !!");
      co_return false;
    }
  }
}

Task<bool> VantorHelper::DisconnectSocialLogin() {
  Debugger::Log("VantorHelper :: DisconnectSocialLogin");
  if (!IsReady()) {
    Debugger::Log("VantorHelper :: fail DisconnectSocialLogin : IsReady is false");
    co_return false;
  }
  const TYPE type = LoggedInType();
  std::shared_ptr<LoginBridge> bridge = GetLoginBridge(type);
  if (!bridge) {
    Debugger::Log("VantorHelper::DisconnectSocialLogin fail. reason : no bridge of the linked type");
    co_return false;
  }
  Debugger::Assert(!SessionKey().empty(), "VantorHelper.DisconnectSocialLogin SessionKey instance is null");
  Task<std::optional<UnlinkSocialIdResponse>> unlink = Backend::UnlinkSocialId(
      SessionKey(),
      UnlinkSocialIdParam{LoginBridge::TypeName(bridge->Type()), bridge->UniqueId(), bridge->GetAccessToken()});
  const auto reply = co_await unlink;
  if (!reply) {
    Debugger::Log("VantorHelper::DisconnectSocialLogin fail. reason : UnlinkSocialId response is null");
    co_return false;
  }
  if (reply->result != "success") {
    Debugger::Log("VantorHelper::DisconnectSocialLogin fail. reason : " + reply->reason);
    co_return false;
  }
  Debugger::Log(std::string("VantorHelper::Logout ") + LoginBridge::TypeName(type));
  bridge->Logout();
  SetLoggedInType(TYPE::NONE);
  co_return true;
}

Task<std::vector<std::string>> VantorHelper::GetFriends() {
  if (!IsSocialLoggedIn()) co_return std::vector<std::string>();
  try {
    std::shared_ptr<LoginBridge> bridge = GetLoginBridge(LoggedInType());
    if (!bridge) co_return std::vector<std::string>();
    struct Friends {
      bool ended = false;
      std::vector<std::string> ids;
    };
    auto friends = std::make_shared<Friends>();
    bridge->GetFriends([friends](const std::vector<std::string>& ids) {
      friends->ids = ids;
      friends->ended = true;
    });
    Task<bool> answered = LoginWaits::Until([friends] { return friends->ended; }, kBridgeWaitSeconds);
    co_await answered;
    co_return friends->ids;
  } catch (const std::exception& e) {
    Debugger::Log(std::string("LoginHelper::") + e.what());
  }
  co_return std::vector<std::string>();
}

void VantorHelper::ResetSocialForTesting() { R() = Registry(); }

}  // namespace account
