#include "sdk/signin/SignInProvider.h"

#include <chrono>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/task/Task.h"
#include "engine/web/Request.h"

namespace sdk::signin {
namespace {

struct State {
  std::mutex m;
  std::string address;
  SignInProvider::Source source;
};

State& S() {
  static State state;
  return state;
}

engine::Task<void> Ask(std::string url, std::string body, SignInProvider::Done done) {
  auto request = engine::web::Request::PostJson(std::move(url), std::move(body));
  request.SetTimeout(SignInProvider::kTimeoutSec);
  TokenAnswer answer;
  try {
    co_await request.SendAsync();
  } catch (...) {
    answer.error = "Request aborted";
    done(answer);
    co_return;
  }
  if (request.result() != engine::web::RequestResult::Success) {
    answer.error = request.error().empty() ? "the sign-in provider did not answer" : request.error();
  } else {
    const auto reply = nlohmann::json::parse(request.text(), nullptr, false);
    const auto token = reply.is_object() ? reply.find("token") : reply.end();
    const auto expiresAt = reply.is_object() ? reply.find("expiresAt") : reply.end();
    if (token != reply.end() && token->is_string() && !token->get<std::string>().empty()) {
      answer.token = token->get<std::string>();
      if (expiresAt != reply.end() && expiresAt->is_number_integer()) answer.expiresAt = expiresAt->get<int64_t>();
    } else {
      answer.error = "the sign-in provider's answer holds no token";
    }
  }
  done(answer);
}

}  // namespace

void SignInProvider::SetAddress(std::string root) {
  while (!root.empty() && root.back() == '/') root.pop_back();
  std::lock_guard l(S().m);
  S().address = std::move(root);
}

std::string SignInProvider::address() {
  std::lock_guard l(S().m);
  return S().address;
}

void SignInProvider::RequestToken(const std::string& provider, const std::string& accountId, Done done) {
  Source source;
  std::string root;
  {
    std::lock_guard l(S().m);
    source = S().source;
    root = S().address;
  }
  if (source) return source(provider, accountId, std::move(done));
  if (root.empty()) {
    TokenAnswer answer;
    answer.error = kNoProvider;
    return done(answer);
  }
  Ask(root + "/token", nlohmann::json{{"provider", provider}, {"account", accountId}}.dump(), std::move(done)).Forget();
}

void SignInProvider::SetSourceForTesting(Source source) {
  std::lock_guard l(S().m);
  S().source = std::move(source);
}

void SignInProvider::AnswerLocallyForTesting() {
  SetSourceForTesting([](const std::string& provider, const std::string& accountId, const Done& done) {
    static int count = 0;
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    done({"unsigned-test-token." + provider + "." + accountId + "." + std::to_string(++count), now + 3600, ""});
  });
}

void SignInProvider::Reset() {
  std::lock_guard l(S().m);
  S().address.clear();
  S().source = nullptr;
}

}  // namespace sdk::signin
