#pragma once
// The eCPM-cap service: GET "/api/v1/ecpm_cap?data=E", E the enciphered query
// "platform=...&adtype=...&geo=..." (the remote profile's cipher). The answer is the
// plain number configured for that ad type ("banner", "interstitial", "video"), or 404
// for a type without a cap; a query it cannot read gets 400. Tests can make it slow
// (each answer waits) or fail through its controls.
#include <map>
#include <mutex>
#include <string>

#include "peer/core/Service.h"
#include "peer/services/ProfileCipher.h"

namespace peer {

class EcpmCapService : public Service {
 public:
  static constexpr const char* kPath = "/api/v1/ecpm_cap";

  explicit EcpmCapService(std::string key = ProfileCipher::kDefaultKey) : Service("ecpmcap"), cipher_(std::move(key)) {}

  void SetCap(const std::string& adType, const std::string& ecpm);
  // Each answer waits this long first (0: none).
  void SetDelayMs(int ms);
  // The plain queries it was asked, oldest first.
  std::vector<std::string> Queries();

  void AddRoutes(Routes& routes) override;
  // {"key": "16 characters", "caps": {"interstitial": "1.5", ...}}
  void Seed(const nlohmann::json& part) override;

 private:
  ProfileCipher cipher_;
  std::mutex m_;
  std::map<std::string, std::string> caps_;
  std::vector<std::string> queries_;
  int delayMs_ = 0;
};

}  // namespace peer
