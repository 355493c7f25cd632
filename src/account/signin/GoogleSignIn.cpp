#include "src/account/signin/GoogleSignIn.h"

#include "engine/core/Object.h"
#include "src/account/signin/GoogleSignInAndroid.h"
#include "src/foundation/core/Debugger.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

void GoogleSignIn::Awake() {
  Handle("OnSignInSuccessed", &GoogleSignIn::OnSignInSuccessed);
  Handle("OnSignInFailed", &GoogleSignIn::OnSignInFailed);
  Handle("OnSignInUserCancel", &GoogleSignIn::OnSignInUserCancel);
  PersistentSingleton::Awake();
  // The type's set-up ran for an earlier wrapper; this one still needs its plug-in.
  if (!_interface) _interface = gameObject()->AddComponent<GoogleSignInAndroid>();
}

void GoogleSignIn::OnInitialize() {
  Debugger::Log("GoogleSignIn::OnInitialize");
  _interface = gameObject()->AddComponent<GoogleSignInAndroid>();
}

void GoogleSignIn::SignIn(SignInCallback callback) {
  Debugger::Log("GoogleSignIn::SignIn");
  engine::StartRoutine(this, CoSignIn(std::move(callback)));
}

engine::Routine GoogleSignIn::CoSignIn(SignInCallback callback) {
  Debugger::Log("GoogleSignIn::CoSignIn");
  _interface->SignIn();
  isConnecting_ = true;
  while (isConnecting_) co_await engine::NextFrame{};
  const Result result = GetResult();
  if (callback) callback(result);
}

GoogleSignIn::Result GoogleSignIn::GetResult() const {
  Debugger::Log("GoogleSignIn::GetResult");
  if (!error_) {
    Debugger::Log("GoogleSignIn::GetResult::Success");
    return {Result::STATE::SUCCEED, ""};
  }
  if (*error_ == kUserCancel) {
    Debugger::Log("GoogleSignIn::GetResult::CANCEL");
    return {Result::STATE::CANCEL, kUserCancel};
  }
  Debugger::Log("GoogleSignIn::GetResult::FAILED : " + *error_);
  return {Result::STATE::FAILED, *error_};
}

void GoogleSignIn::SignOut() {
  Debugger::Log("GoogleSignIn::SignOut");
  _interface->SignOut();
}

void GoogleSignIn::SetDebugMode(bool isEnable) {
  Debugger::Log("GoogleSignIn::SetDebugMode");
  _interface->SetDebugMode(isEnable);
}

std::string GoogleSignIn::Email() { return _interface->Email(); }
std::string GoogleSignIn::Id() { return _interface->Id(); }
std::string GoogleSignIn::IdToken() { return _interface->IdToken(); }
std::string GoogleSignIn::ServerAuthCode() { return _interface->ServerAuthCode(); }
std::string GoogleSignIn::DisplayName() { return _interface->DisplayName(); }

void GoogleSignIn::OnSignInSuccessed() {
  Debugger::Log("GoogleSignIn::OnSignInSuccessed");
  error_.reset();
  isConnecting_ = false;
}

void GoogleSignIn::OnSignInFailed(std::string message) {
  Debugger::Log("GoogleSignIn::OnSignInFailed");
  error_ = std::move(message);
  isConnecting_ = false;
}

void GoogleSignIn::OnSignInUserCancel() {
  Debugger::Log("GoogleSignIn::OnSignInUserCancel");
  isConnecting_ = false;
  error_ = kUserCancel;
}

}  // namespace account
