#pragma once
// The eCPM cap of one ad type from the maker's cap service: an enciphered GET whose
// plain answer is the cap as a number. Awaited without holding the main thread and
// bounded by a time-out; a failure, a slow answer or a text that is no number gives none.
#include <optional>
#include <string>

#include "engine/task/Task.h"

namespace Tollary::Promotion {

class AppsFlyerAdRevenueHelper {
 public:
  static constexpr const char* BaseUrlConfigKey = "ECPMCapUrl";
  static constexpr const char* Path = "/api/v1/ecpm_cap?data=";
  static constexpr float kTimeoutSeconds = 3;

  // adType: "BANNER", "INTERSTITIAL" or "VIDEO".
  static engine::Task<std::optional<double>> GetECPMCap(std::string adType);
};

}  // namespace Tollary::Promotion
