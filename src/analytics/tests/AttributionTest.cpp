// The attribution module against its SDK stand-in: when tracking runs, the install-day
// events, the held sends of the attribution channel, the install's campaign data, the
// push token and the ad-revenue connector.
#include <ostream>

#include "engine/app/Application.h"
#include "engine/resources/Templates.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "src/analytics/AppsFlyerManager.h"
#include "src/analytics/appsflyer/AnalyticsAppsflyerSender.h"
#include "src/analytics/appsflyer/AppsFlyerAdRevenueInitializer.h"
#include "src/analytics/appsflyer/AppsFlyerCustomSender.h"
#include "src/analytics/appsflyer/AppsFlyerObjectScript.h"
#include "src/analytics/tests/AnalyticsFixture.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"

namespace analyticstest {
namespace {

using analytics::AnalyticsHelper;
using analytics::AppsFlyerManager;
using foundation::DateTime;
using platform::Platform;
using sdk::attribution::AppsFlyerSdk;

AppsFlyerSdk& Sdk() { return AppsFlyerSdk::Shared(); }

class AttributionTest : public AnalyticsTest {
 protected:
  AttributionTest() {
    Sdk().Reset();
    Sdk().SetDeviceId("1798675200000-1111111111111111111");
    analytics::AppsFlyerObjectScript::RegisterTemplate();
    platform::ConfigurationTable table;
    table.appsflyer_appid = "dev-key-of-the-app";
    table.bundle = "com.ninefold.game";
    table.storekey = "id123456";
    table.storeType = platform::StoreType::GoogleStore;
    platform::PlatformContext::SetConfigurationTable(table);
    attribution = std::make_shared<analytics::AnalyticsAppsflyerSender>();
    AnalyticsHelper::AddSender(attribution);
    firebase = AddSender(analytics::FIREBASE);
  }
  ~AttributionTest() override {
    engine::Templates::Unregister(AppsFlyerManager::kHostTemplate);
    Sdk().Reset();
  }
  // The module made and started as the start-up chain does, then its host's start.
  std::shared_ptr<AppsFlyerManager> StartModule() {
    auto manager = std::make_shared<AppsFlyerManager>();
    manager->Initialize();
    t.RunFrames(3);
    return manager;
  }
  void InstalledDaysAgo(double days) {
    platform::Profile::SetInstallTime(DateTime::UtcNow().AddDays(-days));
  }
  std::vector<std::string> SdkNames() { return Sdk().sentEventNames(); }

  std::shared_ptr<analytics::AnalyticsAppsflyerSender> attribution;
  std::shared_ptr<RecordingSender> firebase;
};

struct RetentionCase {
  double days;
  const char* attributionEvent;  // "" for none
  const char* defaultEvent;
};

void PrintTo(const RetentionCase& c, std::ostream* os) { *os << c.days << " days"; }

class RetentionTest : public AttributionTest, public ::testing::WithParamInterface<RetentionCase> {};

TEST_P(RetentionTest, TheInstallDaysSendTheirEventsToTheirChannels) {
  const RetentionCase& c = GetParam();
  InstalledDaysAgo(c.days);
  auto manager = StartModule();
  ASSERT_TRUE(manager->IsInitialized());
  if (std::string(c.attributionEvent).empty()) {
    EXPECT_TRUE(SdkNames().empty());
    EXPECT_TRUE(firebase->names().empty());
    return;
  }
  EXPECT_EQ(SdkNames(), std::vector<std::string>{c.attributionEvent});
  EXPECT_EQ(Get(Sdk().sentEvents()[0].values, c.attributionEvent), "1");
  EXPECT_EQ(Get(Sdk().sentEvents()[0].values, "af_id"), "1798675200000-1111111111111111111") << "the properties ride along";
  EXPECT_EQ(firebase->names(), std::vector<std::string>{c.defaultEvent});
  EXPECT_EQ(Get(firebase->sent[0].second, "v1"), "1");
}

INSTANTIATE_TEST_SUITE_P(Days, RetentionTest,
                         ::testing::Values(RetentionCase{7.0, "af_d7", "d7"}, RetentionCase{7.99, "af_d7", "d7"},
                                           RetentionCase{5.5, "", ""}, RetentionCase{1.2, "af_d1", "d1"},
                                           RetentionCase{28.0, "af_d28", "d28"}, RetentionCase{0.5, "", ""}));

TEST_F(AttributionTest, TrackingNeedsBothAgreementsWhereConsentIsAskedAndFollowsEveryChange) {
  device->locale = "DE";
  Platform::SetIsTOSAgreed(true);
  Platform::SetIsTargetingAdsAgreed(false);
  auto manager = StartModule();
  EXPECT_FALSE(manager->IsInitialized()) << "the terms alone do not start tracking";
  EXPECT_FALSE(Sdk().initialized());

  Platform::SetIsTargetingAdsAgreed(true);
  t.RunFrames(3);
  ASSERT_TRUE(manager->IsInitialized());
  EXPECT_TRUE(Sdk().running());

  Platform::SetIsTargetingAdsAgreed(false);
  EXPECT_TRUE(Sdk().IsSDKStopped());
  EXPECT_TRUE(t.log().Contains("AppsFlyer off"));
  Platform::SetIsTOSAgreed(true);  // another change while targeted ads stay refused
  EXPECT_TRUE(Sdk().IsSDKStopped());

  Platform::SetIsTargetingAdsAgreed(true);
  EXPECT_TRUE(Sdk().running()) << "agreeing again restarts the SDK";
  EXPECT_TRUE(t.log().Contains("AppsFlyer on"));
  EXPECT_EQ(Sdk().calls().Count("InitSDK"), 1u);
}

TEST_F(AttributionTest, EventsHeldBeforeTheSdkRunsGoOutInOrderJustBeforeTheNextOne) {
  InstalledDaysAgo(4);
  for (const char* name : {"first", "second", "third"}) AnalyticsHelper::LogEvent(name, analytics::APPSFLYER, {1});
  EXPECT_EQ(analytics::AnalyticsAppsflyerSender::HeldCount(), 3u);
  auto manager = StartModule();
  ASSERT_TRUE(manager->IsInitialized());
  EXPECT_TRUE(SdkNames().empty()) << "released only by the next send";
  AnalyticsHelper::LogEvent("fourth", analytics::APPSFLYER, analytics::EventParameters().Add("score", 2.5));
  EXPECT_EQ(SdkNames(), (std::vector<std::string>{"first", "second", "third", "fourth"}));
  EXPECT_EQ(Get(Sdk().sentEvents()[3].values, "score"), "2.5");
  EXPECT_EQ(analytics::AnalyticsAppsflyerSender::HeldCount(), 0u);
}

TEST_F(AttributionTest, WithoutTheHostTemplateTheModuleIsNotInitialisedAndSendsWait) {
  engine::Templates::Unregister(AppsFlyerManager::kHostTemplate);
  auto manager = StartModule();
  EXPECT_FALSE(manager->IsInitialized());
  EXPECT_FALSE(Sdk().initialized());
  EXPECT_TRUE(t.log().Contains("AppsFlyerObject is missing"));
  AnalyticsHelper::LogEvent("waits", analytics::APPSFLYER, {1});
  EXPECT_EQ(analytics::AnalyticsAppsflyerSender::HeldCount(), 1u);
  EXPECT_EQ(Sdk().droppedEventCount(), 0);
}

TEST_F(AttributionTest, TheHostInitialisesTheSdkWithTheStoresAppIdAndFillsTheProfileFromTheInstallsData) {
  struct Case {
    engine::RuntimePlatform platform;
    platform::StoreType store;
    const char* appId;  // what the SDK's init gets
  } cases[] = {
      {engine::RuntimePlatform::IPhonePlayer, platform::StoreType::AppleStore, "id123456"},
      {engine::RuntimePlatform::LinuxPlayer, platform::StoreType::GoogleStore, "com.ninefold.game"},
      {engine::RuntimePlatform::Android, platform::StoreType::GoogleStore, ""},  // the key alone
  };
  for (const auto& c : cases) {
    platform::ConfigurationTable table = platform::PlatformContext::GetConfigurationTable();
    table.storeType = c.store;
    EXPECT_EQ(AppsFlyerManager::GetAppId(table), c.store == platform::StoreType::AppleStore ? "id123456" : "com.ninefold.game");
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.appId);
    Sdk().Reset();
    engine::Application::SetPlatform(c.platform);
    platform::ConfigurationTable table = platform::PlatformContext::GetConfigurationTable();
    table.storeType = c.store;
    platform::PlatformContext::SetConfigurationTable(table);
    auto manager = StartModule();
    auto init = Sdk().calls().Last("InitSDK");
    ASSERT_TRUE(init.has_value());
    EXPECT_EQ(init->args, (std::vector<std::string>{"dev-key-of-the-app", c.appId, "true"}));
    EXPECT_FALSE(t.log().Contains("dev-key-of-the-app")) << "the SDK key is not logged";
    engine::Object::Destroy(manager->appsFlyerObject());
    t.RunFrames(1);
  }
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  auto manager = StartModule();
  Sdk().DeliverConversionData(R"({"campaign": "spring", "media_source": null, "af_siteid": 42, "other": "x"})");
  t.RunFrames(2);
  EXPECT_EQ(platform::Profile::Campaign(), "spring");
  EXPECT_EQ(platform::Profile::MediaSource(), "");
  EXPECT_EQ(platform::Profile::AFSiteID(), "42");
  Sdk().DeliverConversionData("not json");
  t.RunFrames(2);
  EXPECT_EQ(platform::Profile::Campaign(), "spring") << "unreadable data change nothing";
}

TEST_F(AttributionTest, ThePushTokenAndTheAdRevenueConnectorReachTheSdk) {
  analytics::AppsFlyerAdRevenueInitializer::BeforeSceneLoad();
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  auto manager = StartModule();
  EXPECT_TRUE(Sdk().adRevenueStarted());
  EXPECT_EQ(Sdk().adRevenueTypes(), std::vector<sdk::attribution::AdRevenueType>{sdk::attribution::AdRevenueType::Generic});
  // The token comes on the messaging SDK's own thread and reaches the SDK on the main one.
  sdk::messaging::MessagingSdk::Shared().DeliverToken("push-token-1");
  ASSERT_TRUE(sdk::messaging::MessagingSdk::Shared().reports().WaitIdle());
  t.RunFrames(2);
  EXPECT_EQ(Sdk().uninstallToken(), "push-token-1");
}

TEST_F(AttributionTest, ACrossPromotionQueryNamesTheAppAndEscapesItsValues) {
  analytics::StringDict ps{{"appid", "123456"}, {"af_siteid", "nine fold"}, {"af_ad", "a&b"}, {"pid", "someone"},
                           {"af_cost_value", "0.1"}, {"c", "spring"}};
  analytics::AppsFlyerCustomSender::SetFixedParameters(ps);
  ASSERT_TRUE(analytics::AppsFlyerCustomSender::ValidateParameters(ps));
  device->vendor = "v 1";
  EXPECT_EQ(analytics::AppsFlyerCustomSender::MakeQuery(ps, true),
            "id123456?&advertising_id=v+1&af_siteid=nine+fold&af_ad=a%26b&pid=tollary&af_cost_value=0.1&c=spring"
            "&af_cost_model=CPI&af_cost_currency=USD");
  ps[0].second = "com.maker.other";
  EXPECT_EQ(analytics::AppsFlyerCustomSender::MakeQuery(ps, false).substr(0, 16), "com.maker.other?");
  EXPECT_FALSE(analytics::AppsFlyerCustomSender::ValidateParameters({{"appid", "1"}}));
  EXPECT_TRUE(t.log().Contains("paramters are invalid!!! (af_siteid)"));
}

}  // namespace
}  // namespace analyticstest
