#include "src/account/login/LoginState.h"

namespace account {

const char* LoginStateName(LoginState state) {
  switch (state) {
    case LoginState::Connected: return "Connected";
    case LoginState::DuplicateLogin: return "DuplicateLogin";
    case LoginState::Disconnected: return "Disconnected";
    case LoginState::TryConnect: return "TryConnect";
    case LoginState::SessionExpired: return "SessionExpired";
  }
  return "?";
}

const char* LoginResultName(LoginResult result) {
  switch (result) {
    case LoginResult::Success: return "Success";
    case LoginResult::SuccessWithResolveDuplicateLogin: return "SuccessWithResolveDuplicateLogin";
    case LoginResult::NotSupportedSocial: return "NotSupportedSocial";
    case LoginResult::NativeLoginFail: return "NativeLoginFail";
    case LoginResult::SvcLoginFail: return "SvcLoginFail";
  }
  return "?";
}

}  // namespace account
