#pragma once
// Stand-in for the attribution SDK's ad-revenue report: it records every report.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/common/StandIn.h"

namespace sdk::ads {

struct AdRevenueReport {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  double revenue = 0;
  std::string currency;
  std::map<std::string, std::string> additionalParameters;
};

class AdRevenueReporter : public StandIn {
 public:
  static constexpr const char* kGoogleAdMob = "GoogleAdMob";
  AdRevenueReporter();
  ~AdRevenueReporter() override;
  static AdRevenueReporter& Shared();

  void LogAdRevenue(const AdRevenueReport& report);
  std::vector<AdRevenueReport> reports() const;
  void Reset();

 private:
  mutable std::mutex m_;
  std::vector<AdRevenueReport> reports_;
};

// Stand-in for the maker's Android plug-in that measures a banner size in pixels.
class AdMobHelperPlugin : public StandIn {
 public:
  AdMobHelperPlugin();
  ~AdMobHelperPlugin() override;
  static AdMobHelperPlugin& Shared();
  // The size's height at the screen's density; throws SdkError when told to fail.
  int GetBannerHeightInPixel(int heightDp, float dpi);
  void Reset() { ResetHarness(); }
};

}  // namespace sdk::ads
