// The facade's own events: account deletion, stages, item flow, the session summary, the
// consent and start-up events, the user properties and the quit backup on iOS.
#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "src/analytics/BackupHandler.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/analytics/actionevent/LifetimeEvents.h"
#include "src/analytics/tests/AnalyticsFixture.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/foundation/core/TabbedJsonSerializer.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"

namespace analyticstest {
namespace {

using analytics::AnalyticsHelper;
using platform::Profile;

class FacadeEventsTest : public AnalyticsTest {
 protected:
  FacadeEventsTest() {
    foundation::SimpleJsonConverter::SetSerializer(std::make_shared<foundation::TabbedJsonSerializer>());
    manager = AnalyticsHelper::analyticsManager();
    firebase = AddSender(analytics::FIREBASE);
    eventLog = AddSender(analytics::SKIFF);
  }
  std::shared_ptr<analytics::AnalyticsManager> manager;
  std::shared_ptr<RecordingSender> firebase, eventLog;
};

TEST_F(FacadeEventsTest, AFailedDeletionsReasonIsSentInThreeParts) {
  struct Case {
    size_t length;
    std::vector<size_t> parts;
  } cases[] = {{130, {64, 64, 2}}, {0, {0, 0, 0}}, {64, {64, 0, 0}}, {128, {64, 64, 0}}, {200, {64, 64, 64}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    firebase->sent.clear();
    ASSERT_TRUE(AnalyticsHelper::LogAccountDeleteFailed(std::string(c.length, 'r')));
    ASSERT_EQ(firebase->names(), std::vector<std::string>{"account_deletion"});
    const StringDict& named = firebase->sent[0].second;
    EXPECT_EQ(Get(named, "v1"), "fail");
    EXPECT_EQ(Get(named, "v2").size(), c.parts[0]);
    EXPECT_EQ(Get(named, "v3").size(), c.parts[1]);
    EXPECT_EQ(Get(named, "v4").size(), c.parts[2]);
  }
  EXPECT_TRUE(eventLog->sent.empty()) << "deletion events go to the analytics SDK only";
}

TEST_F(FacadeEventsTest, ASucceededDeletionCarriesNoToken) {
  ForwardLogLines();
  SvcPlatform::Diagnostics::Debugger::SetEnableLocalLog(true);
  ASSERT_TRUE(AnalyticsHelper::LogAccountDeleteSucceed("bridge-token-4711"));
  EXPECT_EQ(firebase->sent[0].second, (StringDict{{"v1", "success"}, {"v2", ""}, {"v3", ""}, {"v4", ""}}));
  EXPECT_FALSE(t.log().Contains("bridge-token-4711"));
}

TEST_F(FacadeEventsTest, OneStageAtATime) {
  t.RunFor(1);
  EXPECT_FALSE(AnalyticsHelper::EndStageEvent(true, 3, 0, 2147483647)) << "no stage open";

  EXPECT_TRUE(AnalyticsHelper::StartStageEvent("stage_a", 3));
  const float firstStart = manager->startTime();
  t.RunFor(1);
  EXPECT_FALSE(AnalyticsHelper::StartStageEvent("stage_b", 4)) << "a second start is refused";
  EXPECT_EQ(Profile::LastStageName(), "stage_b") << "... but its stage is kept";
  EXPECT_EQ(manager->lastPlayedLevel(), 4);
  EXPECT_GT(manager->startTime(), firstStart);

  EXPECT_TRUE(AnalyticsHelper::EndStageEvent(true, 3, 0.5f, 3));
  EXPECT_TRUE(t.log().Contains("level:3_Should_be_lastPlayedLevel:4!!!"));
  EXPECT_EQ(firebase->names(), (std::vector<std::string>{"enter_level3", "level_start", "cleared_level3", "level_end"}));
  EXPECT_EQ(Get(firebase->sent[1].second, "level_name"), "stage_a");
  EXPECT_EQ(Get(firebase->sent[3].second, "level_name"), "stage_b");
  EXPECT_EQ(eventLog->names(), (std::vector<std::string>{"enter_level3", "cleared_level3"}));

  // The game's own level number lies outside the funnel: only the analytics SDK's pair.
  firebase->sent.clear();
  AnalyticsHelper::StartStageEvent("stage_c", 2147483647);
  AnalyticsHelper::EndStageEvent(false, 0, 0, 2147483647);
  EXPECT_EQ(firebase->names(), (std::vector<std::string>{"level_start", "level_end"}));
}

TEST_F(FacadeEventsTest, ItemFlowEvents) {
  Profile::SetLastStageName("stage_9");
  EXPECT_TRUE(AnalyticsHelper::LogItemUse("coin", 30, 70, "shop", 0.25f));
  EXPECT_TRUE(AnalyticsHelper::LogItemBuy("heart", 1, 5, "popup", 0.99f));
  EXPECT_TRUE(AnalyticsHelper::LogItemEarn("coin", 5, 75, "reward", 0));
  EXPECT_EQ(firebase->names(), (std::vector<std::string>{"spend_virtual_currency", "Cofferton_Use", "Cofferton_Buy",
                                                         "earn_virtual_currency", "Cofferton_Earn"}));
  EXPECT_EQ(firebase->sent[0].second, (StringDict{{"virtual_currency_name", "coin"}, {"value", "30"}}));
  EXPECT_EQ(firebase->sent[1].second,
            (StringDict{{"v1", "coin"}, {"v2", "30"}, {"v3", "70"}, {"v4", "stage_9"}, {"v5", "shop"}, {"v6", "0.25"}}));
  EXPECT_EQ(eventLog->names(), (std::vector<std::string>{"Cofferton_Use", "Cofferton_Buy", "Cofferton_Earn"}));
}

TEST_F(FacadeEventsTest, APauseSendsTheSessionSummaryAndFeedsTheDailySessionCounter) {
  analytics::ActionEventManager::SetActionEvent(std::make_shared<analytics::SessionEvent>());
  engine::Application::SetTargetFrameRate(60);
  Profile::UpdateFPSHistory(50);
  Profile::UpdateFPSHistory(60);
  Profile::SetAccumSessionTime(100);
  Profile::UpdateSessionStartTime();
  t.RunFor(2);
  t.app().SetPaused(true);

  ASSERT_FALSE(firebase->sent.empty());
  const auto& [name, named] = firebase->sent.front();
  EXPECT_EQ(name, "session");
  EXPECT_NEAR(std::stod(Get(named, "v1")), 2.0, 0.05) << "session seconds";
  EXPECT_NEAR(std::stod(Get(named, "v2")), 2.0, 0.05) << "today's seconds";
  EXPECT_EQ(Get(named, "v3"), "0") << "used memory (none measured on the desktop)";
  EXPECT_EQ(Get(named, "v4"), "55") << "mean frame rate";
  EXPECT_EQ(Get(named, "v5"), "60") << "target frame rate";
  EXPECT_EQ(Profile::AccumSessionCount(), 1);
  EXPECT_EQ(Profile::DailySessionCount(), 1);
  EXPECT_NEAR(engine::Prefs::GetFloat("AccumSessionTime", 0), 102.0, 0.05);
  EXPECT_EQ(analytics::ActionEventManager::GetActionEvent("AEO_SESS")->Value(), 1) << "today's session count";
  EXPECT_EQ(firebase->names(), (std::vector<std::string>{"session", "AEO_SESS", "AEO_SESS_1"}));
}

TEST_F(FacadeEventsTest, ConsentChangesSetTheirPropertyAndLogTheirEvent) {
  manager->BindEvents();
  platform::Platform::SetConsentAgree(platform::CONSENT::Targeting_Ads_Agreed, false);
  platform::Platform::SetConsentAgree(platform::CONSENT::TOS_Agreed, true);
  EXPECT_EQ(firebase->properties, (StringDict{{"agreed_ad_targeting", "False"}, {"agreed_tos", "True"}}));
  EXPECT_EQ(firebase->names(), (std::vector<std::string>{"Targeting_Ads_Agreed", "TOS_Agreed"}));
  EXPECT_EQ(Get(firebase->sent[0].second, "v1"), "0");
  EXPECT_EQ(Get(firebase->sent[1].second, "v1"), "1");
}

TEST_F(FacadeEventsTest, TheBackendStartAndANewPrefixSetTheInstallProperties) {
  manager->BindEvents();
  device->vendor = "vendor-77";
  platform::Platform::InitBAAS().Raise();
  EXPECT_EQ(Get(firebase->properties, "vid"), "vendor-77");
  EXPECT_EQ(Get(firebase->properties, "iv"), Profile::InstallVersion());
  EXPECT_EQ(Get(firebase->properties, "v"), engine::Application::version());
  firebase->properties.clear();
  Profile::SetPrefix(".MASTER");
  EXPECT_EQ(firebase->properties,
            (StringDict{{"iv", Profile::InstallVersion() + ".MASTER"}, {"v", engine::Application::version() + ".MASTER"}}));
}

TEST_F(FacadeEventsTest, TheEndOfStartUpOnAndroidLogsAMissingPlugIn) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  sdk::native::Bridge::FailNext("tollaryext.init", "no such class");
  float heard = 0;
  auto done = manager->OnCompleteInitializeEvent([&](float p) { heard = p; });
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_EQ(heard, 1.0f);
  EXPECT_EQ(firebase->names(), std::vector<std::string>{"TS_AsycTaskNotExist"});
  EXPECT_EQ(firebase->sent[0].second, (StringDict{{"v1", ""}, {"v2", ""}}));
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(FacadeEventsTest, OnIosEventsAfterTheQuitRequestAreStoredAndSentAtTheNextStart) {
  manager->BindEvents();
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  t.app().Quit();
  EXPECT_TRUE(analytics::BackupHandler::isApplicationQuitting());
  EXPECT_TRUE(firebase->sent.empty()) << "even the session event is kept back";
  EXPECT_FALSE(AnalyticsHelper::LogEvent("late", analytics::FIREBASE, {"x", 2.5}));
  auto stored = analytics::BackupHandler::Deserialize(engine::Prefs::GetString(analytics::BackupHandler::kObjectsKey, ""));
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].eventName, "session");
  EXPECT_EQ(stored[1].eventName, "late");
  EXPECT_EQ(stored[1].analyticsType, analytics::FIREBASE);
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);

  // The next start: the stored settings carry over, the events go through the pipeline again.
  const std::string text = engine::Prefs::GetString(analytics::BackupHandler::kObjectsKey, "");
  engine::test::TestApp next;
  next.app().Service<engine::TaskService>();
  auto again = std::make_shared<RecordingSender>(analytics::FIREBASE);
  ASSERT_TRUE(AnalyticsHelper::AddSender(again));
  engine::Prefs::SetString(analytics::BackupHandler::kObjectsKey, text);
  engine::Prefs::SetString(analytics::BackupHandler::kOldArrayKey, "old");
  analytics::BackupHandler::AfterSceneLoad();
  EXPECT_EQ(again->names(), (std::vector<std::string>{"session", "late"}));
  EXPECT_EQ(Get(again->sent[1].second, "v2"), "2.5");
  EXPECT_FALSE(engine::Prefs::HasKey(analytics::BackupHandler::kObjectsKey));
  EXPECT_FALSE(engine::Prefs::HasKey(analytics::BackupHandler::kOldArrayKey));

  // A broken stored list is asserted and sends nothing.
  engine::Prefs::SetString(analytics::BackupHandler::kObjectsKey, "[{\"eventName\":");
  again->sent.clear();
  analytics::BackupHandler::AfterSceneLoad();
  EXPECT_TRUE(again->sent.empty());
  EXPECT_TRUE(next.log().Contains("LoadBackupLogs_Failed"));
}

}  // namespace
}  // namespace analyticstest
