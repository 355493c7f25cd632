#pragma once
// The eCPM-cap service: GET "/api/v1/ecpm_cap?data=E", E the request cipher's
// encipherment (key shared with the game, a setting) of "platform=...&adtype=...&geo=...".
// The answer is the text kept for that platform, ad type and country (a number such as
// "1.25"; a test may keep any text). Unknown: 404. A query it cannot read: 400.
#include <mutex>
#include <string>
#include <vector>

#include "peer/core/Service.h"
#include "peer/services/ProfileCipher.h"

namespace peer {

class ECPMService : public Service {
 public:
  static constexpr const char* kPath = "/api/v1/ecpm_cap";

  explicit ECPMService(std::string key = ProfileCipher::kDefaultKey) : Service("ecpm"), cipher_(std::move(key)) {}

  const ProfileCipher& cipher() const { return cipher_; }
  void SetCap(const std::string& platform, const std::string& adType, const std::string& geo, const std::string& answer);
  // The plain queries it read, in arrival order.
  std::vector<std::string> Queries();

  void CreateTables(Database& db) override;
  void AddRoutes(Routes& routes) override;
  // {"key": "16 characters", "caps": [{"platform": "android", "adtype": "interstitial", "geo": "kr", "cap": 1.25}]}
  void Seed(const nlohmann::json& part) override;

 private:
  ProfileCipher cipher_;
  std::mutex m_;
  std::vector<std::string> queries_;
};

}  // namespace peer
