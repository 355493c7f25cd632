// The login client's state, stored settings and start-up log-in.
#include "src/account/login/VantorHelper.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/app/LoadPhases.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "src/account/login/Backend.h"
#include "src/account/login/HelpDeskMetaData.h"
#include "src/account/login/LoginWaits.h"
#include "src/account/login/VantorConfig.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/Platform.h"

namespace account {
namespace {

using engine::Task;
using SvcPlatform::Diagnostics::Debugger;
using TYPE = LoginBridge::TYPE;

constexpr const char* kVantorIdProperty = "VantorId";

struct State {
  LoginState currentState = LoginState::TryConnect;
  std::string sessionKey;
  bool isInitFinished = false;
  int32_t retryInitCount = 0;
  std::optional<VantorHelper::LoginInfo> info;
  std::optional<VantorHelper::LoginInfo> serverInfo;
  std::string serverSessionKey;
  int onCompleteInitSubscription = 0;
  int onCompleteSocialLoginSubscription = 0;
};

State& S() {
  static State state;
  return state;
}

std::optional<VantorHelper::LoginInfo> DecodeInfo(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    return foundation::SimpleJsonConverter::Deserialize<VantorHelper::LoginInfo>(text);
  } catch (const std::exception&) {
    // The text holds a password: only the fact is logged.
    Debugger::Error("VantorHelper :: the stored login info cannot be read; it is ignored");
    return std::nullopt;
  }
}

// The protected record; else a record an earlier install left in the clear, which moves
// into the protected settings and leaves the plain ones.
std::optional<VantorHelper::LoginInfo> ReadStoredInfo() {
  const char* key = VantorHelper::LOGIN_INFO_KEY;
  if (engine::ProtectedPrefs::HasKey(key)) return DecodeInfo(engine::ProtectedPrefs::GetString(key));
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  auto info = DecodeInfo(engine::Prefs::GetString(key, ""));
  if (info) engine::ProtectedPrefs::SetString(key, foundation::SimpleJsonConverter::Serialize(*info));
  engine::Prefs::DeleteKey(key);
  engine::Prefs::Save();
  Debugger::Log("VantorHelper :: the login info of an earlier install left the plain stored settings");
  return info;
}

}  // namespace

// ---- events ----

foundation::AtomicEvent<>& VantorHelper::OnBeforeInit() {
  static foundation::AtomicEvent<> event;
  return event;
}
foundation::AtomicEvent<LoginResult, TYPE>& VantorHelper::OnCompleteInit() {
  static foundation::AtomicEvent<LoginResult, TYPE> event;
  return event;
}
foundation::AtomicEvent<LoginResult, TYPE>& VantorHelper::OnCompleteSocialLogin() {
  static foundation::AtomicEvent<LoginResult, TYPE> event;
  return event;
}
foundation::AtomicEvent<>& VantorHelper::OnCompleteSocialLogout() {
  static foundation::AtomicEvent<> event;
  return event;
}
foundation::AtomicEvent<>& VantorHelper::OnSessionExpired() {
  static foundation::AtomicEvent<> event;
  return event;
}
foundation::AtomicEvent<bool, ResolveDuplicateLoginResult>& VantorHelper::OnCompleteResolveDuplicateLogin() {
  static foundation::AtomicEvent<bool, ResolveDuplicateLoginResult> event;
  return event;
}

// ---- state ----

LoginState VantorHelper::CurrentState() { return S().currentState; }

void VantorHelper::SetCurrentState(LoginState state) {
  if (state == LoginState::SessionExpired && S().currentState != LoginState::SessionExpired) OnSessionExpired().Raise();
  S().currentState = state;
}

const std::string& VantorHelper::SessionKey() { return S().sessionKey; }
void VantorHelper::SetSessionKey(const std::string& key) { S().sessionKey = key; }

std::optional<VantorHelper::LoginInfo> VantorHelper::Info() {
  if (!S().info) S().info = ReadStoredInfo();
  return S().info;
}

void VantorHelper::SetInfo(const std::optional<LoginInfo>& info) {
  S().info = info;
  if (!info) return;
  engine::ProtectedPrefs::SetString(LOGIN_INFO_KEY, foundation::SimpleJsonConverter::Serialize(*info));
  engine::Prefs::DeleteKey(LOGIN_INFO_KEY);  // never also in the clear
  engine::Prefs::Save();
}

std::optional<std::string> VantorHelper::UserId() {
  auto info = Info();
  return info ? std::optional<std::string>(info->userId) : std::nullopt;
}

bool VantorHelper::IsReady() {
  if (S().currentState != LoginState::Connected) {
    Debugger::Verbose(std::string("VantorHelper :: IsReady is false : because CurrentState : ") +
                      LoginStateName(S().currentState));
    return false;
  }
  if (S().sessionKey.empty()) {
    Debugger::Verbose("VantorHelper :: IsReady is false : because SessionKey is nullor empty");
    return false;
  }
  return true;
}

TYPE VantorHelper::LoggedInType() { return static_cast<TYPE>(engine::Prefs::GetInt(LOGGEDIN_TYPE_KEY, 0)); }

void VantorHelper::SetLoggedInType(TYPE type) {
  Debugger::Log(std::string("------------------- VantorHelper :: set LoggedInType : ") + LoginBridge::TypeName(type));
  engine::Prefs::SetInt(LOGGEDIN_TYPE_KEY, static_cast<int32_t>(type));
  engine::Prefs::Save();
}

bool VantorHelper::IsSocialLoggedIn() { return LoggedInType() != TYPE::NONE; }
bool VantorHelper::IsInitFinished() { return S().isInitFinished; }
void VantorHelper::SetInitFinished(bool finished) { S().isInitFinished = finished; }
int32_t VantorHelper::RetryInitCount() { return S().retryInitCount; }
std::optional<VantorHelper::LoginInfo> VantorHelper::ServerInfo() { return S().serverInfo; }
void VantorHelper::SetServerInfo(const std::optional<LoginInfo>& info) { S().serverInfo = info; }
const std::string& VantorHelper::ServerSessionKey() { return S().serverSessionKey; }
void VantorHelper::SetServerSessionKey(const std::string& key) { S().serverSessionKey = key; }

// ---- start-up ----

std::vector<int> VantorHelper::RegisterStartup() {
  using engine::LoadPhase;
  using engine::LoadPhases;
  return {LoadPhases::Register(LoadPhase::SubsystemRegistration, [] { CheckAccountDeletion(); }),
          LoadPhases::Register(LoadPhase::AfterAssembliesLoaded, [] { VantorConfig::AfterAssembliesLoaded(); }),
          LoadPhases::Register(LoadPhase::AfterAssembliesLoaded, [] { AfterAssembliesLoaded(); }),
          LoadPhases::Register(LoadPhase::BeforeSceneLoad, [] { Init(); })};
}

void VantorHelper::CheckAccountDeletion() {
  if (engine::Prefs::GetInt(ACCOUNT_DELETED_KEY, 0) == 0) return;
  Debugger::Log("VantorHelper :: CheckAccountDeletion : the account was deleted; every stored setting is erased");
  engine::Prefs::DeleteAll();  // the protected ones (the login info) with them
  engine::Prefs::Save();
  S().info.reset();
}

void VantorHelper::AfterAssembliesLoaded() {
  State& s = S();
  OnCompleteInit().Unsubscribe(s.onCompleteInitSubscription);
  OnCompleteSocialLogin().Unsubscribe(s.onCompleteSocialLoginSubscription);
  s.onCompleteInitSubscription = OnCompleteInit().Subscribe(SetUserPropertyWhenCompleteInit);
  s.onCompleteSocialLoginSubscription = OnCompleteSocialLogin().Subscribe(SetUserPropertyWhenCompleteInit);
}

void VantorHelper::Init() { InitAsync().Forget(); }

void VantorHelper::FinishInit(LoginState state, LoginResult result, TYPE type) {
  SetCurrentState(state);
  SetInitFinished(true);
  OnCompleteInit().Raise(result, type);
}

void VantorHelper::DealWithRequestError(const std::string& reason, TYPE type) {
  Debugger::Log(std::string("Vantor Init Fail. type : ") + LoginBridge::TypeName(type) + " / reason : " + reason);
  Debugger::Assert(!reason.empty(), "VantorHelper.InitAsync :: DealWithRequestError reason instance is null or empty");
  FinishInit(LoginState::Disconnected, LoginResult::SvcLoginFail, type);
}

Task<void> VantorHelper::InitAsync() {
  OnBeforeInit().Raise();
  const TYPE t = LoggedInType();
  SetCurrentState(LoginState::TryConnect);

  if (const auto info = Info()) {
    Debugger::Log("try Login by local userId : " + info->userId);
    analytics::AnalyticsHelper::SetUserProperty(kVantorIdProperty, info->userId);
    Task<std::optional<LoginResponse>> login = Backend::Login(LoginParam{info->userId, info->password});
    const auto reply = co_await login;
    if (!reply) {
      DealWithRequestError("Login fail. Backend.Login response is null", t);
      co_return;
    }
    if (reply->result == "deleted") {
      // The log-in never finishes: the app quits, and the next start erases everything.
      engine::Prefs::SetInt(ACCOUNT_DELETED_KEY, 1);
      engine::Prefs::Save();
      Task<void> alert = ShowAccountDeletedAlert();
      co_await alert;
      engine::Application::Quit();
      co_return;
    }
    if (reply->result != "success") {
      DealWithRequestError("Login fail. " + reply->reason, t);
      co_return;
    }
    SetSessionKey(reply->session);
    if (SessionKey().empty()) {
      Debugger::Log("Login fail. empty SessionKey");
      FinishInit(LoginState::Disconnected, LoginResult::SvcLoginFail, t);
      co_return;
    }
    if (t == TYPE::NONE) {
      Debugger::Log("Login Success !!");
      FinishInit(LoginState::Connected, LoginResult::Success, t);
      co_return;
    }
    Task<void> check = CheckSocialLink(t);
    co_await check;
    co_return;
  }

  Debugger::Log("First Login. try CreateId");
  Task<std::optional<CreateIdResponse>> create = Backend::CreateId();
  const auto created = co_await create;
  if (!created) {
    DealWithRequestError("CreateId fail. Backend.CreateId response is null", t);
    co_return;
  }
  if (created->result != "success") {
    DealWithRequestError("CreateId fail. " + created->reason, t);
    co_return;
  }
  // Stored credentials that cannot log in would fail every later start.
  if (created->userId.empty() || created->password.empty()) {
    DealWithRequestError("CreateId fail. the reply lacks the account's credentials", t);
    co_return;
  }
  SetInfo(LoginInfo{created->userId, created->password});
  SetSessionKey(created->session);
  Debugger::Log("Success CreateId : " + created->userId);
  analytics::AnalyticsHelper::SetUserProperty(kVantorIdProperty, created->userId);
  if (t != TYPE::NONE) {
    Debugger::Log("you are old login-base user. will logout");
    Task<void> logout = SocialLogout();
    co_await logout;
  }
  FinishInit(LoginState::Connected, LoginResult::Success, t);
}

// The device logged in with its account and a social type is stored: the link is
// confirmed with the service, or dropped on the device, or a duplicate login resolved.
Task<void> VantorHelper::CheckSocialLink(TYPE t) {
  Debugger::Log(std::string("already social login (") + LoginBridge::TypeName(t) +
                "). but need check conflict. try GetSocialId");
  std::shared_ptr<LoginBridge> bridge = GetLoginBridge(t);
  if (!bridge) {
    Debugger::Log(std::string("VantorHelper :: InitAsync : no bridge is registered for ") + LoginBridge::TypeName(t) +
                  "; the link cannot be confirmed");
    Task<void> drop = FinishInitWithSocialLogout(nullptr);
    co_await drop;
    co_return;
  }
  GetSocialIdParam param{LoginBridge::TypeName(bridge->Type()), bridge->UniqueId(), bridge->GetAccessToken()};
  Task<std::optional<GetSocialIdResponse>> lookUp = Backend::GetSocialId(SessionKey(), param);
  const auto found = co_await lookUp;
  if (!found || found->result != "success") {
    Task<void> drop = FinishInitWithSocialLogout(bridge);
    co_await drop;
    co_return;
  }
  const std::string localUserId = UserId().value_or("");
  if (found->userId == localUserId) {
    FinishInit(LoginState::Connected, LoginResult::Success, t);
    co_return;
  }
  Debugger::Log("Conflict !! (Duplicate Login)");
  Debugger::Log("local userId : " + localUserId + " / server userId : " + found->userId);
  Debugger::Log("try Login by server userId");
  Task<std::optional<LoginResponse>> serverLogin = Backend::Login(LoginParam{found->userId, found->password});
  const auto server = co_await serverLogin;
  if (!server || server->result != "success") {
    Task<void> drop = FinishInitWithSocialLogout(bridge);
    co_await drop;
    co_return;
  }
  SetServerInfo(LoginInfo{found->userId, found->password});
  SetServerSessionKey(server->session);
  Debugger::Log("get server userId's info. try resolve conflict");
  SetCurrentState(LoginState::DuplicateLogin);
  Task<bool> resolve = ResolveDuplicateLogin(LoggedInType(), localUserId, SessionKey(), found->userId, ServerSessionKey());
  const bool resolved = co_await resolve;
  if (!resolved) {
    Task<void> drop = FinishInitWithSocialLogout(bridge);
    co_await drop;
    co_return;
  }
  FinishInit(LoginState::Connected, LoginResult::SuccessWithResolveDuplicateLogin, t);
}

// Keeps the account the device logged in with and drops the social link on the device.
Task<void> VantorHelper::FinishInitWithSocialLogout(std::shared_ptr<LoginBridge> bridge) {
  Debugger::Log("VantorHelper :: InitAsync :: FinishInitWithSocialLogout");
  if (bridge) {
    Task<bool> ready = LoginWaits::Until([bridge] { return bridge->IsReady(); }, kBridgeWaitSeconds);
    if (co_await ready) bridge->Logout();
    else Debugger::Log("VantorHelper :: FinishInitWithSocialLogout : the bridge did not get ready; not signed out");
  }
  SetLoggedInType(TYPE::NONE);
  FinishInit(LoginState::Connected, LoginResult::Success, LoggedInType());
}

Task<bool> VantorHelper::WaitReady() {
  Task<bool> finished = LoginWaits::Until([] { return IsInitFinished(); }, -1);
  co_await finished;
  if (CurrentState() == LoginState::DuplicateLogin) {
    Debugger::Log("VantorHelper :: more wait WaitReady because DuplicateLogin");
    Task<bool> connected = LoginWaits::Until([] { return CurrentState() == LoginState::Connected; }, -1);
    co_await connected;
  }
  if (CurrentState() == LoginState::Connected) {
    Debugger::Log("VantorHelper :: success end WaitReady : CurrentState == Connected");
    co_return true;
  }
  Debugger::Log(std::string("VantorHelper :: fail end WaitReady : CurrentState == ") + LoginStateName(CurrentState()));
  co_return false;
}

void VantorHelper::SetSessionExpire() {
  Debugger::Log("--------------------------------- call SetSessionExpire !!");
  SetCurrentState(LoginState::SessionExpired);
}

void VantorHelper::SetUserPropertyWhenCompleteInit(LoginResult result, TYPE type) {
  const auto userId = UserId();
  if (result == LoginResult::Success || result == LoginResult::SuccessWithResolveDuplicateLogin) {
    if (!userId) {
      Debugger::Log("VantorHelper :: could not set userId to user property. because userId is null");
      return;
    }
    platform::FirebaseInitializer::SetUserPropertyWithInitSafety(VANTOR_USER_ID_KEY, *userId);
    HelpDeskMetaData::SetCustomMetaData(VANTOR_USER_ID_KEY, *userId);
    return;
  }
  Debugger::Log(std::string("VantorHelper :: could not set userId to user property. because login result : ") +
                LoginResultName(result) + " / bridge : " + LoginBridge::TypeName(type));
  if (!userId) return;
  Debugger::Log("$VantorHelper :: but have a UserId");
  HelpDeskMetaData::SetCustomMetaData(VANTOR_FAIL_USER_ID_KEY, *userId);
}

Task<void> VantorHelper::ShowAccountDeletedAlert() {
  engine::CompletionSource<void> tapped;
  platform::Platform::SystemAlert(
      "Account Deleted",
      "Your account has been deleted.\nThis game will be automatically closed after tapping the 'Quit Game' "
      "button.\n\nWhen you open the app again, it will be started from to the tutorial.",
      "Quit Game", "", [tapped](bool) mutable { tapped.TrySetResult(); });
  Task<void> answer = tapped.task();
  co_await answer;
}

Task<void> VantorHelper::RetryInitAsync() {
  ++S().retryInitCount;
  Task<void> pause = engine::Delay(10);
  co_await pause;
  Task<void> init = InitAsync();
  co_await init;
}

void VantorHelper::ResetForTesting() {
  S() = State();
  OnBeforeInit().Clear();
  OnCompleteInit().Clear();
  OnCompleteSocialLogin().Clear();
  OnCompleteSocialLogout().Clear();
  OnSessionExpired().Clear();
  OnCompleteResolveDuplicateLogin().Clear();
  ResetSocialForTesting();
}

}  // namespace account
