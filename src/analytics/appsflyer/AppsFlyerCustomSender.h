#pragma once
// Cross-promotion impressions and clicks reported to the attribution service's own
// endpoints (settings "AppsFlyerImpressionUrl" and "AppsFlyerClickUrl"), for promoting
// another app of the maker. Nothing in the game calls it yet.
//
//   AppsFlyerCustomSender::SendCPClickEvent({{"appid", "com.maker.other"}, {"af_siteid", "ninefold"},
//                                            {"af_ad", "banner1"}, {"af_cost_value", "0.1"}, {"c", "spring"}});
//
// The publisher, cost model and currency are set here; every other required key must
// be given. Sent only when online and, where consent is needed, with the terms agreed.
#include <string>

#include "src/analytics/AnalyticsUtils.h"

namespace analytics {

class AppsFlyerCustomSender {
 public:
  static constexpr const char* keys[] = {"appid", "af_siteid", "af_ad", "pid", "af_cost_model",
                                         "af_cost_currency", "af_cost_value", "c"};
  static constexpr const char* pubid = "tollary";
  static constexpr const char* cost_model = "CPI";
  static constexpr const char* cost_currency = "USD";
  static constexpr const char* ClickUrlSettingKey = "AppsFlyerClickUrl";
  static constexpr const char* ImpressionUrlSettingKey = "AppsFlyerImpressionUrl";

  static std::string clickURL();
  static std::string impressionURL();

  static void SendCPImpressionEvent(StringDict ps);
  static void SendCPClickEvent(StringDict ps);

  // The parameters with the fixed ones set; false (logged) when a required key is missing.
  static bool ValidateParameters(const StringDict& ps);
  static void SetFixedParameters(StringDict& ps);
  // "id<appid>?" (or "<appid>?" without a digit in it), the device id for an impression,
  // then "&key=value" for every other parameter, values form-escaped.
  static std::string MakeQuery(const StringDict& ps, bool impression);
};

}  // namespace analytics
