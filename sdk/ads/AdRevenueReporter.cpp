#include "sdk/ads/AdRevenueReporter.h"

#include <cmath>

namespace sdk::ads {

AdRevenueReporter::AdRevenueReporter() : StandIn("AdRevenueReporter", Delivery::Inline) {}
AdRevenueReporter::~AdRevenueReporter() { StopReports(); }

AdRevenueReporter& AdRevenueReporter::Shared() {
  static AdRevenueReporter reporter;
  return reporter;
}

void AdRevenueReporter::LogAdRevenue(const AdRevenueReport& report) {
  Enter("LogAdRevenue", {report.monetizationNetwork, report.mediationNetwork, std::to_string(report.revenue), report.currency,
                         ArgText(report.additionalParameters)});
  std::lock_guard l(m_);
  reports_.push_back(report);
}

std::vector<AdRevenueReport> AdRevenueReporter::reports() const {
  std::lock_guard l(m_);
  return reports_;
}

void AdRevenueReporter::Reset() {
  ResetHarness();
  std::lock_guard l(m_);
  reports_.clear();
}

AdMobHelperPlugin::AdMobHelperPlugin() : StandIn("AdMobHelper", Delivery::Inline) {}
AdMobHelperPlugin::~AdMobHelperPlugin() { StopReports(); }

AdMobHelperPlugin& AdMobHelperPlugin::Shared() {
  static AdMobHelperPlugin plugin;
  return plugin;
}

int AdMobHelperPlugin::GetBannerHeightInPixel(int heightDp, float dpi) {
  Enter("GetBannerHeightInPixel", {ArgText(heightDp)});
  return static_cast<int>(std::lround(heightDp * (dpi > 0 ? dpi : 160.0f) / 160.0f));
}

}  // namespace sdk::ads
