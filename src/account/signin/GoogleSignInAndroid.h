#pragma once
// The sign-in wrapper's plug-in interface on Android: each operation is one static call of
// the plug-in class through the Java bridge, on a class handle of its own that is released
// before a failing call's exception reaches the caller.
#include "src/account/signin/GoogleSignIn.h"

namespace account {

class GoogleSignInAndroid final : public GoogleSignIn::Interface {
 public:
  static constexpr const char* ClassName = "com.svcplatform.GoogleSignIn.GoogleSignInPlugin";

  std::string Email() override;
  std::string Id() override;
  std::string IdToken() override;
  std::string ServerAuthCode() override;
  std::string DisplayName() override;
  void SignIn() override;
  void SignOut() override;
  void SetDebugMode(bool isEnable) override;
};

// The interface with no plug-in behind it: empty answers, log lines only.
class GoogleSignInMock final : public GoogleSignIn::Interface {
 public:
  std::string Email() override { return ""; }
  std::string Id() override { return ""; }
  std::string IdToken() override { return ""; }
  std::string ServerAuthCode() override { return ""; }
  std::string DisplayName() override { return ""; }
  void SignIn() override;
  void SignOut() override;
  void SetDebugMode(bool isEnable) override;
};

}  // namespace account
