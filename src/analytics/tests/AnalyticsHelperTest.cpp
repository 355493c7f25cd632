#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/AppsFlyerManager.h"
#include "src/platform/AnalyticsServices.h"

namespace {

using analytics::AnalyticsHelper;

TEST(AnalyticsHelperTest, EventsAreRecordedWithTheirMaskAndThePlatformReachesThem) {
  engine::test::TestApp t;
  EXPECT_FALSE(platform::AnalyticsServices::LogEvent("early", {})) << "unbound: dropped";
  AnalyticsHelper::BindPlatform();
  EXPECT_TRUE(AnalyticsHelper::LogEvent("att_agree", {"1"}));
  EXPECT_TRUE(AnalyticsHelper::LogEvent("only_attribution", analytics::APPSFLYER, {}));
  EXPECT_TRUE(platform::AnalyticsServices::LogEvent("devicetoken", {"abc"}));
  EXPECT_FALSE(AnalyticsHelper::LogEvent("", {}));
  auto events = AnalyticsHelper::Recorded();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].mask, 7);
  EXPECT_EQ(events[0].values, std::vector<std::string>{"1"});
  EXPECT_EQ(events[1].mask, 8);
  EXPECT_EQ(events[2].name, "devicetoken");
  EXPECT_EQ(events[2].mask, 7);
  platform::AnalyticsServices::Unbind();

  analytics::AppsFlyerManager attribution;
  EXPECT_EQ(analytics::AppsFlyerManager::Instance(), nullptr);
  attribution.Initialize();  // its start-up goes on a frame later
  t.RunFrames(1);
  EXPECT_EQ(analytics::AppsFlyerManager::Instance(), &attribution);
}

}  // namespace
