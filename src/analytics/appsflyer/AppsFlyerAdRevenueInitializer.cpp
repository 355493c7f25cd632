#include "src/analytics/appsflyer/AppsFlyerAdRevenueInitializer.h"

#include "sdk/attribution/AppsFlyerSdk.h"
#include "src/analytics/AppsFlyerManager.h"

namespace analytics {

void AppsFlyerAdRevenueInitializer::BeforeSceneLoad() { AppsFlyerManager::AddOnAfterInitialize(Init); }

void AppsFlyerAdRevenueInitializer::Init() {
  sdk::attribution::AppsFlyerSdk::Shared().StartAdRevenue({sdk::attribution::AdRevenueType::Generic});
}

}  // namespace analytics
