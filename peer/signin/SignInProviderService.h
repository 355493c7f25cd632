#pragma once
// The sign-in provider: what the social services' servers are to the game. After the
// player picks a test account on a stand-in's account sheet, the stand-in asks here for
// that account's sign-in token:
//   POST <root>/token  {"provider": "FACEBOOK"|"GOOGLE"|"APPLE", "account": "<id>"}
//        -> 200 {"token": "...", "expiresAt": <Unix seconds>}; 400 for anything else
// The tokens are signed with a key the provider makes at its first start and keeps in its
// own owner-only file (or, without a file, in memory for the life of the process); the
// services that trust a sign-in check tokens with its public key. Any thread.
#include <cstdint>
#include <mutex>
#include <string>

#include "peer/core/Service.h"
#include "peer/signin/SignInToken.h"

namespace peer {

struct SignInProviderOptions {
  std::string root = "/signin";
  std::string keyPath;  // empty: a key in memory only
  int64_t tokenLifetimeSec = 3600;
};

class SignInProviderService : public Service {
 public:
  // Reads the key file, or makes it (mode 0600) when it is missing. Throws
  // std::runtime_error when the file holds no key or cannot be written.
  explicit SignInProviderService(SignInProviderOptions options = {});

  const std::string& root() const { return options_.root; }
  // What a checking service is given.
  const std::string& publicKey() const { return key_.publicKey(); }
  // A token for `subject` at `provider`, issued now; `lifetimeSec` 0: the setting (a
  // negative one gives a token already expired).
  std::string Issue(const std::string& subject, const std::string& provider, int64_t lifetimeSec = 0,
                    int64_t* expiresAt = nullptr);

  void AddRoutes(Routes& routes) override;
  // {"tokenLifetimeSec": N}
  void Seed(const nlohmann::json& part) override;

 private:
  static SigningKey LoadOrMake(const std::string& path);

  std::mutex m_;
  SignInProviderOptions options_;
  const SigningKey key_;
};

}  // namespace peer
