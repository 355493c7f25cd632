#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/app/Screen.h"
#include "engine/ui/Button.h"
#include "engine/testing/RealtimeWait.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/platform/consent/ATTHelper.h"
#include "src/platform/consent/TLConsentHelper.h"
#include "src/platform/tests/ConsentFixture.h"

namespace platformtest {
namespace {

using platform::TLConsentBehaviour;
using platform::TLConsentHelper;
using sdk::tracking::AuthorizationStatus;

class TrackingStepTest : public ConsentFlowFixture {
 protected:
  TrackingStepTest() {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    sdk::native::IOSDevice::SetSystemVersion("14.5");
    agreeToken_ = platform::Platform::ATTAgree().Subscribe([this](bool agreed) { attAgree = agreed; });
  }
  ~TrackingStepTest() override {
    platform::Platform::ATTAgree().Unsubscribe(agreeToken_);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  }
  static TLConsentBehaviour& Flow() { return *TLConsentBehaviour::Instance(); }
  static size_t Requests() { return Tracking().calls().Count("RequestAuthorization"); }
  // An install of an older version: the pre-prompt comes before the system request.
  static void Updated() { engine::Prefs::SetString("InstallVersion", "0.0.1"); }

  std::optional<bool> attAgree;

 private:
  int agreeToken_ = 0;
};

TEST_F(TrackingStepTest, WhereThereIsNothingToAskTheStepEndsAtOnceWithoutAnEvent) {
  const struct {
    const char* name;
    engine::RuntimePlatform platform;
    const char* version;
    bool rejected;
  } cases[] = {{"Android", engine::RuntimePlatform::Android, "", false},
               {"iOS 14.4", engine::RuntimePlatform::IPhonePlayer, "14.4", false},
               {"iOS 14.4.2", engine::RuntimePlatform::IPhonePlayer, "14.4.2", false},
               {"a version that does not read", engine::RuntimePlatform::IPhonePlayer, "beta", false},
               {"after a rejected form", engine::RuntimePlatform::IPhonePlayer, "17.2", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Application::SetPlatform(c.platform);
    sdk::native::IOSDevice::SetSystemVersion(c.version);
    TLConsentBehaviour::SetIsGdprRejected(c.rejected);
    bool called = false;
    Flow().BeginATT([&] { called = true; });
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(called) << "the callback waits for the main-thread queue";
    t.RunFrames(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(Flow().attHelper(), nullptr);
  }
  EXPECT_EQ(Lines("ATT.BeginATT::Could not use ATT").size(), 5u);
  EXPECT_TRUE(Named("att_agree").empty());
  EXPECT_FALSE(attAgree.has_value());
}

TEST_F(TrackingStepTest, AFreshInstallAsksTheSystemDirectly) {
  Tracking().playerAnswers().Push(AuthorizationStatus::Authorized);
  engine::Task<void> step = TLConsentHelper::BeginATTAsync();
  ASSERT_NE(Flow().attHelper(), nullptr);
  for (auto& prompt : Flow().attHelper()->prepromts) EXPECT_FALSE(prompt->gameObject()->activeSelf());
  EXPECT_EQ(Requests(), 1u);
  ASSERT_TRUE(t.RunUntil([&] { return step.IsCompleted(); }, 5));
  ASSERT_EQ(Named("att_agree").size(), 1u);
  EXPECT_EQ(Named("att_agree")[0].values, std::vector<std::string>{"authorized"});
  EXPECT_EQ(attAgree, true);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Flow().attHelper(), nullptr);
}

TEST_F(TrackingStepTest, AnUpdateInLandscapeShowsTheLandscapePrePromptAndContinueAsks) {
  Updated();
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
  engine::Task<void> step = TLConsentHelper::BeginATTAsync();
  platform::ATTHelper* helper = Flow().attHelper();
  ASSERT_NE(helper, nullptr);
  ASSERT_EQ(helper->prepromts.size(), 2u);
  EXPECT_FALSE(helper->prepromts[0]->gameObject()->activeSelf());
  EXPECT_TRUE(helper->prepromts[1]->gameObject()->activeSelf());
  EXPECT_EQ(Requests(), 0u) << "the player reads the explanation first";
  EXPECT_TRUE(Locked());

  Tap(helper->prepromts[1]->gameObject()->GetComponentsInChildren<engine::ui::Button>(false).at(0));
  EXPECT_EQ(Requests(), 1u);
  ASSERT_TRUE(t.RunUntil([&] { return step.IsCompleted(); }, 5));
  EXPECT_FALSE(Locked());
}

TEST_F(TrackingStepTest, ADenialFromAnotherThreadIsLoggedAndHandedToThePlatform) {
  Tracking().reports().SetDelivery(sdk::Delivery::Worker);
  Tracking().playerAnswers().Push(AuthorizationStatus::Denied);
  engine::Task<void> step = TLConsentHelper::BeginATTAsync();
  ASSERT_TRUE(engine::test::RunUntilRealtime(t, [&] { return step.IsCompleted(); }, 5));
  ASSERT_EQ(Named("att_agree").size(), 1u);
  EXPECT_EQ(Named("att_agree")[0].values, std::vector<std::string>{"denied"});
  EXPECT_EQ(attAgree, false);
}

TEST_F(TrackingStepTest, AnUnansweredRequestCountsAsNotDeterminedAfterAMinuteAndALateAnswerIsIgnored) {
  Tracking().reports().SetDelivery(sdk::Delivery::Held);
  engine::Task<void> step = TLConsentHelper::BeginATTAsync();
  t.RunFor(59);
  EXPECT_FALSE(step.IsCompleted());
  EXPECT_TRUE(Locked());
  t.RunFor(2);
  ASSERT_TRUE(step.IsCompleted());
  EXPECT_FALSE(Locked());
  ASSERT_EQ(Named("att_agree").size(), 1u);
  EXPECT_EQ(Named("att_agree")[0].values, std::vector<std::string>{"not_determined"});
  EXPECT_EQ(attAgree, false);

  Tracking().reports().ReleaseHeld();
  t.RunFrames(3);
  EXPECT_EQ(Named("att_agree").size(), 1u) << "the late answer changes nothing";
}

}  // namespace
}  // namespace platformtest
