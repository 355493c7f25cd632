#include "src/store/ads/AdMobCommon.h"

#include <charconv>
#include <map>
#include <vector>

#include "engine/task/Task.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/ext/StringFormat.h"
#include "src/platform/Platform.h"
#include "src/store/ads/AdMobMediationHelper.h"

namespace Tollary::Promotion {
namespace {

using SvcPlatform::Diagnostics::Debugger;

engine::Task<void> PaidReport(AdType adType, float revenue, sdk::ads::Precision precision, std::string adapterClass,
                              std::string currency, std::map<std::string, std::string> dict,
                              analytics::StringDict ordered, bool rewarded) {
  auto send = AdMobMediationHelper::SendAdRevenueEvent(precision, adType, revenue, adapterClass, currency, dict);
  co_await send;
  analytics::AnalyticsHelper::LogEvent("impression", analytics::APPSFLYER, ordered);
  const float iaa = platform::Platform::IAARevenue() + revenue;
  platform::Platform::SetIAARevenue(iaa);
  analytics::AnalyticsHelper::SetUserProperty("iaa_revenue", AdMobCommon::InvariantText(iaa));
  const float ltv = platform::Platform::LTV() + revenue;
  platform::Platform::SetLTV(ltv);
  analytics::AnalyticsHelper::SetUserProperty("ltv", AdMobCommon::InvariantText(ltv));
  if (!rewarded) co_return;
  const int32_t imps = platform::Platform::IAARewardImp() + 1;
  platform::Platform::SetIAARewardImp(imps);
  analytics::AnalyticsHelper::SetUserProperty("iaa_reward_imp", std::to_string(imps));
  const float rewardRevenue = platform::Platform::IAARewardRevenue() + revenue;
  platform::Platform::SetIAARewardRevenue(rewardRevenue);
  analytics::AnalyticsHelper::SetUserProperty("iaa_reward_revenue", AdMobCommon::InvariantText(rewardRevenue));
}

}  // namespace

sdk::ads::AdRequest AdMobCommon::NewRequest() {
  sdk::ads::AdRequest request;
  const bool npa = platform::Platform::IsEU() && !platform::Platform::IsTargetingAdsAgreed();
  // Built as a string, not assigned from a literal: g++ 12 misreads that assignment once
  // inlined here (a false -Wrestrict).
  request.extras["npa"] = std::string(1, npa ? '1' : '0');
  return request;
}

std::string AdMobCommon::AdapterName(const std::string& networkInConfig, const sdk::ads::ResponseInfo& info) {
  const std::string name = networkInConfig != "admob" ? networkInConfig : info.mediationAdapterClassName;
  return name.empty() ? kUnknown : name;
}

std::string AdMobCommon::InvariantText(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

void AdMobCommon::ReportPaid(const std::string& logFormat, const char* format, AdType adType, const sdk::ads::AdValue& value,
                             const sdk::ads::ResponseInfo& info, bool rewarded) {
  const char* precision = sdk::ads::PrecisionName(value.precision);
  Debugger::Verbose(SvcModule::Utility::StringFormat::Format(
      logFormat, {std::to_string(value.value), precision, value.currencyCode, info.mediationAdapterClassName}));
  const float revenue = static_cast<float>(value.value) * 0.000001f;
  const analytics::StringDict ordered = {
      {"ad_status", "ilrd"},
      {"ad_unit_network_name", info.mediationAdapterClassName},
      {"ad_unit_precision", precision},
      {"mediation", "admob"},
      {"ad_unit_format", format},
      {"ad_imp_id", info.responseId.empty() ? kUnknown : info.responseId},
      {"af_revenue", "0"},
      {"imp_level_revenue", InvariantText(revenue)},
      {"af_currency", value.currencyCode},
  };
  std::map<std::string, std::string> dict(ordered.begin(), ordered.end());
  PaidReport(adType, revenue, value.precision, info.mediationAdapterClassName, value.currencyCode, std::move(dict), ordered,
             rewarded)
      .Forget();
}

}  // namespace Tollary::Promotion
