#include "src/account/signin/GoogleLoginBridge.h"

#include "src/account/signin/GoogleSignIn.h"
#include "src/account/signin/SignInRecordStore.h"
#include "src/foundation/core/Debugger.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

std::optional<GoogleLoginBridge::LoginInfo> GoogleLoginBridge::Info() const {
  if (!info) info = SignInRecordStore::Read<LoginInfo>(kInfoKey);
  return info;
}

void GoogleLoginBridge::SetInfo(const std::optional<LoginInfo>& value) {
  info = value;
  if (value) SignInRecordStore::Write(kInfoKey, *value);
}

bool GoogleLoginBridge::IsCurrentPlatformSupported() const {
  GoogleSignIn* wrapper = GoogleSignIn::Instance();
  return wrapper && wrapper->IsCurrentPlatformSupported();
}

std::string GoogleLoginBridge::UniqueId() const {
  auto record = Info();
  if (!record) {
    Debugger::Log("GoogleLoginBridge's Info is null !!");
    return "";
  }
  return record->id;
}

std::string GoogleLoginBridge::GetAccessToken() const {
  auto record = Info();
  return record ? record->idToken : "";
}

void GoogleLoginBridge::Login(LoginCallback callback) { StartLogin(std::move(callback), false); }

// Account deletion proves the player can sign in now: the stored record does not count,
// and a cancelled or failed sign-in leaves it as it was.
void GoogleLoginBridge::LoginFresh(LoginCallback callback) { StartLogin(std::move(callback), true); }

void GoogleLoginBridge::StartLogin(LoginCallback callback, bool fresh) {
  GoogleSignIn* wrapper = GoogleSignIn::Instance();
  if (!wrapper) {
    Debugger::Error("GoogleLoginBridge :: no sign-in wrapper");
    if (callback) callback(false);
    return;
  }
  wrapper->SetDebugMode(true);
  Debugger::Assert(callback != nullptr, "callback is null");
  if (!fresh && Info()) {
    if (callback) callback(true);
    return;
  }
  wrapper->SignIn([this, alive = std::weak_ptr<const int>(alive_), callback](const GoogleSignIn::Result& result) {
    if (alive.expired()) return;  // the bridge is gone
    if (result.state != GoogleSignIn::Result::STATE::SUCCEED) {
      if (callback) callback(false);
      return;
    }
    GoogleSignIn* w = GoogleSignIn::Instance();
    if (!w) {
      if (callback) callback(false);
      return;
    }
    LoginInfo record;
    record.email = w->Email();
    record.id = w->Id();
    record.idToken = w->IdToken();
    record.serverAuthCode = w->ServerAuthCode();
    record.displayName = w->DisplayName();
    // The e-mail is the player's private data and stays out of the log, like the tokens.
    Debugger::Log("GoogleSignIn::Login::id " + record.id);
    Debugger::Log("GoogleSignIn::Login::displayName " + record.displayName);
    SetInfo(record);
    if (callback) callback(true);
  });
}

void GoogleLoginBridge::Logout() {
  Debugger::Log("GoogleLoginBridge :: Logout !!");
  Reset();
  if (GoogleSignIn* wrapper = GoogleSignIn::Instance()) wrapper->SignOut();
}

void GoogleLoginBridge::Reset() {
  Debugger::Log("GoogleLoginBridge :: Reset");
  info.reset();
  if (SignInRecordStore::Has(kInfoKey)) {
    Debugger::Log("Remove GoogleLoginBridge Info");
    SignInRecordStore::Delete(kInfoKey);
  }
}

}  // namespace account
