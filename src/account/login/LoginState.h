#pragma once
// The login client's state and the outcome of a log-in.
namespace account {

enum class LoginState {
  Connected = 0,       // logged in; with a session key the client is ready
  DuplicateLogin = 1,  // a duplicate login is being resolved
  Disconnected = 2,    // the start-up log-in failed
  TryConnect = 3,      // initial state; the start-up log-in is running
  SessionExpired = 4,  // a service said that the session key is no longer valid
};

enum class LoginResult {
  Success = 0,
  SuccessWithResolveDuplicateLogin = 1,
  NotSupportedSocial = 2,  // no bridge is registered for the social type
  NativeLoginFail = 3,     // the social sign-in itself failed
  SvcLoginFail = 4,        // the login service failed or refused
};

const char* LoginStateName(LoginState state);
const char* LoginResultName(LoginResult result);

}  // namespace account
