#pragma once
// Stand-in for the maker's Android sign-in plug-in class
// ("com.svcplatform.GoogleSignIn.GoogleSignInPlugin"), reached through the Java bridge:
// its static methods, named as on the Java side, are recorded by sdk::native::Bridge,
// which can also make one throw. signIn opens the account picker; its answer arrives
// later as one of three messages sent by name to the engine object "GoogleSignIn" on the
// main thread: "OnSignInSuccessed", "OnSignInFailed" (with the error text) or
// "OnSignInUserCancel". The picker is answered as the test scripts it (PushAnswer), by
// default with the first local test account. The id token is the sign-in provider's token
// for the picked account (SignInProvider); without the provider the sign-in fails with
// kNetworkError, as on a device without network. The id token and the server auth code
// are credentials and never reach the console.
#include <string>
#include <vector>

namespace sdk::signin {

struct GoogleAccount {
  std::string id;
  std::string email;
  std::string displayName;
};

struct GoogleSignInAnswer {
  enum class Kind { Success, Failed, UserCancel, Never };
  Kind kind = Kind::Success;
  std::string accountId;  // Success: empty is the first test account
  std::string error;      // Failed: the message text, empty included

  static GoogleSignInAnswer As(std::string id) { return {Kind::Success, std::move(id), {}}; }
  static GoogleSignInAnswer Failure(std::string error) { return {Kind::Failed, {}, std::move(error)}; }
  static GoogleSignInAnswer Cancel() { return {Kind::UserCancel, {}, {}}; }
  static GoogleSignInAnswer Silent() { return {Kind::Never, {}, {}}; }
};

class GoogleSignInPlugin {
 public:
  static constexpr const char* ClassName = "com.svcplatform.GoogleSignIn.GoogleSignInPlugin";
  static constexpr const char* kReceiver = "GoogleSignIn";
  // The plug-in's failure text when Google's server cannot be reached.
  static constexpr const char* kNetworkError = "7: NETWORK_ERROR";

  // ---- plug-in calls (each goes through the Bridge) ----
  static std::string getEmail();
  static std::string getId();
  static std::string getIdToken();
  static std::string getServerAuthCode();
  static std::string getDisplayName();
  static void signIn();
  static void signOut();
  static void setDebugMode(bool isEnable);

  // ---- test hooks ----
  static const std::vector<GoogleAccount>& TestAccounts();
  // Answers the next signIn that no earlier push answers; then the default (success).
  static void PushAnswer(GoogleSignInAnswer answer);
  static bool debugMode();
  static bool signedIn();
  // Every id token and auth code handed out.
  static std::vector<std::string> IssuedSecrets();
  // Signed out, default answers, debug mode off (not the Bridge's record).
  static void Reset();
};

}  // namespace sdk::signin
