#include "src/account/signin/GoogleSignInAndroid.h"

#include "sdk/native/JavaClass.h"
#include "sdk/signin/GoogleSignInPlugin.h"
#include "src/foundation/core/Debugger.h"

namespace account {

using Plugin = sdk::signin::GoogleSignInPlugin;
static_assert(std::string_view(GoogleSignInAndroid::ClassName) == std::string_view(Plugin::ClassName));

namespace {

// One plug-in call with its own class handle, given back also when the call throws.
template <class Call>
auto OnPluginClass(Call call) {
  sdk::native::JavaClass plugin(GoogleSignInAndroid::ClassName);
  return call();
}

}  // namespace

std::string GoogleSignInAndroid::Email() { return OnPluginClass(Plugin::getEmail); }
std::string GoogleSignInAndroid::Id() { return OnPluginClass(Plugin::getId); }
std::string GoogleSignInAndroid::IdToken() { return OnPluginClass(Plugin::getIdToken); }
std::string GoogleSignInAndroid::ServerAuthCode() { return OnPluginClass(Plugin::getServerAuthCode); }
std::string GoogleSignInAndroid::DisplayName() { return OnPluginClass(Plugin::getDisplayName); }
void GoogleSignInAndroid::SignIn() { OnPluginClass(Plugin::signIn); }
void GoogleSignInAndroid::SignOut() { OnPluginClass(Plugin::signOut); }
void GoogleSignInAndroid::SetDebugMode(bool isEnable) {
  OnPluginClass([isEnable] { Plugin::setDebugMode(isEnable); });
}

void GoogleSignInMock::SignIn() { SvcPlatform::Diagnostics::Debugger::Log("GoogleSignInMock::SignIn (print log only)"); }
void GoogleSignInMock::SignOut() { SvcPlatform::Diagnostics::Debugger::Log("GoogleSignInMock::SignOut (print log only)"); }
void GoogleSignInMock::SetDebugMode(bool) {
  SvcPlatform::Diagnostics::Debugger::Log("GoogleSignInMock::SetDebugMode (print log only)");
}

}  // namespace account
