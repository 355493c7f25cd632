#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/testing/RealtimeWait.h"
#include "sdk/consent/ConsentSdk.h"
#include "sdk/native/SharedPreferences.h"
#include "src/platform/consent/AdMobUmpConsent.h"
#include "src/platform/consent/UmpHelper.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using platform::AdMobUmpConsent;
using platform::UmpHelper;
using platform::UmpResult;
using platform::UmpStatusType;
using sdk::consent::ConsentSdk;
using sdk::consent::ConsentStatus;
using sdk::consent::FormAnswer;
using sdk::consent::LoadAnswer;
using sdk::consent::UpdateAnswer;

class UmpConsentTest : public PlatformTest {
 protected:
  UmpConsentTest() {
    Sdk().Reset();
    Sdk().reports().SetDelivery(sdk::Delivery::Inline);
    sdk::native::SharedPreferences::clear();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  }
  ~UmpConsentTest() override {
    Sdk().Reset();
    sdk::native::SharedPreferences::clear();
  }
  static ConsentSdk& Sdk() { return ConsentSdk::Shared(); }
  void Install() { UmpHelper::SetUmpConsent(std::make_shared<AdMobUmpConsent>()); }

  // Runs frames until the task ends; its result, or none when it did not end in time.
  std::optional<UmpResult> Await(engine::Task<UmpResult> task, double seconds = 5) {
    t.RunUntil([&] { return task.IsCompleted(); }, seconds);
    if (!task.IsCompleted()) return std::nullopt;
    return task.Result();
  }
  std::optional<UmpResult> FirstRun() {
    AdMobUmpConsent::Load().Forget();
    return Await(UmpHelper::ShowConsent());
  }
};

struct Path {
  const char* name;
  UpdateAnswer update;
  std::optional<LoadAnswer> load;
  std::optional<FormAnswer> form;
  UmpResult show, showAgain;
};

TEST_F(UmpConsentTest, EveryPathGivesItsResultToTheFirstRunAndToTheSettings) {
  Install();
  const auto agreed = UmpResult{UmpStatusType::Agreed, "Agreed"};
  const auto rejected = UmpResult{UmpStatusType::Rejected, "Reject"};
  const auto notRequired = UmpResult{UmpStatusType::NotRequired, "ConsentStatus is NotRequired"};
  const auto obtained = UmpResult{UmpStatusType::Obtained, "ConsentStatus is Obtained"};
  const auto offline = UmpResult{UmpStatusType::UpdateError, "offline"};
  const auto noForm = UmpResult{UmpStatusType::LoadError, "no form here"};
  const auto noFormShown = UmpResult{UmpStatusType::ShowError, "no form here"};
  const auto viewGone = UmpResult{UmpStatusType::ShowError, "view gone"};
  // Every result named above, not braced in place: g++ 12 at -O3 takes braced ones' strings
  // for uninitialised.
  const std::vector<Path> paths = {
      {"update failed", UpdateAnswer::Error("offline"), std::nullopt, std::nullopt, offline, offline},
      {"not required", UpdateAnswer::Status(ConsentStatus::NotRequired), std::nullopt, std::nullopt, notRequired,
       notRequired},
      {"already obtained", UpdateAnswer::Status(ConsentStatus::Obtained), std::nullopt, FormAnswer::Agree(), obtained,
       agreed},
      {"form load failed", UpdateAnswer::Status(ConsentStatus::Required), LoadAnswer::Error("no form here"),
       std::nullopt, noForm, noFormShown},
      {"form show failed", UpdateAnswer::Status(ConsentStatus::Unknown), LoadAnswer::Loaded(), FormAnswer::Error("view gone"),
       viewGone, viewGone},
      {"agreed", UpdateAnswer::Status(ConsentStatus::Required), LoadAnswer::Loaded(), FormAnswer::Agree(), agreed, agreed},
      {"rejected", UpdateAnswer::Status(ConsentStatus::Required), LoadAnswer::Loaded(), FormAnswer::Reject(), rejected,
       rejected},
      {"every vendor refused", UpdateAnswer::Status(ConsentStatus::Required), LoadAnswer::Loaded(),
       FormAnswer::Answer("0000", "1111"), rejected, rejected},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    sdk::native::SharedPreferences::clear();
    for (int run = 0; run < 2; ++run) {  // the first run's request, then the settings' request
      Sdk().updateAnswers().Push(p.update);
      if (p.load) Sdk().loadAnswers().Push(*p.load);
      // Only a shown form takes an answer: the obtained path shows none on the first run.
      const bool shows = p.form && (run == 1 || p.update.status != ConsentStatus::Obtained);
      if (shows) Sdk().formAnswers().Push(*p.form);
    }
    auto first = FirstRun();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, p.show);
    auto again = Await(UmpHelper::ShowConsentAgain());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, p.showAgain);
    EXPECT_EQ(Sdk().formAnswers().Pending(), 0u) << "every scripted form was shown";
    EXPECT_EQ(Sdk().loadAnswers().Pending(), 0u);
  }
}

TEST_F(UmpConsentTest, WithoutAnImplementationBothRequestsEndAtOnce) {
  for (auto task : {UmpHelper::ShowConsent(), UmpHelper::ShowConsentAgain()}) {
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), (UmpResult{UmpStatusType::NoInstance, "IUmpConsent impl does not exist"}));
  }
  EXPECT_EQ(Sdk().calls().Count("RequestConsentInfoUpdate"), 0u);
}

TEST_F(UmpConsentTest, AFirstRunRequestWaitsForThePreparingLoadAndShowsItsForm) {
  Install();
  Sdk().reports().SetDelivery(sdk::Delivery::Held);
  Sdk().updateAnswers().Push(UpdateAnswer::Status(ConsentStatus::Required));
  engine::Task<UmpResult> shown = UmpHelper::ShowConsent();
  AdMobUmpConsent::Load().Forget();
  t.RunFor(1);
  EXPECT_FALSE(shown.IsCompleted());
  EXPECT_EQ(AdMobUmpConsent::Status(), UmpStatusType::BeforeLoad);
  Sdk().reports().ReleaseHeld();  // the update
  t.RunFrames(2);
  Sdk().reports().ReleaseHeld();  // the form load
  t.RunFrames(2);
  EXPECT_EQ(AdMobUmpConsent::Status(), UmpStatusType::ReadyToShow);
  EXPECT_EQ(Sdk().calls().Count("ShowForm"), 1u);
  t.RunFor(30);
  EXPECT_FALSE(shown.IsCompleted()) << "the player takes as long as they like";
  Sdk().reports().ReleaseHeld();
  auto result = Await(shown);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->status, UmpStatusType::Agreed);
  EXPECT_EQ(AdMobUmpConsent::Status(), UmpStatusType::ReadyToShow) << "the prepared state stays";
}

TEST_F(UmpConsentTest, AnSdkThatDoesNotAnswerGivesUpAfterTenSecondsAndItsLateAnswerIsIgnored) {
  Install();
  Sdk().reports().SetDelivery(sdk::Delivery::Held);
  // The preparing load's update never answers in time.
  AdMobUmpConsent::Load().Forget();
  engine::Task<UmpResult> first = UmpHelper::ShowConsent();
  t.RunFor(9.5);
  EXPECT_FALSE(first.IsCompleted());
  auto result = Await(first, 1);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, (UmpResult{UmpStatusType::UpdateError, "timeout"}));
  Sdk().reports().ReleaseHeld();
  t.RunFrames(3);
  EXPECT_EQ(AdMobUmpConsent::Status(), UmpStatusType::UpdateError);
  EXPECT_EQ(Sdk().calls().Count("LoadForm"), 0u) << "the late answer starts nothing";

  // The settings' request: the update answers, the form load does not.
  Sdk().updateAnswers().Push(UpdateAnswer::Status(ConsentStatus::Required));
  engine::Task<UmpResult> again = UmpHelper::ShowConsentAgain();
  Sdk().reports().ReleaseHeld();
  t.RunFrames(2);
  result = Await(again, 11);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, (UmpResult{UmpStatusType::ShowError, "timeout"}));
  Sdk().reports().ReleaseHeld();
  t.RunFrames(3);
  EXPECT_EQ(Sdk().calls().Count("ShowForm"), 0u);
}

TEST_F(UmpConsentTest, AnswersFromTheSdkThreadAreReadOnTheMainThread) {
  Install();
  Sdk().reports().SetDelivery(sdk::Delivery::Worker);
  Sdk().updateAnswers().Push(UpdateAnswer::Status(ConsentStatus::Required));
  Sdk().formAnswers().Push(FormAnswer::Reject());
  AdMobUmpConsent::Load().Forget();
  engine::Task<UmpResult> shown = UmpHelper::ShowConsent();
  ASSERT_TRUE(engine::test::RunUntilRealtime(t, [&] { return shown.IsCompleted(); }, 5));
  EXPECT_EQ(shown.Result(), (UmpResult{UmpStatusType::Rejected, "Reject"}));
  EXPECT_EQ(sdk::native::SharedPreferences::getString("IABTCF_VendorConsents", "?"), "")
      << "the SDK wrote its answer where the consent data is read";
}

}  // namespace
}  // namespace platformtest
