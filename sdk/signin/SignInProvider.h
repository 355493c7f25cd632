#pragma once
// Where the social sign-in stand-ins get their tokens: the sign-in provider's server (the
// peer's "/signin" service), at an address the game configures like its other backend
// endpoints. Once the player has picked an account, the stand-in asks the provider for
// that account's token; the stand-ins hold no key and make no token themselves. With no
// address, or nobody answering at it, the sign-in fails as one without network does.
//
//   SignInProvider::SetAddress("http://127.0.0.1:8480/signin");
//   SignInProvider::RequestToken("GOOGLE", "go-2001", [](const TokenAnswer& a) { ... });
//
// Tokens are credentials and never reach the console.
#include <cstdint>
#include <functional>
#include <string>

namespace sdk::signin {

struct TokenAnswer {
  std::string token;     // empty on failure
  int64_t expiresAt = 0;  // Unix seconds
  std::string error;     // empty on success; the transport's or the provider's words
  bool ok() const { return error.empty() && !token.empty(); }
};

class SignInProvider {
 public:
  using Done = std::function<void(const TokenAnswer&)>;
  // Answers instead of the provider's server, for tests: called with the provider, the
  // account id and the completion (which it may call at once).
  using Source = std::function<void(const std::string& provider, const std::string& accountId, Done done)>;

  static constexpr double kTimeoutSec = 15;
  // The error without an address, worded as the transport words an unreachable host.
  static constexpr const char* kNoProvider = "Cannot connect to destination host";

  // The provider's root; empty: none (every sign-in fails).
  static void SetAddress(std::string root);
  static std::string address();
  // Main thread. `done` runs once, on the main thread.
  static void RequestToken(const std::string& provider, const std::string& accountId, Done done);

  // ---- test hooks ----
  static void SetSourceForTesting(Source source);
  // A source that answers at once with a placeholder token for the account, one no
  // service accepts: for tests of a stand-in or a bridge on their own.
  static void AnswerLocallyForTesting();
  // No address and no source.
  static void Reset();
};

}  // namespace sdk::signin
