// The attribution SDK stand-in: what counts as sent, stop and restart, the conversion
// callbacks on the main thread, and the device id kept across runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <unistd.h>

#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/attribution/AppsFlyerSdk.h"

namespace sdk::attribution {
namespace {

class AppsFlyerSdkTest : public ::testing::Test {
 protected:
  AppsFlyerSdkTest() { sdk.Reset(); }
  ~AppsFlyerSdkTest() override { sdk.Reset(); }
  AppsFlyerSdk& sdk = AppsFlyerSdk::Shared();
};

TEST_F(AppsFlyerSdkTest, EventsCountOnlyWhileTheSdkRuns) {
  engine::test::TestApp t;
  sdk.SendEvent("before_init", {});
  sdk.InitSDK("key", "app", std::nullopt);
  sdk.SendEvent("before_start", {});
  sdk.StartSDK();
  sdk.SendEvent("running", {{"k", "v"}});
  sdk.StopSDK(true);
  sdk.SendEvent("stopped", {});
  sdk.StopSDK(false);
  sdk.SendEvent("restarted", {});
  EXPECT_EQ(sdk.sentEventNames(), (std::vector<std::string>{"running", "restarted"}));
  EXPECT_EQ(sdk.droppedEventCount(), 3);
  sdk.LogAdRevenue({"network", "mediation", "USD", 0.01, {}});
  sdk.StartAdRevenue({AdRevenueType::Generic});
  sdk.LogAdRevenue({"network", "mediation", "USD", 0.02, {}});
  ASSERT_EQ(sdk.adRevenues().size(), 1u);
  EXPECT_DOUBLE_EQ(sdk.adRevenues()[0].revenue, 0.02);
}

TEST_F(AppsFlyerSdkTest, ConversionDataReachTheListenerOnTheMainThread) {
  engine::test::TestApp t;
  t.app().Service<engine::TaskService>();
  std::vector<std::string> heard;
  const auto main = std::this_thread::get_id();
  bool onMain = true;
  ConversionListener listener{[&](const std::string& j) {
                                heard.push_back("data " + j);
                                onMain = onMain && std::this_thread::get_id() == main;
                              },
                              [&](const std::string& e) { heard.push_back("fail " + e); },
                              [&](const std::string& j) { heard.push_back("open " + j); },
                              [&](const std::string& e) { heard.push_back("open fail " + e); }};
  sdk.DeliverConversionData("{}");  // no listener yet: nobody hears it
  sdk.InitSDK("key", "app", listener);
  sdk.DeliverConversionData(R"({"campaign":"c"})");
  sdk.DeliverConversionDataFailure("timeout");
  sdk.DeliverAppOpenAttribution("{}");
  EXPECT_TRUE(heard.empty()) << "delivered on the main thread's queue";
  t.RunFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{R"(data {"campaign":"c"})", "fail timeout", "open {}"}));
  EXPECT_TRUE(onMain);
}

TEST_F(AppsFlyerSdkTest, TheDeviceIdIsKeptInTheDataFolder) {
  const auto folder = std::filesystem::temp_directory_path() / ("nf-attribution-" + std::to_string(::getpid()));
  engine::test::TestAppOptions options;
  options.dataPath = folder.string();
  std::string first;
  {
    engine::test::TestApp t(options);
    first = sdk.GetAppsFlyerId();
    EXPECT_EQ(sdk.GetAppsFlyerId(), first);
    EXPECT_NE(first.find('-'), std::string::npos);
  }
  sdk.Reset();
  {
    engine::test::TestApp t(options);
    EXPECT_EQ(sdk.GetAppsFlyerId(), first) << "the next run reads it back";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sdk::attribution
