#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Button.h"
#include "src/platform/Platform.h"
#include "engine/resources/Templates.h"
#include "src/platform/consent/ConsentKR.h"
#include "src/foundation/pool/TLPool.h"
#include "src/platform/consent/TLConsentCheatView.h"
#include "src/platform/consent/ConsentWorld.h"
#include "src/platform/consent/ConsentLayout.h"
#include "src/platform/consent/TLConsentHelper.h"
#include "src/platform/tests/ConsentFixture.h"

namespace platformtest {
namespace {

using platform::Platform;
using platform::TLConsentBehaviour;
using platform::TLConsentHelper;
using sdk::consent::ConsentStatus;
using sdk::consent::FormAnswer;

class ConsentFlowTest : public ConsentFlowFixture {
 protected:
  static TLConsentBehaviour& Flow() { return *TLConsentBehaviour::Instance(); }
  static int Rejected() { return engine::Prefs::GetInt(TLConsentBehaviour::TLCONSENT_IS_GDPR_REJECTED, -1); }

  // Runs the step and reports whether the screen was locked in the frame it started and
  // whether the step ended inside its own call.
  struct Step {
    engine::Task<void> task;
    bool lockedAtStart;
    bool endedInline;
  };
  Step Start(engine::Task<void> task) {
    const bool locked = Locked();
    const bool done = task.IsCompleted();
    return {std::move(task), locked, done};
  }
  bool Finish(engine::Task<void>& task) { return t.RunUntil([&] { return task.IsCompleted(); }, 5); }
};

TEST_F(ConsentFlowTest, AFirstRunInGermanyThroughTheWorldWindowAndARejectedForm) {
  Device().locale = "DE";
  Prepare(ConsentStatus::Required, FormAnswer::Reject());

  Step terms = Start(TLConsentHelper::BeginAsync());
  EXPECT_TRUE(terms.lockedAtStart);
  platform::ConsentWorld* world = Flow().consentWorld();
  ASSERT_NE(world, nullptr) << "a country outside Korea gets the world window";
  EXPECT_EQ(Flow().consentKR(), nullptr);
  t.RunFrames(3);
  EXPECT_FALSE(terms.task.IsCompleted()) << "the step waits for the player";
  Tap(world->termsOfServiceToggle.get());
  EXPECT_TRUE(world->termsOfServiceToggle->isOn());
  Tap(world->startButtonImage.get());
  EXPECT_EQ(Stored("TOS_Agreed"), "yes");
  EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "(none)") << "the world window leaves targeting ads to the form";
  ASSERT_TRUE(Finish(terms.task));
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Flow().consentWorld(), nullptr) << "the window goes when the step ends";

  // The SDK answers through the main-thread queue, so the wait can be seen.
  Consent().reports().SetDelivery(sdk::Delivery::MainQueue);
  Step form = Start(TLConsentHelper::BeginCmpAsync());
  EXPECT_TRUE(form.lockedAtStart);
  ASSERT_TRUE(Finish(form.task));
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "no");
  EXPECT_EQ(Rejected(), 1);

  // Even on an iPhone that could ask, a rejected form ends the tracking step at once.
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  Step tracking = Start(TLConsentHelper::BeginATTAsync());
  EXPECT_FALSE(tracking.lockedAtStart) << "nothing to ask: unlocked in the same call";
  EXPECT_FALSE(tracking.endedInline) << "the callback runs a frame later at the earliest";
  ASSERT_TRUE(Finish(tracking.task));
  EXPECT_EQ(Tracking().calls().Count("RequestAuthorization"), 0u);
  EXPECT_TRUE(Named("att_agree").empty());
  EXPECT_FALSE(Locked());
}

TEST_F(ConsentFlowTest, TermsAgreedEarlierShowNothingAndEndOnALaterFrame) {
  Platform::SetIsTOSAgreed(true);
  Step terms = Start(TLConsentHelper::BeginAsync());
  EXPECT_FALSE(terms.endedInline);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Flow().consentWorld(), nullptr);
  EXPECT_EQ(Flow().consentKR(), nullptr);
  ASSERT_TRUE(Finish(terms.task));
}

struct CountryCase {
  const char* country;
  bool korean;
};

// The device's country is read once per run, so each case is a run of its own.
class ConsentCountryTest : public ConsentFlowTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(ConsentCountryTest, TheCountryCodeChoosesTheWindow) {
  Device().locale = GetParam().country;
  Flow().Begin(nullptr);
  EXPECT_EQ(Flow().consentKR() != nullptr, GetParam().korean);
  EXPECT_EQ(Flow().consentWorld() != nullptr, !GetParam().korean);
}

INSTANTIATE_TEST_SUITE_P(Countries, ConsentCountryTest,
                         ::testing::Values(CountryCase{"KR", true}, CountryCase{"ko_KR", true}, CountryCase{"kr", false},
                                           CountryCase{"US", false}, CountryCase{"", false}));

TEST_F(ConsentFlowTest, AFormThatNeedsNoAnswerOrHasOneChangesNoFlag) {
  for (ConsentStatus status : {ConsentStatus::NotRequired, ConsentStatus::Obtained}) {
    SCOPED_TRACE(static_cast<int>(status));
    Platform::SetIsTargetingAdsAgreed(true);
    Prepare(status);
    Step form = Start(TLConsentHelper::BeginCmpAsync());
    ASSERT_TRUE(Finish(form.task));
    EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "yes");
    EXPECT_EQ(Rejected(), -1);
    EXPECT_FALSE(Locked());
  }
}

TEST_F(ConsentFlowTest, TheCanvasFollowsTheOrientation) {
  const struct {
    engine::ScreenOrientation orientation;
    engine::Vec2 size;
  } cases[] = {{engine::ScreenOrientation::Portrait, {640, 1136}},
               {engine::ScreenOrientation::PortraitUpsideDown, {640, 1136}},
               {engine::ScreenOrientation::LandscapeLeft, {1136, 640}},
               {engine::ScreenOrientation::LandscapeRight, {1136, 640}}};
  auto* scaler = Flow().GetComponent<engine::ui::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  for (const auto& c : cases) {
    Flow().UpdateUIWithOrientation(c.orientation);
    EXPECT_EQ(scaler->referenceResolution.x, c.size.x);
    EXPECT_EQ(scaler->referenceResolution.y, c.size.y);
  }
}

TEST_F(ConsentFlowTest, ReopenedFromTheSettingsTheCallbackRunsBeforeTheUnlock) {
  Prepare(ConsentStatus::Required, FormAnswer::Reject());
  Step form = Start(TLConsentHelper::BeginCmpAsync());
  ASSERT_TRUE(Finish(form.task));
  ASSERT_EQ(Rejected(), 1);

  Consent().updateAnswers().Push(sdk::consent::UpdateAnswer::Status(ConsentStatus::Required));
  Consent().formAnswers().Push(FormAnswer::Agree());
  bool called = false, lockedInCallback = false;
  TLConsentHelper::ShowOptOutAdsSetting([&] {
    called = true;
    lockedInCallback = Locked();
  });
  ASSERT_TRUE(t.RunUntil([&] { return called; }, 5));
  EXPECT_TRUE(lockedInCallback);
  t.RunFrames(1);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "yes");
  EXPECT_EQ(Rejected(), 1) << "nothing clears a rejection";
}

TEST_F(ConsentFlowTest, TheDeveloperPanelOpensWindowsByNumberAndIgnoresAnUnknownOne) {
  Flow().ShowWindow(static_cast<int>(platform::WindowType::ConsentKR));
  EXPECT_NE(Flow().consentKR(), nullptr);
  Flow().ShowWindow(static_cast<int>(platform::WindowType::ConsentEU));
  EXPECT_EQ(Flow().consentKR(), nullptr) << "each choice clears the last one";
  EXPECT_NE(Flow().consentWorld(), nullptr) << "the EU entry opens the world window";
  Flow().ShowWindow(static_cast<int>(platform::WindowType::ATT));
  ASSERT_NE(Flow().attHelper(), nullptr);
  Flow().ShowWindow(9);
  EXPECT_EQ(Flow().attHelper(), nullptr);
  EXPECT_EQ(Lines("no window of type 9").size(), 1u);
}

TEST_F(ConsentFlowTest, TheDeveloperPanelSwitchesTheLanguageOfTheOpenWindow) {
  Flow().ShowTOSWorld();
  // The developer pad takes its pages from the pool, so the page must be reachable there.
  engine::Object* page = TLPool::GetItem(TLConsentBehaviour::kCheatViewTemplate, nullptr);
  ASSERT_NE(page, nullptr);
  auto* panel = page->GetComponent<platform::TLConsentCheatView>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->languageList.size(), platform::TLConsentCheatView::Languages().size());
  EXPECT_EQ(panel->selectedLanguage(), 0) << "it starts at the window's language, English";
  panel->languageList[1]->onClick.Invoke();  // Japanese
  EXPECT_EQ(panel->selectedLanguage(), 1);
  const auto title = [&] {
    for (auto* label : Flow().consentWorld()->gameObject()->GetComponentsInChildren<engine::ui::Text>(true))
      if (label->gameObject()->name() == "World_Title") return label->text();
    return std::string();
  };
  EXPECT_EQ(title(), "ようこそ！");
  panel->windowList[static_cast<int>(platform::WindowType::TargetingAds)]->onClick.Invoke();
  EXPECT_EQ(Flow().consentWorld(), nullptr);
  EXPECT_NE(Flow().consentTargetingAds(), nullptr);
}

}  // namespace
}  // namespace platformtest
