// The social SDK stand-in's sign-in, Graph requests and share dialog.
#include <algorithm>

#include "sdk/signin/SignInProvider.h"
#include "sdk/social/SocialSdk.h"
#include "sdk/social/SocialSignInSheet.h"

namespace sdk::social {
namespace {

constexpr const char* kProvider = "FACEBOOK";

nlohmann::json Parse(const std::string& raw) {
  auto parsed = nlohmann::json::parse(raw, nullptr, false);
  return parsed.is_object() ? parsed : nlohmann::json::object();
}

GraphResult Reply(const nlohmann::json& body) { return {"", body.dump(), body}; }
GraphResult Fail(const std::string& error) { return {error, "", nlohmann::json::object()}; }

// "/me/picture?type=normal" -> "me/picture"
std::string PathOf(const std::string& query) {
  std::string path = query.substr(0, query.find('?'));
  while (!path.empty() && path.front() == '/') path.erase(path.begin());
  return path;
}

const FormField* Field(const std::vector<FormField>& form, const std::string& name) {
  for (const auto& f : form)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace

const std::vector<TestAccount>& SocialSdk::TestAccounts() {
  static const std::vector<TestAccount> accounts{{"fb-1001", "Alex Tester"}, {"fb-1002", "Sam Player"}};
  return accounts;
}

bool SocialSdk::IsLoggedIn() const {
  std::lock_guard l(state_->m);
  return state_->token.has_value();
}

std::optional<AccessToken> SocialSdk::CurrentAccessToken() const {
  std::lock_guard l(state_->m);
  return state_->token;
}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler handler) {
  LogIn("LogInWithReadPermissions", permissions, std::move(handler));
}

void SocialSdk::LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginHandler handler) {
  LogIn("LogInWithPublishPermissions", permissions, std::move(handler));
}

void SocialSdk::LogIn(const std::string& call, const std::vector<std::string>& permissions, LoginHandler handler) {
  Enter(call, {ArgText(permissions)});
  const LoginAnswer answer = loginAnswers_.Next();
  if (answer.kind == LoginAnswer::Kind::Never) return;
  if (answer.kind == LoginAnswer::Kind::Sheet) {
    // The player answers on the sheet, on the main thread; the answer is delivered there,
    // once the provider has answered for the chosen account.
    SocialSignInSheet::Open(TestAccounts(), [state = state_, permissions, handler](const std::optional<std::string>& id) {
      auto finish = [state, permissions, handler](const LoginAnswer& chosen, const signin::TokenAnswer* issued) {
        const auto [result, next] = Decide(*state, chosen, permissions, issued);
        {
          std::lock_guard l(state->m);
          state->token = next;
        }
        if (handler) handler(result);
      };
      if (!id) return finish(LoginAnswer::Cancelled(), nullptr);
      signin::SignInProvider::RequestToken(kProvider, *id, [state, finish, id](const signin::TokenAnswer& issued) {
        if (!state->gone) finish(LoginAnswer::As(*id), &issued);
      });
    });
    return;
  }
  auto deliver = [this, state = state_, answer, permissions, handler](const signin::TokenAnswer* issued) {
    if (state->gone) return;
    const auto [result, next] = Decide(*state, answer, permissions, issued);
    Report([state, result, next, handler] {
      {
        std::lock_guard l(state->m);
        state->token = next;
      }
      if (handler) handler(result);
    });
  };
  if (answer.kind != LoginAnswer::Kind::Account) return deliver(nullptr);
  const std::string id = answer.userId.empty() ? TestAccounts().front().id : answer.userId;
  signin::SignInProvider::RequestToken(kProvider, id, [deliver](const signin::TokenAnswer& issued) { deliver(&issued); });
}

std::pair<std::optional<LoginResult>, std::optional<AccessToken>> SocialSdk::Decide(
    State& state, const LoginAnswer& answer, const std::vector<std::string>& permissions,
    const signin::TokenAnswer* issued) {
  std::optional<LoginResult> result = LoginResult{};
  std::lock_guard l(state.m);
  std::optional<AccessToken> next = state.token;  // the SDK's sign-in once it answered
  switch (answer.kind) {
    case LoginAnswer::Kind::Account: {
      if (!issued || !issued->ok()) {
        // The provider could not be reached: the sign-in fails as without network.
        result->error = kNetworkError;
        result->rawResult = nlohmann::json{{"error", kNetworkError}, {"is_logged_in", false}}.dump();
        break;
      }
      const std::string id = answer.userId.empty() ? TestAccounts().front().id : answer.userId;
      AccessToken token;
      token.userId = id;
      if (state.token && state.token->userId == id) token.permissions = state.token->permissions;
      for (const auto& p : permissions)
        if (std::find(token.permissions.begin(), token.permissions.end(), p) == token.permissions.end())
          token.permissions.push_back(p);
      token.expirationTime = issued->expiresAt;
      token.tokenString = issued->token;
      state.issued.push_back(token.tokenString);
      result->accessToken = token;
      result->rawResult = nlohmann::json{{"user_id", id},
                                         {"granted_permissions", token.permissions},
                                         {"is_logged_in", answer.loggedInAfter}}
                              .dump();
      next = answer.loggedInAfter ? std::optional<AccessToken>(token) : std::nullopt;
      break;
    }
    case LoginAnswer::Kind::Cancel:
      result->cancelled = true;
      result->rawResult = R"({"cancelled":true,"is_logged_in":false})";
      break;
    case LoginAnswer::Kind::Error:
      result->error = answer.error;
      result->rawResult = nlohmann::json{{"error", answer.error}, {"is_logged_in", false}}.dump();
      break;
    case LoginAnswer::Kind::NoToken:
      result->rawResult = R"({"is_logged_in":false})";
      next.reset();
      break;
    case LoginAnswer::Kind::NoResult: result.reset(); break;
    case LoginAnswer::Kind::Never:
    case LoginAnswer::Kind::Sheet: break;
  }
  return {result, next};
}

void SocialSdk::LogOut() {
  Enter("LogOut");
  std::lock_guard l(state_->m);
  state_->token.reset();
}

void SocialSdk::API(const std::string& query, const std::string& method, GraphHandler handler,
                    const std::vector<FormField>& form) {
  std::vector<std::string> args{query, method};
  for (const auto& f : form) args.push_back(f.name + (f.fileName.empty() ? "=" + f.value : ":" + f.fileName));
  Enter("API", args);
  const auto forced = graphAnswers_.Next();
  GraphResult result = forced ? GraphResult{forced->error, forced->rawResult, Parse(forced->rawResult)}
                              : AnswerLocally(query, method, form);
  Report([result, handler = std::move(handler)] {
    if (handler) handler(result);
  });
}

GraphResult SocialSdk::AnswerLocally(const std::string& query, const std::string& method,
                                     const std::vector<FormField>& form) {
  std::lock_guard l(state_->m);
  if (!state_->token) return Fail("An active access token must be used to query information about the current user.");
  const AccessToken& token = *state_->token;
  const std::string path = PathOf(query);
  const bool publish =
      std::find(token.permissions.begin(), token.permissions.end(), "publish_actions") != token.permissions.end();
  if (path == "me/picture" && method == "GET") {
    return Reply({{"data",
                   {{"url", "https://graph.local/" + token.userId + "/picture.png"},
                    {"width", 100},
                    {"height", 100},
                    {"is_silhouette", false}}}});
  }
  if (path == "me/friends" && method == "GET") {
    nlohmann::json data = nlohmann::json::array();
    for (const auto& f : state_->friends) data.push_back({{"id", f.id}, {"name", f.name}});
    return Reply({{"data", data}, {"summary", {{"total_count", data.size()}}}});
  }
  if (path == "me/permissions" && method == "GET") {
    nlohmann::json data = nlohmann::json::array();
    for (const auto& p : token.permissions) data.push_back({{"permission", p}, {"status", "granted"}});
    return Reply({{"data", data}});
  }
  if (path == "me/permissions" && method == "DELETE") {
    state_->token.reset();  // withdrawing every permission ends the app's sign-in
    return Reply({{"success", true}});
  }
  if ((path == "me/photos" || path == "me/og.likes") && method == "POST") {
    if (!publish) return Fail("(#200) Requires publish_actions permission");
    const FormField* field = Field(form, path == "me/photos" ? "image" : "object");
    if (!field || field->value.empty()) return Fail("(#100) Missing a required form field");
    const std::string id = (path == "me/photos" ? "photo-" : "like-") + std::to_string(++state_->uploads);
    return Reply({{"id", id}, {"post_id", token.userId + "_" + id}});
  }
  return Fail("Unsupported " + method + " request: " + path);
}

void SocialSdk::FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                          const std::string& linkCaption, const std::string& linkDescription,
                          const std::string& picture, const std::string& mediaSource, ShareHandler handler) {
  Enter("FeedShare", {toId, link, linkName, linkCaption, linkDescription, picture, mediaSource});
  const ShareAnswer answer = shareAnswers_.Next();
  ShareResult result;
  switch (answer.kind) {
    case ShareAnswer::Kind::Posted: {
      std::lock_guard l(state_->m);
      result.rawResult = nlohmann::json{{"postId", "post-" + std::to_string(++state_->uploads)}}.dump();
      break;
    }
    case ShareAnswer::Kind::Cancelled: result.rawResult = R"({"cancelled":true})"; break;
    case ShareAnswer::Kind::Error: result.error = answer.error.empty() ? "share failed" : answer.error; break;
    case ShareAnswer::Kind::Never: return;
  }
  Report([result, handler = std::move(handler)] {
    if (handler) handler(result);
  });
}

void SocialSdk::SetFriends(std::vector<TestAccount> friends) {
  std::lock_guard l(state_->m);
  state_->friends = std::move(friends);
}

std::vector<std::string> SocialSdk::issuedTokens() const {
  std::lock_guard l(state_->m);
  return state_->issued;
}

}  // namespace sdk::social
