#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/task/Task.h"
#include "src/platform/Module.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using platform::CONSENT;
using platform::Module;
using platform::OnChangeConsentAgreeEvent;
using platform::OnCompleteInitializeEvent;
using platform::Platform;
using ::testing::ElementsAre;

struct NotingContext : platform::IModuleContext {
  std::vector<std::string>* seen;
  std::string name;
  bool fail = false;
  NotingContext(std::vector<std::string>* s, std::string n, bool f = false) : seen(s), name(std::move(n)), fail(f) {}
  void Initialize() override {
    seen->push_back(name);
    if (fail) throw std::runtime_error("context " + name + " broke");
  }
};

class StartupChainTest : public PlatformTest {
 protected:
  StartupChainTest() {
    Device();
    // The chain's lines are verbose; the stored user level keeps local logging on
    // through step 5, which reads it.
    engine::Prefs::SetInt("Profile.userLv", platform::Profile::DEFAULT_USER_LV | platform::Profile::LOG_LOCAL);
    Verbose();
  }
  void AddContext(const std::string& name, bool fail = false) {
    Module::AddModuleContext(std::make_shared<NotingContext>(&seen, name, fail));
  }
  std::vector<std::string> seen;
};

TEST_F(StartupChainTest, TheSixStepsRunInOrderAndLogTheirLines) {
  AddContext("a");
  Platform::AddOnCompleteInitialize(OnCompleteInitializeEvent::Make("Remote", "OnComplete", [](platform::Progress) {
    return engine::CompletedTask();
  }));
  engine::Task<void> chain = Platform::InitAsync();
  EXPECT_TRUE(chain.IsCompletedSuccessfully());
  EXPECT_TRUE(Platform::IsInitialized()) << "every step completed at once, so the chain ended inside the call";
  EXPECT_THAT(Lines("RunActions: Platform.InitAsync Called: "),
              ElementsAre("RunActions: Platform.InitAsync Called: Platform.PreventInvalidCalendarException",
                          "RunActions: Platform.InitAsync Called: Platform.InitConsentAsync",
                          "RunActions: Platform.InitAsync Called: Platform.InvokeInitBass",
                          "RunActions: Platform.InitAsync Called: Module.InitAsync",
                          "RunActions: Platform.InitAsync Called: Profile.Init",
                          "RunActions: Platform.InitAsync Called: Platform.InvokeOnCompleteInitializeAsync"));
  auto runner = Lines("RunActions: InitAsync: ");
  ASSERT_EQ(runner.size(), 13u);
  EXPECT_EQ(runner[0], "RunActions: InitAsync: START 0");
  EXPECT_THAT(runner[1], ::testing::StartsWith("RunActions: InitAsync: END 0: Elapsed: 00:00:00.0000000, Total: "));
  EXPECT_THAT(runner[12], ::testing::StartsWith("RunActions: InitAsync: END ALL : 00:00:00"));
  EXPECT_TRUE(t.log().Contains("RunActions: Module.InitAsync: Called 0: platformtest.(anonymous namespace).NotingContext"));
  EXPECT_TRUE(t.log().Contains("RunActions: Platform.InvokeOnCompleteInitializeAsync: Called 0: Remote.OnComplete"));
  EXPECT_TRUE(t.log().Contains("Tollary.GDPR.Promotion.GDPRAgreeAdvertisement::IsTOSAgreed: False"));
  EXPECT_FALSE(t.log().Contains("IsTargetingAdsAgreed")) << "outside the consent region only the terms are broadcast";
  EXPECT_THAT(seen, ElementsAre("a"));
}

TEST_F(StartupChainTest, EmptyListsRunTheirShortForms) {
  Platform::InitAsync().Forget();
  EXPECT_TRUE(Platform::IsInitialized());
  EXPECT_THAT(Lines("RunActions: Module.InitAsync Empty: START"), ElementsAre("RunActions: Module.InitAsync Empty: START 0"));
  auto completion = Lines("RunActions: InvokeOnCompleteInitializeAsync: ");
  ASSERT_EQ(completion.size(), 1u);
  EXPECT_THAT(completion[0], ::testing::StartsWith("RunActions: InvokeOnCompleteInitializeAsync: END ALL : "));
}

TEST_F(StartupChainTest, AStepOverTheFrameBudgetPutsTheNextOneAFrameLater) {
  AddContext("late");
  Platform::InitBAAS().Subscribe([this] { t.clock().Advance(0.3); });
  engine::Task<void> chain = Platform::InitAsync();
  EXPECT_THAT(Lines("RunActions: InitAsync: 3: overtime"), ElementsAre("RunActions: InitAsync: 3: overtime: 00:00:00.3000000"));
  EXPECT_TRUE(seen.empty()) << "step 4 waits for the next frame";
  EXPECT_FALSE(Platform::IsInitialized());
  t.Step();
  EXPECT_THAT(seen, ElementsAre("late"));
  EXPECT_TRUE(chain.IsCompletedSuccessfully());
  EXPECT_TRUE(Platform::IsInitialized());
  // The total leaves the wait out and still counts the long step.
  auto end = Lines("RunActions: InitAsync: END ALL : ");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0], "RunActions: InitAsync: END ALL : 00:00:00.3000000");
}

TEST_F(StartupChainTest, ProgressIsTheStepShareAndStopsAtFiveSixthsWithoutCompletionListeners) {
  std::vector<float> reported;
  Platform::InitAsync([&](float p) { reported.push_back(p); }).Forget();
  ASSERT_FALSE(reported.empty());
  EXPECT_FLOAT_EQ(reported.back(), 5.0f / 6.0f);
  for (float p : reported) EXPECT_LE(p, 5.0f / 6.0f + 1e-6f);
}

TEST_F(StartupChainTest, ACompletionListenerReportsIntoTheLastSixthAndIsAwaited) {
  std::vector<float> reported;
  engine::CompletionSource<> remote;
  Platform::AddOnCompleteInitialize(OnCompleteInitializeEvent::Make("Remote", "OnComplete", [&](platform::Progress p) {
    p(0.5f);
    return remote.task();
  }));
  engine::Task<void> chain = Platform::InitAsync([&](float p) { reported.push_back(p); });
  EXPECT_FLOAT_EQ(reported.back(), 5.5f / 6.0f);
  EXPECT_FALSE(Platform::IsInitialized()) << "the chain waits for the listener's task";
  remote.SetResult();
  t.Step();
  EXPECT_TRUE(chain.IsCompletedSuccessfully());
  EXPECT_TRUE(Platform::IsInitialized());
}

TEST_F(StartupChainTest, AListenerAddedDuringABroadcastWaitsForTheNextOne) {
  int late = 0;
  auto lateOne = OnChangeConsentAgreeEvent::Make("Late", "OnChange", [&](CONSENT, bool) { ++late; });
  int early = 0;
  Platform::AddOnChangeConsentAgree(OnChangeConsentAgreeEvent::Make("Early", "OnChange", [&](CONSENT, bool) {
    ++early;
    Platform::AddOnChangeConsentAgree(lateOne);
  }));
  Platform::InitAsync().Forget();
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
  Platform::InvokeOnChangeConsentAgree(CONSENT::TOS_Agreed, true);
  EXPECT_EQ(late, 1);
  // The same entry may stand twice; removing takes one.
  Platform::RemoveOnChangeConsentAgree(lateOne);
  Platform::InvokeOnChangeConsentAgree(CONSENT::TOS_Agreed, true);
  EXPECT_EQ(late, 2);
}

TEST_F(StartupChainTest, AContextThatThrowsStopsTheChainAndTheStopIsLoggedByName) {
  AddContext("first");
  AddContext("broken", true);
  AddContext("never");
  int completions = 0;
  Platform::AddOnCompleteInitialize(OnCompleteInitializeEvent::Make("Remote", "OnComplete", [&](platform::Progress) {
    ++completions;
    return engine::CompletedTask();
  }));
  engine::Task<void> chain = Platform::InitAsync();
  EXPECT_TRUE(chain.IsFaulted());
  EXPECT_FALSE(Platform::IsInitialized());
  EXPECT_THAT(seen, ElementsAre("first", "broken"));
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(t.log().Contains("RunActions: Platform.InitAsync Called: Profile.Init"));
  EXPECT_TRUE(t.log().Contains("RunActions: Module.InitAsync: 1 (platformtest.(anonymous namespace).NotingContext) failed"));
  EXPECT_TRUE(t.log().Contains("RunActions: InitAsync: 3 (Module.InitAsync) failed"));
  EXPECT_TRUE(t.log().Contains("context broken broke"));
  EXPECT_GE(t.log().CountOfType(engine::LogType::Error), 2);
}

TEST_F(StartupChainTest, TheConsentRegionAlsoBroadcastsTheTargetingAnswer) {
  Device().locale = "DE";
  std::vector<std::string> heard;
  Platform::AddOnChangeConsentAgree(OnChangeConsentAgreeEvent::Make("Ads", "OnChange", [&](CONSENT type, bool agreed) {
    heard.push_back(std::string(Platform::ConsentKey(type)) + (agreed ? " yes" : " no"));
  }));
  engine::Prefs::SetString("Targeting_Ads_Agreed", "yes");
  Platform::InitAsync().Forget();
  EXPECT_THAT(heard, ElementsAre("TOS_Agreed no", "Targeting_Ads_Agreed yes"));
  EXPECT_TRUE(t.log().Contains("Tollary.GDPR.Promotion.GDPRAgreeAdvertisement::IsTargetingAdsAgreed: True"));
}

}  // namespace
}  // namespace platformtest
