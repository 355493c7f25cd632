#include "sdk/signin/GoogleSignInPlugin.h"

#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/Object.h"
#include "engine/task/MainThread.h"
#include "sdk/native/Bridge.h"
#include "sdk/signin/SignInProvider.h"

namespace sdk::signin {
namespace {

struct State {
  std::mutex m;
  std::deque<GoogleSignInAnswer> answers;
  std::optional<GoogleAccount> account;
  std::string idToken, authCode;
  std::vector<std::string> issued;
  bool debug = false;
  int codes = 0;
};

State& S() {
  static State state;
  return state;
}

void Enter(const char* method, std::vector<std::string> args = {}) {
  native::Bridge::Enter(std::string(GoogleSignInPlugin::ClassName) + "." + method, std::move(args));
}

// What the plug-in's activity does once the picker closes: a message to the receiver.
void SendToReceiver(const std::string& message, std::optional<std::string> arg) {
  engine::MainThread::Post([message, arg] {
    engine::Object* receiver = engine::Object::Find(GoogleSignInPlugin::kReceiver);
    if (!receiver) return;  // nobody listens: the answer is lost, as on the device
    if (arg) receiver->SendMessage(message, *arg);
    else receiver->SendMessage(message);
  });
}

std::string Read(const char* method, std::string GoogleAccount::*field) {
  Enter(method);
  std::lock_guard l(S().m);
  return S().account ? (*S().account).*field : std::string();
}

}  // namespace

const std::vector<GoogleAccount>& GoogleSignInPlugin::TestAccounts() {
  static const std::vector<GoogleAccount> accounts{{"go-2001", "alex.tester@example.com", "Alex Tester"},
                                                   {"go-2002", "sam.player@example.com", "Sam Player"}};
  return accounts;
}

std::string GoogleSignInPlugin::getEmail() { return Read("getEmail", &GoogleAccount::email); }
std::string GoogleSignInPlugin::getId() { return Read("getId", &GoogleAccount::id); }
std::string GoogleSignInPlugin::getDisplayName() { return Read("getDisplayName", &GoogleAccount::displayName); }

std::string GoogleSignInPlugin::getIdToken() {
  Enter("getIdToken");
  std::lock_guard l(S().m);
  return S().account ? S().idToken : std::string();
}

std::string GoogleSignInPlugin::getServerAuthCode() {
  Enter("getServerAuthCode");
  std::lock_guard l(S().m);
  return S().account ? S().authCode : std::string();
}

void GoogleSignInPlugin::signIn() {
  Enter("signIn");
  GoogleSignInAnswer answer;
  {
    std::lock_guard l(S().m);
    if (!S().answers.empty()) {
      answer = S().answers.front();
      S().answers.pop_front();
    }
  }
  switch (answer.kind) {
    case GoogleSignInAnswer::Kind::Success: {
      const std::string id = answer.accountId.empty() ? TestAccounts().front().id : answer.accountId;
      GoogleAccount account{id, id + "@example.com", id};
      for (const auto& a : TestAccounts())
        if (a.id == id) account = a;
      // The picker closes once Google's server has answered with the account's id token.
      SignInProvider::RequestToken("GOOGLE", id, [account](const TokenAnswer& issued) {
        if (!issued.ok()) {
          SendToReceiver("OnSignInFailed", std::string(kNetworkError));
          return;
        }
        {
          std::lock_guard l(S().m);
          S().account = account;
          S().idToken = issued.token;
          S().authCode = "4/auth-" + account.id + "-" + std::to_string(++S().codes) + "-" +
                         std::to_string(issued.expiresAt);
          S().issued.push_back(S().idToken);
          S().issued.push_back(S().authCode);
        }
        SendToReceiver("OnSignInSuccessed", std::nullopt);
      });
      break;
    }
    case GoogleSignInAnswer::Kind::Failed: SendToReceiver("OnSignInFailed", answer.error); break;
    case GoogleSignInAnswer::Kind::UserCancel: SendToReceiver("OnSignInUserCancel", std::nullopt); break;
    case GoogleSignInAnswer::Kind::Never: break;
  }
}

void GoogleSignInPlugin::signOut() {
  Enter("signOut");
  std::lock_guard l(S().m);
  S().account.reset();
  S().idToken.clear();
  S().authCode.clear();
}

void GoogleSignInPlugin::setDebugMode(bool isEnable) {
  Enter("setDebugMode", {isEnable ? "true" : "false"});
  std::lock_guard l(S().m);
  S().debug = isEnable;
}

void GoogleSignInPlugin::PushAnswer(GoogleSignInAnswer answer) {
  std::lock_guard l(S().m);
  S().answers.push_back(std::move(answer));
}

bool GoogleSignInPlugin::debugMode() {
  std::lock_guard l(S().m);
  return S().debug;
}

bool GoogleSignInPlugin::signedIn() {
  std::lock_guard l(S().m);
  return S().account.has_value();
}

std::vector<std::string> GoogleSignInPlugin::IssuedSecrets() {
  std::lock_guard l(S().m);
  return S().issued;
}

void GoogleSignInPlugin::Reset() {
  std::lock_guard l(S().m);
  S().answers.clear();
  S().account.reset();
  S().idToken.clear();
  S().authCode.clear();
  S().issued.clear();
  S().debug = false;
}

}  // namespace sdk::signin
