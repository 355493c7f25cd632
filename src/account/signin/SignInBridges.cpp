#include "src/account/signin/SignInBridges.h"

#include <memory>

#include "src/account/login/VantorHelper.h"
#include "src/account/signin/FacebookLoginBridge.h"
#include "sdk/signin/SignInProvider.h"
#include "src/account/signin/GoogleLoginBridge.h"
#include "src/foundation/core/Configuration.h"
#include "src/platform/ApplicationEventHelper.h"

namespace account {

void SignInBridges::Register() {
  // The bridges' SDKs get their sign-in tokens from the provider's server; without the
  // setting a sign-in fails as without network.
  sdk::signin::SignInProvider::SetAddress(
      SvcModule::ConfigurationSystem::Configuration::Get(kProviderUrlKey, ""));
  if (!VantorHelper::GetLoginBridge(LoginBridge::TYPE::FACEBOOK)) {
    auto facebook = std::make_shared<FacebookLoginBridge>();
    platform::ApplicationEventHelper::AddListener(facebook);
    VantorHelper::AddLoginBridge(facebook);
  }
  if (!VantorHelper::GetLoginBridge(LoginBridge::TYPE::GOOGLE))
    VantorHelper::AddLoginBridge(std::make_shared<GoogleLoginBridge>());
}

}  // namespace account
