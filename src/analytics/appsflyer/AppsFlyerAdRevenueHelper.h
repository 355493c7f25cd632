#pragma once
// The eCPM cap of an ad type from the maker's eCPM-cap service, for ads whose paid value
// the network leaves to the publisher: the advertising mediation then reports the
// smaller of the ad's revenue and cap / 1000.
//
//   auto cap = co_await AppsFlyerAdRevenueHelper::GetECPMCap("INTERSTITIAL");
//   if (cap.found) revenue = std::min(revenue, cap.cap / 1000);
//
// The request carries "platform=<store>&adtype=<type>&geo=<country>" enciphered with
// the request cipher; the answer is a decimal number with a point. Never throws: any
// failure (no network, an error answer, 5 s without an answer, a body that is no
// number) answers found = false, cap = 0. Main thread.
#include <string>

#include "engine/task/Task.h"

namespace analytics {

struct ECPMCap {
  bool found = false;
  double cap = 0;
};

class AppsFlyerAdRevenueHelper {
 public:
  static constexpr const char* kPathAndQuery = "/api/v1/ecpm_cap?data=";
  // The module setting that holds the service's root address.
  static constexpr const char* UrlSettingKey = "ECPMCapUrl";
  static constexpr double kTimeoutSeconds = 5;

  // The request address before the enciphered query.
  static std::string url();
  // "platform=android&adtype=interstitial&geo=kr", before enciphering.
  static std::string MakeQuery(const std::string& adType);
  // `adType` is the ad manager's type name: "INTERSTITIAL", "BANNER", "VIDEO".
  static engine::Task<ECPMCap> GetECPMCap(std::string adType);
};

}  // namespace analytics
