#pragma once
// Stand-in for the social SDK as the game starts it: initialisation with a completion
// callback, the initialised flag, app activation, and its data-processing options; and as
// the sign-in bridge and the sharing helper use it: sign-in with read or publish
// permissions, the logged-in flag, log out, Graph requests and the feed-share dialog.
//
// Behaviour: Init completes as scripted (default: initialised). The completion comes
// through reports(), by default on the main-thread queue, where the SDK finishes its
// start-up; the flag turns true just before the callback runs, so a caller polling it
// once a frame sees it then. The flag is safe to read from any thread.
//
// Sign-in is answered as the test scripts it (loginAnswers), by default with the first
// of the local test accounts; LoginAnswer::AskOnSheet lets the player choose on a sheet
// in the window (SocialSignInSheet). Its access token is the sign-in provider's token for
// the chosen account (sdk/signin SignInProvider), which a service can check; without the
// provider the sign-in fails with kNetworkError, as without network. Graph requests are answered locally from the
// signed-in account: "me/picture", "/me/friends", "/me/permissions" (GET, DELETE),
// "me/photos" and "/me/og.likes"; a test can force the next reply (graphAnswers).
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"
#include "sdk/signin/SignInProvider.h"
#include "sdk/social/DataProcessingSetting.h"
#include "sdk/social/SocialLoginTypes.h"

namespace sdk::social {

// Whether an init ends with the SDK initialised (a build without an app id does not).
struct InitAnswer {
  bool initialized = true;

  static InitAnswer Initialized() { return {true}; }
  static InitAnswer NotInitialized() { return {false}; }
};

class SocialSdk : public StandIn {
 public:
  SocialSdk();
  ~SocialSdk() override;
  static SocialSdk& Shared();

  // A sign-in's error when the provider cannot be reached.
  static constexpr const char* kNetworkError = "The Internet connection appears to be offline.";

  // --- The SDK's calls ---
  bool IsInitialized() const;
  void Init(std::function<void()> onInitComplete);
  void ActivateApp();
  void SetDataProcessingOptions(const std::vector<std::string>& options);
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
  bool IsLoggedIn() const;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler handler);
  void LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginHandler handler);
  void LogOut();
  // The current sign-in's token; none when signed out.
  std::optional<AccessToken> CurrentAccessToken() const;
  // method "GET", "POST" or "DELETE"; `form` only for POST.
  void API(const std::string& query, const std::string& method, GraphHandler handler,
           const std::vector<FormField>& form = {});
  void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                 const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
                 const std::string& mediaSource, ShareHandler handler);

  // --- Test hooks ---
  Script<InitAnswer>& initAnswers() { return initAnswers_; }
  int activations() const;
  Script<LoginAnswer>& loginAnswers() { return loginAnswers_; }
  Script<std::optional<GraphAnswer>>& graphAnswers() { return graphAnswers_; }
  Script<ShareAnswer>& shareAnswers() { return shareAnswers_; }
  static const std::vector<TestAccount>& TestAccounts();
  // The friends "/me/friends" lists for every account.
  void SetFriends(std::vector<TestAccount> friends);
  // Every token handed out, for tests that prove none reached a log.
  std::vector<std::string> issuedTokens() const;
  // The last setting given; none before the first.
  std::optional<DataProcessingOptions> dataProcessingOptions() const;
  // The fresh state: not initialised, nothing set, default answers, no calls.
  void Reset();

 private:
  void SetOptions(DataProcessingOptions value);

  void LogIn(const std::string& call, const std::vector<std::string>& permissions, LoginHandler handler);
  struct State;
  // `issued`: the provider's answer for an account's sign-in.
  static std::pair<std::optional<LoginResult>, std::optional<AccessToken>> Decide(
      State& state, const LoginAnswer& answer, const std::vector<std::string>& permissions,
      const signin::TokenAnswer* issued);
  GraphResult AnswerLocally(const std::string& query, const std::string& method, const std::vector<FormField>& form);

  struct State {
    std::atomic<bool> initialized{false};
    std::atomic<int> activations{0};
    std::atomic<bool> gone{false};  // the stand-in is destroyed: late provider answers are dropped
    mutable std::mutex m;
    std::optional<AccessToken> token;  // with m
    std::vector<TestAccount> friends;  // with m
    std::vector<std::string> issued;   // with m
    int uploads = 0;                   // with m
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  DataProcessingSetting options_;
  Script<InitAnswer> initAnswers_{InitAnswer::Initialized()};
  Script<LoginAnswer> loginAnswers_{LoginAnswer{}};
  Script<std::optional<GraphAnswer>> graphAnswers_{std::nullopt};
  Script<ShareAnswer> shareAnswers_{ShareAnswer{}};
};

}  // namespace sdk::social
