#pragma once
// The login client of the login service. It owns the session the other service clients
// rely on: the login state, the session key, the account's stored login info and the
// linked social type; it links the account to social accounts through the sign-in
// bridges, hands duplicate logins to the registered resolver, and deletes the account.
//
// Start-up, by engine load phase (RegisterStartup registers them):
//   subsystem registration  CheckAccountDeletion: a deleted account's device starts afresh
//   after code load         the settings follow environment changes; the user-property handler
//   before the first scene  Init: the start-up log-in runs in the background
//
//   VantorHelper::OnCompleteInit().Subscribe([](LoginResult r, LoginBridge::TYPE t) { ... });
//   engine::Task<bool> ready = VantorHelper::WaitReady();   // the sync and gift clients
//   if (co_await ready) Send(VantorHelper::SessionKey());
//
// The login info holds the account password and lives in the protected stored settings;
// the session key lives in memory only. Log lines carry user ids, never a password, a
// session key or a sign-in token. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "src/account/login/IDuplicateLoginResolver.h"
#include "src/account/login/LoginBridge.h"
#include "src/account/login/LoginState.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/ErrorReason.h"
#include "src/foundation/core/Json.h"

namespace account {

class VantorHelper {
 public:
  static constexpr const char* VANTOR_USER_ID_KEY = "vantor_user_id";
  static constexpr const char* VANTOR_FAIL_USER_ID_KEY = "vantor_fail_user_id";
  // Stored settings: the login info (protected), the linked type, the deleted flag.
  static constexpr const char* LOGIN_INFO_KEY = "VANTOR_LOGIN_INFO";
  static constexpr const char* LOGGEDIN_TYPE_KEY = "LH_LOGGEDIN_TYPE";
  static constexpr const char* ACCOUNT_DELETED_KEY = "ACCOUNT_DELETED_BY_VANTOR";
  // How long the client waits for a bridge to get ready or to answer a sign-in.
  static constexpr double kBridgeWaitSeconds = 30;
  // How many one-second tests the duplicate-login resolver gets to become ready.
  static constexpr int kResolverWaitTests = 15;

  struct LoginInfo {
    std::string userId;
    std::string password;
  };
  using Result = SvcPlatform::Diagnostics::ErrorReason;

  // ---- events (raised on the main thread) ----
  static foundation::AtomicEvent<>& OnBeforeInit();
  static foundation::AtomicEvent<LoginResult, LoginBridge::TYPE>& OnCompleteInit();
  static foundation::AtomicEvent<LoginResult, LoginBridge::TYPE>& OnCompleteSocialLogin();
  static foundation::AtomicEvent<>& OnCompleteSocialLogout();
  static foundation::AtomicEvent<>& OnSessionExpired();
  static foundation::AtomicEvent<bool, ResolveDuplicateLoginResult>& OnCompleteResolveDuplicateLogin();

  // ---- state ----
  static LoginState CurrentState();
  // Entering SessionExpired raises OnSessionExpired first, once.
  static void SetCurrentState(LoginState state);
  static const std::string& SessionKey();
  static void SetSessionKey(const std::string& key);
  // The stored login info (read once into a cache). A record an earlier install left in
  // the plain settings is moved into the protected ones on that read.
  static std::optional<LoginInfo> Info();
  // Stores and saves a value; none only empties the cache.
  static void SetInfo(const std::optional<LoginInfo>& info);
  static std::optional<std::string> UserId();
  // Connected with a session key.
  static bool IsReady();
  static LoginBridge::TYPE LoggedInType();
  static void SetLoggedInType(LoginBridge::TYPE type);
  static bool IsSocialLoggedIn();
  static bool IsInitFinished();
  static int32_t RetryInitCount();
  static std::optional<LoginInfo> ServerInfo();
  static void SetServerInfo(const std::optional<LoginInfo>& info);
  static const std::string& ServerSessionKey();
  static void SetServerSessionKey(const std::string& key);

  // ---- start-up ----
  // The three phase hooks; returns their registration ids.
  static std::vector<int> RegisterStartup();
  static void CheckAccountDeletion();
  static void AfterAssembliesLoaded();
  static void Init();
  static engine::Task<void> InitAsync();
  // True when the start-up log-in ended connected (after a duplicate login: once it is
  // resolved).
  static engine::Task<bool> WaitReady();
  // The transports of the login, sync and gift services call it on an expired session.
  static void SetSessionExpire();
  static void SetUserPropertyWhenCompleteInit(LoginResult result, LoginBridge::TYPE type);
  static engine::Task<void> ShowAccountDeletedAlert();
  static engine::Task<void> RetryInitAsync();

  // ---- bridges, resolver, social login ----
  // Throws std::invalid_argument for a second bridge of one type.
  static void AddLoginBridge(std::shared_ptr<LoginBridge> bridge);
  static std::shared_ptr<LoginBridge> GetLoginBridge(LoginBridge::TYPE type);
  static bool IsCurrentPlatformSupported(LoginBridge::TYPE type);
  static bool IsReadyToSocialLogin();
  // Taken when none is set, else only with a strictly lower executeOrder.
  static void SetDuplicateLoginResolver(std::shared_ptr<IDuplicateLoginResolver> resolver);
  static std::shared_ptr<IDuplicateLoginResolver> DuplicateLoginResolver();
  static engine::Task<LoginResult> SocialLogin(LoginBridge::TYPE type);
  static engine::Task<void> SocialLogout();
  static engine::Task<bool> ResolveDuplicateLogin(LoginBridge::TYPE bridgeType, std::string clientUserId,
                                                  std::string clientSessionKey, std::string serverUserId,
                                                  std::string serverSessionKey);
  static engine::Task<bool> WaitUntilReadyToResolveDuplicateLogin();
  static engine::Task<bool> DisconnectSocialLogin();
  static engine::Task<std::vector<std::string>> GetFriends();

  // ---- account deletion ----
  // Deletes the account on the service, a linked one after a fresh sign-in with its
  // bridge; a failure is also sent to analytics. Erases nothing on the device.
  static engine::Task<Result> DeleteUser();
  static engine::Task<Result> DeleteUserInternal(std::shared_ptr<LoginBridge> loginBridge);

  // Test isolation: the state of a fresh process, no bridges, no resolver, no subscribers.
  static void ResetForTesting();

 private:
  static void FinishInit(LoginState state, LoginResult result, LoginBridge::TYPE type);
  static void DealWithRequestError(const std::string& reason, LoginBridge::TYPE type);
  static engine::Task<void> FinishInitWithSocialLogout(std::shared_ptr<LoginBridge> bridge);
  static engine::Task<void> CheckSocialLink(LoginBridge::TYPE type);
  static void SetInitFinished(bool finished);
  static void ResetSocialForTesting();
};

NF_JSON_RECORD(VantorHelper::LoginInfo, userId, password)

}  // namespace account
