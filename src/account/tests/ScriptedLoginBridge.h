#pragma once
// A sign-in bridge whose provider is scripted: who signs in, whether a sign-in succeeds,
// fails or never answers, and the provider's token, from the issuer it is given (the
// peer's sign-in provider) or, without one, made with a key of its own that nobody trusts. Like a real bridge it keeps its last sign-in: Login answers
// from that record while there is one, LoginFresh always signs in anew and a failed fresh
// sign-in keeps the record.
#include <functional>
#include <string>
#include <vector>

#include "peer/signin/SignInToken.h"
#include "src/account/login/LoginBridge.h"

namespace accounttest {

// A token as a client could make it: well formed, signed with a key of its own.
inline std::string ForgedToken(const std::string& subject, const std::string& provider, int64_t lifetime = 3600) {
  const int64_t now = peer::SignInToken::Now();
  return peer::SignInToken::Issue(peer::SigningKey::Generate(), {subject, provider, now, now + lifetime});
}

class ScriptedLoginBridge final : public account::LoginBridge {
 public:
  enum class Answer { Success, Fail, Never };
  using Issuer = std::function<std::string(const std::string& subject, const std::string& provider, int64_t lifetime)>;

  ScriptedLoginBridge(TYPE type, std::string playerId, Issuer issuer = ForgedToken)
      : playerId(std::move(playerId)), issuer(std::move(issuer)), type_(type), name_(TypeName(type)) {}

  // ---- the script ----
  std::string playerId;     // who signs in at the provider
  Issuer issuer;            // the provider
  int64_t lifetimeSec = 3600;
  bool ready = true;
  bool platformSupported = true;
  Answer loginAnswer = Answer::Success;
  Answer freshAnswer = Answer::Success;

  // ---- what happened ----
  std::vector<std::string> calls;   // "Login", "LoginFresh", "Logout", "Reset" in order
  std::vector<std::string> tokens;  // every token handed out
  std::string storedId;             // the sign-in record kept on the device
  std::string storedToken;

  // A record as an earlier run left it, say with a token long expired.
  void Remember(const std::string& id, const std::string& token) {
    storedId = id;
    storedToken = token;
    tokens.push_back(token);
  }
  std::string IssueToken(int64_t lifetime) {
    std::string token = issuer(playerId, TypeName(type_), lifetime);
    tokens.push_back(token);
    return token;
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (auto& c : calls) n += c == call;
    return n;
  }

  std::string BridgeName() const override { return name_; }
  void SetBridgeName(const std::string& name) override { name_ = name; }
  bool IsReady() const override { return ready; }
  bool IsCurrentPlatformSupported() const override { return platformSupported; }
  TYPE Type() const override { return type_; }
  std::string UniqueId() const override { return storedId; }
  std::string GetAccessToken() const override { return storedToken; }

  void Login(LoginCallback callback) override {
    calls.push_back("Login");
    if (!storedId.empty()) {
      callback(true);  // the stored record counts as signed in
      return;
    }
    SignIn(loginAnswer, callback);
  }
  void LoginFresh(LoginCallback callback) override {
    calls.push_back("LoginFresh");
    SignIn(freshAnswer, callback);
  }
  void Logout() override {
    calls.push_back("Logout");
    storedId.clear();
    storedToken.clear();
  }
  void Reset() override {
    calls.push_back("Reset");
    storedId.clear();
    storedToken.clear();
  }

 private:
  void SignIn(Answer answer, const LoginCallback& callback) {
    if (answer == Answer::Never) return;
    if (answer == Answer::Success) {
      storedId = playerId;
      storedToken = IssueToken(lifetimeSec);
    }
    callback(answer == Answer::Success);
  }

  TYPE type_;
  std::string name_;
};

}  // namespace accounttest
