#pragma once
// The login service: accounts with server-issued credentials, session keys, links to
// social accounts and account deletion. POST only, JSON bodies and answers:
//   <login root>/CreateId   -> {result, reason, userId, password, session}
//   <login root>/Login      {userId, password} -> {result, reason, session}; "deleted" for
//                           a deleted account
//   <login root>/DeleteId   (apiKey) none, or for a linked account {socialType, socialId,
//                           token} -> {result, reason}
//   <social root>/GetSocialId    (apiKey) {socialType, socialId, token}
//                                -> {result, reason, userId, password}; "not found"
//   <social root>/LinkSocialId   (apiKey) {socialType, socialId, previousId, token}
//   <social root>/UnlinkSocialId (apiKey) {socialType, socialId, token}
// A keyed request whose header "apiKey" names no live session is answered 401 with the
// reason "Invalid authentication credentials". The social requests and a linked
// account's deletion must carry a sign-in token (peer/signin) of the sign-in provider
// whose public key the service trusts, not expired, for that provider and whose subject
// is the social id; anything else
// is a "failure". Passwords are kept as salted hashes and session keys as digests; a
// GetSocialId hands out a fresh credential of the linked account, never a stored one,
// and revokes the ones handed out before to the same asking account (one credential per
// device and linked account); the account's own password from CreateId stays. A revoked
// password logs in no more than a wrong one: "failure".
// Sessions end after the lifetime setting. Any thread.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/core/Service.h"

namespace peer {

class Call;

struct LoginServiceOptions {
  std::string loginRoot = "/vantor/account";
  std::string socialRoot = "/vantor/social";
  int sessionLifetimeSec = 24 * 3600;
  // The sign-in provider's public key (SignInProviderService::publicKey); none trusts no
  // sign-in at all.
  std::string signInPublicKey;
  int hashIterations = 10000;
};

class LoginService : public Service {
 public:
  static constexpr const char* kSessionExpired = "Invalid authentication credentials";

  explicit LoginService(LoginServiceOptions options = {});

  std::string loginRoot() const;
  std::string socialRoot() const;
  void SetSessionLifetime(int seconds);
  void TrustSignInKey(const std::string& publicKey);
  // Every session handed out so far ends now.
  void ExpireSessions();
  // The account of a live session key; none for an unknown, ended or deleted one. Other
  // services of the peer check their "apiKey" with it.
  std::optional<std::string> SessionOwner(const std::string& sessionKey);

  // Views for tests; none of them shows a secret.
  bool HasAccount(const std::string& userId);
  bool IsDeleted(const std::string& userId);
  int AccountCount();
  int CredentialCount(const std::string& userId);
  // The account a social id is linked to; empty when none.
  std::string LinkedUserId(const std::string& socialType, const std::string& socialId);
  // Seeding: an account with one credential, and a link.
  void AddAccount(const std::string& userId, const std::string& password);
  void Link(const std::string& socialType, const std::string& socialId, const std::string& userId);
  // The passwords and session keys handed out in this run, so that a test can make sure
  // none of them reached a log. Memory only.
  std::vector<std::string> IssuedSecretsForTesting();

  void CreateTables(Database& db) override;
  void AddRoutes(Routes& routes) override;
  // {"sessionLifetimeSec": N, "loginRoot": "...", "socialRoot": "..."}
  void Seed(const nlohmann::json& part) override;

 private:
  struct Proof {
    std::string socialType;
    std::string socialId;
  };
  // A social request let in: whose session it came with, its body and what it proved.
  struct Admitted {
    std::string userId;
    nlohmann::json body;
    Proof proof;
  };

  void CreateId(Call& call);
  void Login(Call& call);
  void DeleteId(Call& call);
  void GetSocialId(Call& call);
  void LinkSocialId(Call& call);
  void UnlinkSocialId(Call& call);

  std::optional<std::string> LiveSessionUser(const std::string& key);
  // The user of the request's live session; answers 401 itself when there is none.
  std::optional<std::string> SessionUser(Call& call);
  // The body's social id, proven by its sign-in token; answers "failure" itself when not.
  std::optional<Proof> Prove(Call& call, const nlohmann::json& body);
  // A live session, a readable body and a proven sign-in; answers itself when not.
  std::optional<Admitted> Admit(Call& call);
  // The account the social id is linked to; empty when none.
  std::string LinkOwner(const std::string& socialType, const std::string& socialId);
  // A fresh password of `userId`. `handedTo`: the account whose session asked for it (a
  // social look-up), whose earlier passwords of `userId` it revokes; empty for the
  // account's own password, which nothing revokes.
  std::string NewCredential(const std::string& userId, const std::string& handedTo = {});
  std::string NewSession(const std::string& userId);
  int64_t NowMs() const;

  std::mutex m_;
  LoginServiceOptions options_;
  std::vector<std::string> issued_;
};

}  // namespace peer
