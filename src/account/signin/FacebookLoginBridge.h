#pragma once
// The login client's bridge to a Facebook account, over the social SDK. It keeps the
// signed-in user's id (the social id), the access token (what the login service checks
// before it trusts that id) and the picture URL in a record in the protected stored
// settings; a stored record counts as signed in.
//
// A Facebook sign-in leaves the app and comes back. When the app resumes while a sign-in
// waits, a watch looks for the SDK's result at the resume and after one and two seconds,
// and fails the sign-in three seconds after the resume; a later result is only logged.
//
//   auto bridge = std::make_shared<FacebookLoginBridge>();
//   platform::ApplicationEventHelper::AddListener(bridge);
//   VantorHelper::AddLoginBridge(bridge);
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "sdk/social/SocialSdk.h"
#include "src/account/login/LoginBridge.h"
#include "src/foundation/core/Json.h"
#include "src/platform/IApplicationEventListener.h"

namespace account {

class FacebookLoginBridge final : public LoginBridge, public platform::IApplicationEventListener {
 public:
  static constexpr const char* kInfoKey = "FB_LB_INFO";
  static constexpr int kResumeWaitSeconds = 3;

  struct LoginInfo {
    std::string token;
    std::string userId;
    std::string picture;  // empty when the reply carried none
  };

  explicit FacebookLoginBridge(sdk::social::SocialSdk& sdk = sdk::social::SocialSdk::Shared());

  std::optional<LoginInfo> Info() const;
  void SetInfo(const std::optional<LoginInfo>& info);

  std::string BridgeName() const override { return bridgeName; }
  void SetBridgeName(const std::string& name) override { bridgeName = name; }
  bool IsReady() const override;
  bool IsCurrentPlatformSupported() const override { return true; }
  TYPE Type() const override { return TYPE::FACEBOOK; }
  std::string UniqueId() const override;
  void Login(LoginCallback callback) override;
  void LoginFresh(LoginCallback callback) override;
  void Logout() override;
  void Reset() override;
  void GetFriends(FriendsCallback callback) override;
  std::string GetAccessToken() const override;

  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override {}

  bool isProcessingLogin() const { return isProcessingLogin_; }

 private:
  void StartLogin(LoginCallback callback, bool fresh);
  void FacebookLoginCallback(const std::optional<sdk::social::LoginResult>& result);
  void OnCompleteWithResult(bool result);
  static engine::Routine WaitAndHandleLoginResult(std::weak_ptr<const int> alive, FacebookLoginBridge* self);
  // What the SDK's answers and the resume watch hold: expired once the bridge is gone.
  std::weak_ptr<const int> Alive() const { return alive_; }

  sdk::social::SocialSdk& sdk_;
  mutable std::optional<LoginInfo> info;
  bool isProcessingLogin_ = false;
  bool isCompleteFacebookLoginCallback = true;
  LoginCallback OnCompleteLogin;
  std::string bridgeName = "FACEBOOK";
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

NF_JSON_RECORD(FacebookLoginBridge::LoginInfo, token, userId, picture)

}  // namespace account
