/*
 * Issues signed sign-in tokens over HTTP to callers that name a known provider and a well-formed
 * account id. The signing key is settled once in the constructor, loaded from a file, made and
 * saved there, or made in memory, and stays constant, so requests use it without a lock. The mutex
 * guards the token lifetime, which Seed may change while Issue reads it.
 */
#include "peer/signin/SignInProviderService.h"

#include <stdexcept>

#include "engine/web/Base64.h"
#include "peer/core/OwnerOnlyFile.h"
#include "peer/core/Routes.h"

namespace peer {
namespace {

constexpr const char* kKeyPrefix = "ed25519:";
constexpr size_t kLongestAccountId = 128;

bool IsProvider(const std::string& name) { return name == "FACEBOOK" || name == "GOOGLE" || name == "APPLE"; }

// Accepts 1 to 128 bytes of visible ASCII, 0x21 to 0x7e. This also keeps invalid UTF-8 out of the
// claims, where dumping the JSON would throw.
bool IsAccountId(const std::string& id) {
  if (id.empty() || id.size() > kLongestAccountId) return false;
  for (unsigned char c : id)
    if (c <= ' ' || c >= 0x7f) return false;
  return true;
}

void Refuse(Call& call, const char* reason) { call.Json(400, {{"error", reason}}); }

}  // namespace

// key_ is built from options_, not from the moved-from parameter, so options_ must stay declared
// before key_ in the class.
SignInProviderService::SignInProviderService(SignInProviderOptions options)
    : Service("signin"), options_(std::move(options)),
      key_(options_.keyPath.empty() ? SigningKey::Generate() : LoadOrMake(options_.keyPath)) {}

SigningKey SignInProviderService::LoadOrMake(const std::string& path) {
  if (auto text = ReadWhole(path)) {
    std::string encoded = *text;
    while (!encoded.empty() && (encoded.back() == '\n' || encoded.back() == '\r')) encoded.pop_back();
    std::optional<SigningKey> key;
    if (encoded.rfind(kKeyPrefix, 0) == 0)
      if (auto bytes = engine::web::Base64Decode(encoded.substr(std::string(kKeyPrefix).size())))
        key = SigningKey::FromPrivate(*bytes);
    // A new key made here would leave the tokens signed with the old one failing their check, so
    // an unusable file stops the start.
    if (!key) throw std::runtime_error("sign-in provider: " + path + " holds no signing key; remove it to make a new one");
    MakeOwnerOnly(path);
    return *key;
  }
  SigningKey key = SigningKey::Generate();
  WriteOwnerOnly(path, kKeyPrefix + engine::web::Base64Encode(key.privateKey()) + "\n");
  return key;
}

std::string SignInProviderService::Issue(const std::string& subject, const std::string& provider, int64_t lifetimeSec,
                                         int64_t* expiresAt) {
  int64_t lifetime = lifetimeSec;
  if (lifetime == 0) {
    std::lock_guard l(m_);
    lifetime = options_.tokenLifetimeSec;
  }
  // One clock reading serves both the token and *expiresAt, so they agree: 1700000000 with a
  // lifetime of 3600 gives 1700003600 in both.
  const int64_t now = SignInToken::Now();
  if (expiresAt) *expiresAt = now + lifetime;
  return SignInToken::Issue(key_, {subject, provider, now, now + lifetime});
}

void SignInProviderService::AddRoutes(Routes& routes) {
  routes.Post(options_.root + "/token", [this](Call& call) {
    const auto body = nlohmann::json::parse(call.request.body, nullptr, false);
    if (!body.is_object()) return Refuse(call, "malformed request");
    const auto provider = body.find("provider");
    const auto account = body.find("account");
    if (provider == body.end() || !provider->is_string() || !IsProvider(provider->get<std::string>()))
      return Refuse(call, "unknown provider");
    if (account == body.end() || !account->is_string() || !IsAccountId(account->get<std::string>()))
      return Refuse(call, "unknown account");
    int64_t expiresAt = 0;
    const std::string token = Issue(account->get<std::string>(), provider->get<std::string>(), 0, &expiresAt);
    call.Json(200, {{"token", token}, {"expiresAt", expiresAt}});
  });
}

// A missing key leaves the lifetime as it is; tokens already issued carry their own expiry and do
// not change.
void SignInProviderService::Seed(const nlohmann::json& part) {
  std::lock_guard l(m_);
  options_.tokenLifetimeSec = part.value("tokenLifetimeSec", options_.tokenLifetimeSec);
}

}  // namespace peer
