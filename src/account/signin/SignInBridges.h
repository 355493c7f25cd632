#pragma once
// The composition root's registration of the two sign-in bridges with the login client
// (the Facebook one also hears the app's pause and resume). A type that already has a
// bridge keeps it, so registering twice in one process is harmless. It also points the
// sign-in SDKs at the sign-in provider named by the setting "SignInProviderUrl"
// ("svcmodule.configuration").
namespace account {

class SignInBridges {
 public:
  static constexpr const char* kProviderUrlKey = "SignInProviderUrl";
  static void Register();
};

}  // namespace account
