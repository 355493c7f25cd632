#include "peer/login/LoginService.h"

#include <chrono>

#include "peer/core/Database.h"
#include "peer/core/Routes.h"
#include "peer/login/LoginSecrets.h"
#include "peer/signin/SignInToken.h"

namespace peer {
namespace {

using Json = nlohmann::ordered_json;

bool IsSocialType(const std::string& type) { return type == "FACEBOOK" || type == "GOOGLE" || type == "APPLE"; }

// The text member `name` of an object; empty when missing or not a text.
std::string TextOf(const nlohmann::json& body, const char* name) {
  auto it = body.find(name);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json Answer(const std::string& result, const std::string& reason) {
  Json out;
  out["result"] = result;
  out["reason"] = reason;
  return out;
}

void Failure(Call& call, const std::string& reason) { call.Json(200, Answer("failure", reason)); }

// The request's JSON object; an empty body reads as an empty object.
std::optional<nlohmann::json> BodyOf(Call& call) {
  if (call.request.body.find_first_not_of(" \t\r\n") == std::string::npos) return nlohmann::json::object();
  auto body = nlohmann::json::parse(call.request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    call.Json(400, Answer("failure", "malformed request"));
    return std::nullopt;
  }
  return body;
}

}  // namespace

LoginService::LoginService(LoginServiceOptions options) : Service("login"), options_(std::move(options)) {}

std::string LoginService::loginRoot() const { return options_.loginRoot; }
std::string LoginService::socialRoot() const { return options_.socialRoot; }

void LoginService::SetSessionLifetime(int seconds) {
  std::lock_guard l(m_);
  options_.sessionLifetimeSec = seconds;
}

void LoginService::TrustSignInKey(const std::string& publicKey) {
  std::lock_guard l(m_);
  options_.signInPublicKey = publicKey;
}

void LoginService::ExpireSessions() {
  std::lock_guard l(m_);
  database().Exec("UPDATE login_sessions SET expires_at = ?", {NowMs()});
}

int64_t LoginService::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void LoginService::CreateTables(Database& db) {
  db.Exec(
      "CREATE TABLE IF NOT EXISTS login_accounts (user_id TEXT PRIMARY KEY, deleted INTEGER NOT NULL DEFAULT 0);"
      "CREATE TABLE IF NOT EXISTS login_credentials (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,"
      " salt TEXT NOT NULL, hash TEXT NOT NULL, iterations INTEGER NOT NULL, handed_to TEXT);"
      "CREATE TABLE IF NOT EXISTS login_sessions (digest TEXT PRIMARY KEY, user_id TEXT NOT NULL,"
      " expires_at INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS login_links (social_type TEXT NOT NULL, social_id TEXT NOT NULL,"
      " user_id TEXT NOT NULL, PRIMARY KEY (social_type, social_id));");
  // A database of an earlier peer has no handed_to column yet.
  bool handedTo = false;
  for (auto& column : db.Query("PRAGMA table_info(login_credentials)"))
    handedTo = handedTo || Database::Text(column[1]) == "handed_to";
  if (!handedTo) db.Exec("ALTER TABLE login_credentials ADD COLUMN handed_to TEXT");
}

bool LoginService::HasAccount(const std::string& userId) {
  std::lock_guard l(m_);
  return !database().Query("SELECT 1 FROM login_accounts WHERE user_id = ?", {userId}).empty();
}

bool LoginService::IsDeleted(const std::string& userId) {
  std::lock_guard l(m_);
  auto rows = database().Query("SELECT deleted FROM login_accounts WHERE user_id = ?", {userId});
  return !rows.empty() && Database::Int(rows[0][0]) != 0;
}

int LoginService::AccountCount() {
  std::lock_guard l(m_);
  return static_cast<int>(Database::Int(database().Query("SELECT COUNT(*) FROM login_accounts")[0][0]));
}

int LoginService::CredentialCount(const std::string& userId) {
  std::lock_guard l(m_);
  return static_cast<int>(
      Database::Int(database().Query("SELECT COUNT(*) FROM login_credentials WHERE user_id = ?", {userId})[0][0]));
}

std::string LoginService::LinkedUserId(const std::string& socialType, const std::string& socialId) {
  std::lock_guard l(m_);
  return LinkOwner(socialType, socialId);
}

std::string LoginService::LinkOwner(const std::string& socialType, const std::string& socialId) {
  auto rows = database().Query("SELECT user_id FROM login_links WHERE social_type = ? AND social_id = ?",
                               {socialType, socialId});
  return rows.empty() ? std::string() : Database::Text(rows[0][0]);
}

void LoginService::AddAccount(const std::string& userId, const std::string& password) {
  std::lock_guard l(m_);
  database().Exec("INSERT OR IGNORE INTO login_accounts (user_id) VALUES (?)", {userId});
  const SaltedHash h = LoginSecrets::Hash(password, options_.hashIterations);
  database().Exec("INSERT INTO login_credentials (user_id, salt, hash, iterations) VALUES (?, ?, ?, ?)",
                  {userId, h.salt, h.hash, static_cast<int64_t>(h.iterations)});
}

void LoginService::Link(const std::string& socialType, const std::string& socialId, const std::string& userId) {
  std::lock_guard l(m_);
  database().Exec("INSERT OR REPLACE INTO login_links (social_type, social_id, user_id) VALUES (?, ?, ?)",
                  {socialType, socialId, userId});
}

std::vector<std::string> LoginService::IssuedSecretsForTesting() {
  std::lock_guard l(m_);
  return issued_;
}

std::string LoginService::NewCredential(const std::string& userId, const std::string& handedTo) {
  const std::string password = LoginSecrets::RandomHex(24);
  const SaltedHash h = LoginSecrets::Hash(password, options_.hashIterations);
  Database::Value holder = nullptr;
  if (!handedTo.empty()) {
    // The asking device holds one credential of the account at a time: the new one ends
    // the ones it was given before.
    database().Exec("DELETE FROM login_credentials WHERE user_id = ? AND handed_to = ?", {userId, handedTo});
    holder = handedTo;
  }
  database().Exec("INSERT INTO login_credentials (user_id, salt, hash, iterations, handed_to) VALUES (?, ?, ?, ?, ?)",
                  {userId, h.salt, h.hash, static_cast<int64_t>(h.iterations), holder});
  issued_.push_back(password);
  return password;
}

std::string LoginService::NewSession(const std::string& userId) {
  const std::string session = LoginSecrets::RandomHex(32);
  database().Exec("INSERT INTO login_sessions (digest, user_id, expires_at) VALUES (?, ?, ?)",
                  {LoginSecrets::Digest(session), userId,
                   NowMs() + static_cast<int64_t>(options_.sessionLifetimeSec) * 1000});
  issued_.push_back(session);
  return session;
}

std::optional<std::string> LoginService::LiveSessionUser(const std::string& key) {
  if (key.empty()) return std::nullopt;
  auto rows = database().Query(
      "SELECT s.user_id FROM login_sessions s JOIN login_accounts a ON a.user_id = s.user_id"
      " WHERE s.digest = ? AND s.expires_at > ? AND a.deleted = 0",
      {LoginSecrets::Digest(key), NowMs()});
  if (rows.empty()) return std::nullopt;
  return Database::Text(rows[0][0]);
}

std::optional<std::string> LoginService::SessionOwner(const std::string& sessionKey) {
  std::lock_guard l(m_);
  return LiveSessionUser(sessionKey);
}

std::optional<std::string> LoginService::SessionUser(Call& call) {
  const auto key = call.request.Header("apiKey");
  if (auto user = LiveSessionUser(key.value_or(""))) return user;
  call.Json(401, Answer("failure", kSessionExpired));
  return std::nullopt;
}

std::optional<LoginService::Proof> LoginService::Prove(Call& call, const nlohmann::json& body) {
  Proof proof{TextOf(body, "socialType"), TextOf(body, "socialId")};
  if (!IsSocialType(proof.socialType) || proof.socialId.empty()) {
    Failure(call, "unknown social account");
    return std::nullopt;
  }
  SignInClaims claims;
  const auto check = SignInToken::Check(TextOf(body, "token"), options_.signInPublicKey, SignInToken::Now(), &claims);
  if (check != TokenCheck::Valid) {
    Failure(call, std::string("sign-in not proven (") + TokenCheckName(check) + ")");
    return std::nullopt;
  }
  if (claims.subject != proof.socialId || claims.provider != proof.socialType) {
    Failure(call, "sign-in not proven (another account)");
    return std::nullopt;
  }
  return proof;
}

std::optional<LoginService::Admitted> LoginService::Admit(Call& call) {
  auto userId = SessionUser(call);
  if (!userId) return std::nullopt;
  auto body = BodyOf(call);
  if (!body) return std::nullopt;
  auto proof = Prove(call, *body);
  if (!proof) return std::nullopt;
  return Admitted{*userId, std::move(*body), std::move(*proof)};
}

void LoginService::CreateId(Call& call) {
  const std::string userId = LoginSecrets::RandomHex(8);
  database().Exec("INSERT INTO login_accounts (user_id) VALUES (?)", {userId});
  Json out = Answer("success", "");
  out["userId"] = userId;
  out["password"] = NewCredential(userId);
  out["session"] = NewSession(userId);
  call.Json(200, out);
}

void LoginService::Login(Call& call) {
  auto body = BodyOf(call);
  if (!body) return;
  const std::string userId = TextOf(*body, "userId");
  const std::string password = TextOf(*body, "password");
  auto account = database().Query("SELECT deleted FROM login_accounts WHERE user_id = ?", {userId});
  bool matched = false;
  if (!account.empty()) {
    for (auto& row : database().Query("SELECT salt, hash, iterations FROM login_credentials WHERE user_id = ?", {userId})) {
      SaltedHash stored{Database::Text(row[0]), Database::Text(row[1]), static_cast<int>(Database::Int(row[2]))};
      if (LoginSecrets::Matches(password, stored)) {
        matched = true;
        break;
      }
    }
  }
  if (!matched) {
    Failure(call, "unknown account or wrong password");
    return;
  }
  if (Database::Int(account[0][0]) != 0) {
    Json out = Answer("deleted", "the account was deleted");
    out["session"] = "";
    call.Json(200, out);
    return;
  }
  Json out = Answer("success", "");
  out["session"] = NewSession(userId);
  call.Json(200, out);
}

void LoginService::DeleteId(Call& call) {
  auto userId = SessionUser(call);
  if (!userId) return;
  auto body = BodyOf(call);
  if (!body) return;
  // A linked account is deleted only by someone who has just signed in to it.
  auto links = database().Query("SELECT social_type, social_id FROM login_links WHERE user_id = ?", {*userId});
  if (!links.empty()) {
    auto proof = Prove(call, *body);
    if (!proof) return;
    bool ownLink = false;
    for (auto& row : links)
      ownLink = ownLink || (Database::Text(row[0]) == proof->socialType && Database::Text(row[1]) == proof->socialId);
    if (!ownLink) {
      Failure(call, "sign-in not proven (not this account's link)");
      return;
    }
  }
  database().Exec("UPDATE login_accounts SET deleted = 1 WHERE user_id = ?", {*userId});
  database().Exec("DELETE FROM login_sessions WHERE user_id = ?", {*userId});
  database().Exec("DELETE FROM login_links WHERE user_id = ?", {*userId});
  call.Json(200, Answer("success", ""));
}

void LoginService::GetSocialId(Call& call) {
  auto in = Admit(call);
  if (!in) return;
  const std::string linked = LinkOwner(in->proof.socialType, in->proof.socialId);
  if (linked.empty()) {
    call.Json(200, Answer("not found", "the social account is linked to no account"));
    return;
  }
  Json out = Answer("success", "");
  out["userId"] = linked;
  out["password"] = NewCredential(linked, in->userId);
  call.Json(200, out);
}

void LoginService::LinkSocialId(Call& call) {
  auto in = Admit(call);
  if (!in) return;
  if (LinkOwner(in->proof.socialType, in->proof.socialId) != TextOf(in->body, "previousId")) {
    Failure(call, "previousId is not the account linked so far");
    return;
  }
  // One account of each provider per game account.
  database().Exec("DELETE FROM login_links WHERE user_id = ? AND social_type = ?", {in->userId, in->proof.socialType});
  database().Exec("INSERT OR REPLACE INTO login_links (social_type, social_id, user_id) VALUES (?, ?, ?)",
                  {in->proof.socialType, in->proof.socialId, in->userId});
  call.Json(200, Answer("success", ""));
}

void LoginService::UnlinkSocialId(Call& call) {
  auto in = Admit(call);
  if (!in) return;
  if (LinkOwner(in->proof.socialType, in->proof.socialId) != in->userId) {
    Failure(call, "the social account is not linked to this account");
    return;
  }
  database().Exec("DELETE FROM login_links WHERE social_type = ? AND social_id = ?",
                  {in->proof.socialType, in->proof.socialId});
  call.Json(200, Answer("success", ""));
}

void LoginService::AddRoutes(Routes& routes) {
  // One request at a time: each handler reads and then writes several tables.
  auto route = [this](void (LoginService::*handler)(Call&)) {
    return [this, handler](Call& call) {
      std::lock_guard l(m_);
      (this->*handler)(call);
    };
  };
  routes.Post(options_.loginRoot + "/CreateId", route(&LoginService::CreateId));
  routes.Post(options_.loginRoot + "/Login", route(&LoginService::Login));
  routes.Post(options_.loginRoot + "/DeleteId", route(&LoginService::DeleteId));
  routes.Post(options_.socialRoot + "/GetSocialId", route(&LoginService::GetSocialId));
  routes.Post(options_.socialRoot + "/LinkSocialId", route(&LoginService::LinkSocialId));
  routes.Post(options_.socialRoot + "/UnlinkSocialId", route(&LoginService::UnlinkSocialId));
}

void LoginService::Seed(const nlohmann::json& part) {
  std::lock_guard l(m_);
  options_.sessionLifetimeSec = part.value("sessionLifetimeSec", options_.sessionLifetimeSec);
  options_.loginRoot = part.value("loginRoot", options_.loginRoot);
  options_.socialRoot = part.value("socialRoot", options_.socialRoot);
}

}  // namespace peer
