#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/consent/ConsentSdk.h"

namespace sdk::consent {
namespace {

std::string ErrorText(const std::optional<FormError>& e) { return e ? e->message : ""; }

TEST(ConsentSdkTest, ScriptedAnswersDriveStatusFormAndStoredStrings) {
  const std::string allVendors(40, '1');
  struct Case {
    const char* name;
    std::optional<UpdateAnswer> update;  // none: the stand-in's default
    std::optional<LoadAnswer> load;
    std::optional<FormAnswer> form;
    std::string updateError;
    ConsentStatus statusAfterUpdate;
    std::string loadError;
    std::string showError;
    std::optional<std::string> storedVendors;  // none: nothing written
    ConsentStatus statusAfterShow;
  } cases[] = {
      {"desktop defaults", {}, {}, {}, "", ConsentStatus::NotRequired, "", "", allVendors, ConsentStatus::Obtained},
      {"update fails", UpdateAnswer::Error("no network"), {}, {}, "no network", ConsentStatus::Unknown, "", "",
       allVendors, ConsentStatus::Obtained},
      {"form does not load", UpdateAnswer::Status(ConsentStatus::Required), LoadAnswer::Error("no form"), {}, "",
       ConsentStatus::Required, "no form", "the form was never loaded", std::nullopt, ConsentStatus::Required},
      {"player rejects", UpdateAnswer::Status(ConsentStatus::Obtained), {}, FormAnswer::Reject(), "",
       ConsentStatus::Obtained, "", "", "", ConsentStatus::Obtained},
      {"form fails to show", UpdateAnswer::Status(ConsentStatus::Required), {}, FormAnswer::Error("activity gone"),
       "", ConsentStatus::Required, "", "activity gone", std::nullopt, ConsentStatus::Required},
      {"one vendor only", UpdateAnswer::Status(ConsentStatus::Unknown), {}, FormAnswer::Answer("1", "1"), "",
       ConsentStatus::Unknown, "", "", "1", ConsentStatus::Obtained},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConsentSdk sdk;
    sdk.reports().SetDelivery(Delivery::Inline);
    std::map<std::string, std::string> written;
    sdk.SetPreferencesWriter([&](const std::string& k, const std::string& v) { written[k] = v; });
    if (c.update) sdk.updateAnswers().Push(*c.update);
    if (c.load) sdk.loadAnswers().Push(*c.load);
    if (c.form) sdk.formAnswers().Push(*c.form);

    std::string updateError = "(no callback)";
    sdk.RequestConsentInfoUpdate({}, [&](std::optional<FormError> e) { updateError = ErrorText(e); });
    EXPECT_EQ(updateError, c.updateError);
    EXPECT_EQ(sdk.GetConsentStatus(), c.statusAfterUpdate);

    ConsentForm form;
    std::string loadError = "(no callback)";
    sdk.LoadForm([&](std::optional<ConsentForm> f, std::optional<FormError> e) {
      EXPECT_NE(f.has_value(), e.has_value());
      if (f) form = *f;
      loadError = ErrorText(e);
    });
    EXPECT_EQ(loadError, c.loadError);

    std::string showError = "(no callback)";
    sdk.ShowForm(form, [&](std::optional<FormError> e) { showError = ErrorText(e); });
    EXPECT_EQ(showError, c.showError);
    EXPECT_EQ(sdk.Stored(ConsentSdk::kVendorConsentsKey), c.storedVendors);
    EXPECT_EQ(sdk.GetConsentStatus(), c.statusAfterShow);
    if (c.storedVendors) {
      EXPECT_EQ(written[ConsentSdk::kVendorConsentsKey], *c.storedVendors);
      EXPECT_EQ(written[ConsentSdk::kPurposeConsentsKey], *sdk.Stored(ConsentSdk::kPurposeConsentsKey));
    } else {
      EXPECT_TRUE(written.empty());
    }
    EXPECT_EQ(sdk.calls().Names(), (std::vector<std::string>{"RequestConsentInfoUpdate", "LoadForm", "ShowForm"}));
    EXPECT_EQ(sdk.calls().Last("RequestConsentInfoUpdate")->args,
              std::vector<std::string>{"tagForUnderAgeOfConsent=false"});
  }
}

TEST(ConsentSdkTest, CallbacksAndTheStoredAnswerArriveOnTheWorkerThread) {
  ConsentSdk sdk;  // the worker is its default delivery
  sdk.updateAnswers().Push(UpdateAnswer::Status(ConsentStatus::Required));
  std::mutex m;
  std::vector<std::thread::id> threads;
  auto seen = [&] {
    std::lock_guard l(m);
    threads.push_back(std::this_thread::get_id());
  };
  ConsentStatus statusInCallback = ConsentStatus::Unknown;
  bool dismissed = false;
  sdk.SetPreferencesWriter([&](const std::string&, const std::string&) { seen(); });
  sdk.RequestConsentInfoUpdate({}, [&](std::optional<FormError>) {
    seen();
    statusInCallback = sdk.GetConsentStatus();
    sdk.LoadForm([&](std::optional<ConsentForm> form, std::optional<FormError>) {
      seen();
      sdk.ShowForm(*form, [&](std::optional<FormError> e) {
        seen();
        dismissed = !e;
      });
    });
  });
  ASSERT_TRUE(sdk.reports().WaitIdle());
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(statusInCallback, ConsentStatus::Required);
  ASSERT_EQ(threads.size(), 5u);  // update, load, two writes, dismissed
  for (auto id : threads) {
    EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(id, sdk.reports().WorkerThreadId());
  }
}

}  // namespace
}  // namespace sdk::consent
