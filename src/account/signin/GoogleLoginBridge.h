#pragma once
// The login client's bridge to a Google account, through the sign-in wrapper. A sign-in's
// account data (e-mail, id, id token, server auth code, display name) are kept in a record
// in the protected stored settings; a stored record counts as signed in. The id is the
// social id, the id token what the login service checks before it trusts it.
#include <memory>
#include <optional>
#include <string>

#include "src/account/login/LoginBridge.h"
#include "src/foundation/core/Json.h"

namespace account {

class GoogleLoginBridge final : public LoginBridge {
 public:
  static constexpr const char* kInfoKey = "GO_LB_INFO";

  struct LoginInfo {
    std::string email;
    std::string id;
    std::string idToken;
    std::string serverAuthCode;
    std::string displayName;
  };

  std::optional<LoginInfo> Info() const;
  void SetInfo(const std::optional<LoginInfo>& info);

  std::string BridgeName() const override { return bridgeName; }
  void SetBridgeName(const std::string& name) override { bridgeName = name; }
  bool IsReady() const override { return true; }
  bool IsCurrentPlatformSupported() const override;
  TYPE Type() const override { return TYPE::GOOGLE; }
  std::string UniqueId() const override;
  void Login(LoginCallback callback) override;
  void LoginFresh(LoginCallback callback) override;
  void Logout() override;
  void Reset() override;
  std::string GetAccessToken() const override;

 private:
  void StartLogin(LoginCallback callback, bool fresh);

  mutable std::optional<LoginInfo> info;
  std::string bridgeName = "GOOGLE";
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);  // watched by pending sign-ins
};

NF_JSON_RECORD(GoogleLoginBridge::LoginInfo, email, id, idToken, serverAuthCode, displayName)

}  // namespace account
