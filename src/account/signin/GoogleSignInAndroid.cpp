#include "src/account/signin/GoogleSignInAndroid.h"

#include "sdk/signin/GoogleSignInPlugin.h"
#include "src/foundation/core/Debugger.h"

namespace account {

using Plugin = sdk::signin::GoogleSignInPlugin;
static_assert(std::string_view(GoogleSignInAndroid::ClassName) == std::string_view(Plugin::ClassName));

std::string GoogleSignInAndroid::Email() { return Plugin::getEmail(); }
std::string GoogleSignInAndroid::Id() { return Plugin::getId(); }
std::string GoogleSignInAndroid::IdToken() { return Plugin::getIdToken(); }
std::string GoogleSignInAndroid::ServerAuthCode() { return Plugin::getServerAuthCode(); }
std::string GoogleSignInAndroid::DisplayName() { return Plugin::getDisplayName(); }
void GoogleSignInAndroid::SignIn() { Plugin::signIn(); }
void GoogleSignInAndroid::SignOut() { Plugin::signOut(); }
void GoogleSignInAndroid::SetDebugMode(bool isEnable) { Plugin::setDebugMode(isEnable); }

void GoogleSignInMock::SignIn() { SvcPlatform::Diagnostics::Debugger::Log("GoogleSignInMock::SignIn (print log only)"); }
void GoogleSignInMock::SignOut() { SvcPlatform::Diagnostics::Debugger::Log("GoogleSignInMock::SignOut (print log only)"); }
void GoogleSignInMock::SetDebugMode(bool) {
  SvcPlatform::Diagnostics::Debugger::Log("GoogleSignInMock::SetDebugMode (print log only)");
}

}  // namespace account
