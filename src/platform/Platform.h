#pragma once
// The platform root: the consent state that decides what may leave the device.
#include <optional>
#include <string>

namespace platform {

enum class CONSENT { TOS_Agreed = 0, Targeting_Ads_Agreed = 1 };

class Platform {
 public:
  // True when the stored text under the kind's key is "yes". Main thread only.
  static bool GetConsentAgree(CONSENT type);
  static bool IsTOSAgreed();

  // Whether the country (the device's when none is given) needs consent first. Exact,
  // case-sensitive comparison with the region's upper-case codes; safe on any thread.
  static bool IsNeedTargetingAdsAgree(const std::optional<std::string>& cc = std::nullopt);
  static bool IsEU(const std::optional<std::string>& cc = std::nullopt);

  static const char* ConsentKey(CONSENT type);
};

}  // namespace platform
