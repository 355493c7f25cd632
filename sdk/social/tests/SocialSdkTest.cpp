#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/social/AdNetworkSettings.h"
#include "sdk/social/SocialSdk.h"

namespace sdk::social {
namespace {

TEST(SocialSdkTest, InitAnswersAndDataProcessingSettingsAsScripted) {
  struct Case {
    const char* name;
    std::optional<InitAnswer> init;  // none: the default
    bool initThrows;
    std::optional<DataProcessingOptions> options;  // with a country: the long form
    bool completed;
    bool initializedAfter;
    std::vector<std::string> optionArgs;
  } cases[] = {
      {"defaults", {}, false, std::nullopt, true, true, {}},
      {"init without an app id", InitAnswer::NotInitialized(), false, std::nullopt, true, false, {}},
      {"init throws", {}, true, std::nullopt, false, false, {}},
      {"limited data use", {}, false, DataProcessingOptions{{"LDU"}, 0, 0}, true, true, {"[LDU]", "0", "0"}},
      {"short form", {}, false, DataProcessingOptions{{}, std::nullopt, std::nullopt}, true, true, {"[]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SocialSdk sdk;
    AdNetworkSettings ads;
    sdk.reports().SetDelivery(Delivery::Inline);
    if (c.init) sdk.initAnswers().Push(*c.init);
    if (c.initThrows) sdk.FailNext("Init");
    bool completed = false, initializedInCallback = false;
    auto init = [&] {
      sdk.Init([&] {
        completed = true;
        initializedInCallback = sdk.IsInitialized();
      });
    };
    if (c.initThrows) EXPECT_THROW(init(), SdkError);
    else init();
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(initializedInCallback, c.initializedAfter);
    EXPECT_EQ(sdk.IsInitialized(), c.initializedAfter);
    auto apply = [&](auto& target) {
      const DataProcessingOptions& o = *c.options;
      if (o.country) target.SetDataProcessingOptions(o.options, *o.country, *o.state);
      else target.SetDataProcessingOptions(o.options);
      EXPECT_EQ(target.calls().Last("SetDataProcessingOptions")->args, c.optionArgs) << target.name();
    };
    if (c.options) {
      apply(sdk);
      apply(ads);
    }
    EXPECT_EQ(sdk.dataProcessingOptions(), c.options);
    EXPECT_EQ(ads.dataProcessingOptions(), c.options);
  }
}

TEST(SocialSdkTest, InitCompletesWhereItsDeliverySays) {
  engine::test::TestApp t;
  t.app().Service<engine::TaskService>();
  SocialSdk sdk;  // the main-thread queue is its default delivery
  std::thread::id where;
  sdk.Init([&] { where = std::this_thread::get_id(); });
  EXPECT_FALSE(sdk.IsInitialized());  // a poll in the same frame still sees it starting
  ASSERT_TRUE(t.RunUntil([&] { return sdk.IsInitialized(); }, 1));
  EXPECT_EQ(where, std::this_thread::get_id());

  sdk.reports().SetDelivery(Delivery::Worker);
  std::atomic<bool> done{false};
  sdk.Init([&] {
    where = std::this_thread::get_id();
    done = true;
  });
  ASSERT_TRUE(sdk.reports().WaitIdle());
  EXPECT_TRUE(done);
  EXPECT_NE(where, std::this_thread::get_id());
  EXPECT_EQ(where, sdk.reports().WorkerThreadId());
}

}  // namespace
}  // namespace sdk::social
