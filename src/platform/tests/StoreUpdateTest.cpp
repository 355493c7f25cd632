// The store update check with the in-app update stand-in as the store and the loopback
// peer as the backend's store-update service.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/TaskService.h"
#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "peer/core/Peer.h"
#include "peer/services/StoreUpdateService.h"
#include "sdk/appupdate/AppUpdateLibrary.h"
#include "sdk/native/Android.h"
#include "sdk/native/TollaryExt.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/Profile.h"
#include "src/platform/storeupdate/AppUpdateHelper.h"
#include "src/platform/storeupdate/GooglePlayStoreVersionGetter.h"
#include "src/platform/storeupdate/GoogleSystemUpdatePopupHandler.h"
#include "src/platform/storeupdate/StoreUpdateChecker.h"
#include "src/platform/storeupdate/SvcServerVersionSuggestionsGetter.h"

namespace {

using peer::StoreSuggestion;
using peer::StoreUpdateService;
using sdk::appupdate::AppUpdateLibrary;
using sdk::appupdate::UpdateAvailability;
using sdk::appupdate::UpdateInfoResult;
using SvcModule::StoreUpdateBase::StoreUpdateChecker;
using SvcModule::StoreUpdateBase::UpdatePriority;
using SvcModule::StoreUpdateBase::VersionSuggestion;
using ::testing::ElementsAre;

struct Logged {
  std::string name;
  std::vector<std::string> values;
};

class TempFolder {
 public:
  TempFolder() : root_(std::filesystem::temp_directory_path() / ("nf-storeupdate-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(root_ / name) << text; }
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

class StoreUpdateTest : public ::testing::Test {
 protected:
  StoreUpdateTest() {
    peer.Start();
    Configure("");
    Begin();
  }
  ~StoreUpdateTest() override {
    platform::AnalyticsServices::Unbind();
    SvcModule::ConfigurationSystem::Configuration::ResetForTesting();
    Library().Reset();
    sdk::native::TollaryExt::Reset();
    sdk::native::Android::Reset();
  }

  engine::test::TestAppOptions Options(const std::string& version) {
    engine::test::TestAppOptions options;
    options.assetsRoot = assets.root();
    options.identifier = "com.tollary.ninefold";
    options.version = version;
    return options;
  }
  // The app configuration: the peer's roots and `more` members.
  void Configure(const std::string& more) {
    SvcModule::ConfigurationSystem::Configuration::ResetForTesting();
    assets.Write("svcmodule.configuration.json", R"({"StoreUpdateApiRoot": ")" + peer.baseUrl() +
                                                     R"(", "StoreUpdateTestRoot": ")" + peer.baseUrl() + R"(/test")" + more +
                                                     "}");
  }
  // Per App: an Android phone with build 40 and the implementations the game installs.
  void Begin() {
    t.app().Service<engine::TaskService>();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    sdk::native::TollaryExt::SetBundleVersionCode(40);
    Library().Reset();
    platform::AnalyticsServices::logEvent = [this](const std::string& name, int, const std::vector<std::string>& values) {
      logged.push_back({name, values});
      return true;
    };
    Install();
    t.Step();
  }
  void Install() {
    StoreUpdateChecker::SetStoreVersionGetter(std::make_shared<SvcModule::StoreUpdateGoogleStore::GooglePlayStoreVersionGetter>());
    StoreUpdateChecker::SetVersionSuggestionsGetter(
        std::make_shared<SvcModule::StoreUpdateSvcServer::SvcServerVersionSuggestionsGetter>());
    StoreUpdateChecker::SetSystemUpdatePopupHandler(
        std::make_shared<SvcModule::StoreUpdateGoogleStore::GoogleSystemUpdatePopupHandler>());
  }
  static AppUpdateLibrary& Library() { return AppUpdateLibrary::Shared(); }
  void StoreOffers(int code) { Library().infoAnswers().SetDefault(UpdateInfoResult::Success({UpdateAvailability::Available, code})); }
  void Suggest(const std::vector<StoreSuggestion>& list, StoreUpdateService::Root root = StoreUpdateService::Root::Production) {
    service.SetSuggestions(root, "ninefold", list);
  }
  // Runs one check to its end (or until `realSeconds` pass).
  bool Check() {
    engine::Task<void> check = StoreUpdateChecker::InitializeAsync();
    return engine::test::RunUntilRealtime(t, [&] { return check.IsCompleted(); });
  }
  std::optional<std::string> Chosen() {
    auto s = StoreUpdateChecker::GetVersionSuggestion();
    return s ? std::optional<std::string>(s->ToString()) : std::nullopt;
  }
  std::vector<std::string> Values(const std::string& event) {
    for (auto it = logged.rbegin(); it != logged.rend(); ++it)
      if (it->name == event) return it->values;
    return {};
  }
  size_t Asked() { return service.requests().All().size(); }

  TempFolder assets;
  peer::Peer peer;
  StoreUpdateService& service = peer.Add<StoreUpdateService>();
  std::optional<engine::test::TestApp> run{std::in_place, Options("1.4.0")};  // one run of the game
  engine::test::TestApp& t = *run;
  std::vector<Logged> logged;
};

StoreSuggestion S(const char* version, int code, int priority, const char* message = "") {
  StoreSuggestion s;
  if (version) s.version = version;
  s.versionCode = code;
  s.priority = priority;
  s.message = message;
  return s;
}

TEST_F(StoreUpdateTest, TheMostUrgentSuggestionBetweenTheInstalledAndTheStoresVersionIsChosenAndReported) {
  StoreOffers(42);
  Suggest({S("1.4.1", 41, 1, "small fixes"), S("1.5.0", 42, 3, "new levels")});
  std::vector<std::optional<std::string>> heard;
  StoreUpdateChecker::OnCheckCompleted().Subscribe(
      [&](std::optional<VersionSuggestion> s) { heard.push_back(s ? std::optional(s->ToString()) : std::nullopt); });
  EXPECT_TRUE(StoreUpdateChecker::IsProgressing());
  ASSERT_TRUE(Check());
  EXPECT_FALSE(StoreUpdateChecker::IsProgressing());
  EXPECT_EQ(Chosen(), "(1.5.0, 42, Recommended, new levels)");
  EXPECT_TRUE(StoreUpdateChecker::IsNeedUpdate());
  EXPECT_THAT(heard, ElementsAre(std::optional<std::string>("(1.5.0, 42, Recommended, new levels)")));
  EXPECT_THAT(Values("storeupdate_custom"),
              ElementsAre("isNeeded : True", "isTimeOut : False", "localVer : Version: 1.4.0, BundleVersionCode: 40",
                          "storeVer : 42", "suggestVer : Version: 1.5.0, BundleVersionCode: 42",
                          "suggestPriority : Recommended", "suggestMsg : new levels"));
  EXPECT_TRUE(Values("storeupdate_didupdated").empty());
  EXPECT_EQ(service.requests().All()[0].path, "/api/storeupdate/ninefold");
}

TEST_F(StoreUpdateTest, WhichSuggestionWins) {
  struct Case {
    const char* name;
    std::vector<StoreSuggestion> list;
    bool cheat;
    std::optional<std::string> chosen;
  } cases[] = {
      {"above the store's version is dropped", {S("1.6.0", 43, 3)}, false, std::nullopt},
      {"unless developer features are on", {S("1.6.0", 43, 3)}, true, "(1.6.0, 43, Recommended, )"},
      {"the installed version or below is dropped", {S("1.4.0", 40, 5), S("1.3.0", 39, 5)}, false, std::nullopt},
      {"equal priorities: the greater version", {S("1.4.1", 41, 2, "a"), S("1.4.2", 42, 2, "b")}, false,
       "(1.4.2, 42, Flexible, b)"},
      {"equal targets: the first listed", {S("1.4.2", 42, 2, "first"), S("1.4.2", 42, 2, "second")}, false,
       "(1.4.2, 42, Flexible, first)"},
      {"priority 9 reads 6 and outranks MustImmediately", {S("1.4.2", 42, 5), S("1.4.1", 41, 9)}, false,
       "(1.4.1, 41, 9, )"},
      {"a negative priority reads 0", {S("1.4.1", 41, -3), S("1.4.2", 42, 0, "z")}, false, "(1.4.2, 42, NearlyNoNeed, z)"},
      {"a code-only suggestion", {S(nullptr, 42, 4)}, false, "(, 42, StronglyRecommended, )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | (c.cheat ? platform::Profile::ENABLE_CHEAT : 0));
    StoreOffers(42);
    Suggest(c.list);
    Install();  // fresh getters: each keeps what it received for the rest of a run
    ASSERT_TRUE(Check());
    EXPECT_EQ(Chosen(), c.chosen);
  }
}

TEST_F(StoreUpdateTest, TheStoresOwnDialogIsImmediateOnlyForMustImmediately) {
  struct Case {
    int priority;
    const char* type;
  } cases[] = {{5, "Immediate"}, {9, "Flexible"}, {3, "Flexible"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.priority);
    StoreOffers(42);
    Suggest({S("1.5.0", 42, c.priority)});
    Install();
    ASSERT_TRUE(Check());
    Library().calls().Clear();
    engine::Task<void> shown = StoreUpdateChecker::SystemUpdatePopupHandler()->Show();
    ASSERT_TRUE(engine::test::RunUntilRealtime(t, [&] { return shown.IsCompleted(); }));
    auto started = Library().calls().Last("StartUpdate");
    ASSERT_TRUE(started);
    EXPECT_EQ(started->args.at(2), c.type);
    EXPECT_EQ(started->args.at(3), "allowAssetPackDeletion=false");
  }
  // A failed immediate update is logged, not thrown out of the dialog.
  Library().updateAnswers().Push(sdk::appupdate::UpdateOutcome::Error("player said no"));
  engine::Task<void> shown = SvcModule::StoreUpdateGoogleStore::GoogleSystemUpdatePopupHandler::ShowManually(
      UpdatePriority::MustImmediately);
  ASSERT_TRUE(engine::test::RunUntilRealtime(t, [&] { return shown.IsCompleted(); }));
  EXPECT_TRUE(shown.IsCompletedSuccessfully());
  EXPECT_TRUE(t.log().Contains("StartUpdate throw Exception! Please check! player said no"));
  EXPECT_TRUE(t.log().Contains("AppUpdateHelper.ShowManually Failed!"));
}

TEST_F(StoreUpdateTest, AMustImmediatelyChoiceIsRememberedAndTheNextRunReportsWhetherThePlayerUpdated) {
  StoreOffers(42);
  Suggest({S("1.5.0", 42, 5)});
  ASSERT_TRUE(Check());
  EXPECT_EQ(engine::Prefs::GetString(StoreUpdateChecker::LastVersionKey), "1.4.0");
  EXPECT_TRUE(Values("storeupdate_didupdated").empty());
  const std::string carried = engine::Prefs::GetString(StoreUpdateChecker::LastVersionKey);

  // The next run, after an update to 1.5.0 (build 42), with the suggestion still standing.
  run.reset();
  run.emplace(Options("1.5.0"));
  Begin();
  sdk::native::TollaryExt::SetBundleVersionCode(42);
  engine::Prefs::SetString(StoreUpdateChecker::LastVersionKey, carried);
  StoreOffers(43);
  Suggest({S("1.6.0", 43, 5)});
  ASSERT_TRUE(Check());
  EXPECT_THAT(Values("storeupdate_didupdated"), ElementsAre("True", "1.5.0"));
  EXPECT_EQ(engine::Prefs::GetString(StoreUpdateChecker::LastVersionKey), "1.5.0") << "stored again for the new choice";

  // A run without such a choice reports once more and forgets the mark.
  logged.clear();
  Suggest({});
  Install();
  ASSERT_TRUE(Check());
  EXPECT_THAT(Values("storeupdate_didupdated"), ElementsAre("False", "1.5.0"));
  EXPECT_FALSE(engine::Prefs::HasKey(StoreUpdateChecker::LastVersionKey));
}

TEST_F(StoreUpdateTest, WaitingForAnAnswerThatNoCheckGives) {
  // Nothing started a check: the question ends after its wait with no.
  engine::Task<bool> need = StoreUpdateChecker::IsNeedUpdateAsync(5);
  t.RunFor(4.9);
  EXPECT_FALSE(need.IsCompleted());
  t.RunFor(0.2);
  ASSERT_TRUE(need.IsCompleted());
  EXPECT_FALSE(need.Result());

  // After a check without a choice a late callback hears at once that there is none.
  StoreOffers(42);
  Suggest({});
  ASSERT_TRUE(Check());
  int calls = 0;
  std::optional<VersionSuggestion> heard = VersionSuggestion{};
  StoreUpdateChecker::AddCallback([&](std::optional<VersionSuggestion> s) {
    ++calls;
    heard = s;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(heard);
  EXPECT_THAT(Values("storeupdate_custom")[0], "isNeeded : False");
}

TEST_F(StoreUpdateTest, TheAnswerOnceIsGivenOnce) {
  StoreOffers(42);
  Suggest({S("1.5.0", 42, 3)});
  std::optional<std::string> heard;
  StoreUpdateChecker::AddCallback([&](std::optional<VersionSuggestion> s) { heard = s ? s->ToString() : "none"; });
  ASSERT_TRUE(Check());
  EXPECT_EQ(heard, "(1.5.0, 42, Recommended, )") << "a callback added during the check hears its end";
  engine::Task<bool> need = StoreUpdateChecker::IsStoreUpdated(nullptr);
  t.Step();
  ASSERT_TRUE(need.IsCompleted());
  EXPECT_TRUE(need.Result());
  EXPECT_TRUE(StoreUpdateChecker::IsNeedUpdateOnce());
  EXPECT_FALSE(StoreUpdateChecker::IsNeedUpdateOnce());
  EXPECT_FALSE(StoreUpdateChecker::IsNeedUpdate());
}

TEST_F(StoreUpdateTest, AnEmptyListIsAskedForAgainAndAReceivedOneIsKept) {
  StoreOffers(42);
  Suggest({});
  ASSERT_TRUE(Check());
  ASSERT_TRUE(Check());
  EXPECT_EQ(Asked(), 2u);
  Suggest({S("1.5.0", 42, 3)});
  ASSERT_TRUE(Check());
  ASSERT_TRUE(Check());
  EXPECT_EQ(Asked(), 3u);
  EXPECT_EQ(Chosen(), "(1.5.0, 42, Recommended, )");
  // Error answers and unreadable bodies change nothing that was kept.
  service.SetErrorStatus(500);
  ASSERT_TRUE(Check());
  EXPECT_EQ(Chosen(), "(1.5.0, 42, Recommended, )");
}

TEST_F(StoreUpdateTest, BrokenServiceAnswersGiveNoSuggestion) {
  struct Case {
    const char* name;
    std::optional<int> status;
    StoreUpdateService::Body body;
    const char* logged;  // "" none expected
  } cases[] = {
      {"an error status", 503, StoreUpdateService::Body::List, ""},
      {"a blank body", std::nullopt, StoreUpdateService::Body::Blank, ""},
      {"a body that is no JSON", std::nullopt, StoreUpdateService::Body::Malformed, "json 파싱에 실패했습니다 : "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreOffers(42);
    Suggest({S("1.5.0", 42, 3)});
    service.SetErrorStatus(c.status);
    service.SetBody(c.body);
    Install();
    t.log().Clear();
    ASSERT_TRUE(Check());
    EXPECT_FALSE(StoreUpdateChecker::IsProgressing());
    EXPECT_EQ(Chosen(), std::nullopt);
    if (*c.logged) {
      EXPECT_TRUE(t.log().Contains(c.logged));
    }
  }
}

TEST_F(StoreUpdateTest, SilentSourcesEndAtTheDefaultTimeOutWithTheirFallBacks) {
  Library().reports().SetDelivery(sdk::Delivery::Held);  // the store never answers
  service.controls().HangNext(1);                        // nor does the service
  Suggest({S("1.4.1", 41, 3)});
  engine::Task<void> check = StoreUpdateChecker::InitializeAsync();
  for (int i = 0; i < 29; ++i) t.Step(0.1);
  EXPECT_TRUE(StoreUpdateChecker::IsProgressing()) << "2.9 s of game time";
  ASSERT_TRUE(engine::test::RunUntilRealtime(t, [&] { return check.IsCompleted(); }));
  EXPECT_FALSE(StoreUpdateChecker::IsProgressing());
  EXPECT_EQ(Chosen(), std::nullopt);
  EXPECT_EQ(Values("storeupdate_custom").at(3), "storeVer : 1.4.0") << "the installed version stands in for the store's";
  Library().reports().DropHeld();
}

TEST_F(StoreUpdateTest, TheTimeOutAndTheTestServerAreSettings) {
  Configure(R"(, "UseStoreUpdateTestServer": true, "StoreupdateTimeoutSeconds": 1)");
  StoreOffers(42);
  Suggest({S("1.5.0", 42, 3, "from the test root")}, StoreUpdateService::Root::Test);
  ASSERT_TRUE(Check());
  EXPECT_EQ(service.requests().All().at(0).path, "/test/api/storeupdate/ninefold");
  EXPECT_EQ(Chosen(), "(1.5.0, 42, Recommended, from the test root)");

  Library().reports().SetDelivery(sdk::Delivery::Held);
  Install();
  engine::Task<void> check = StoreUpdateChecker::InitializeAsync();
  for (int i = 0; i < 12; ++i) t.Step(0.1);
  ASSERT_TRUE(engine::test::RunUntilRealtime(t, [&] { return check.IsCompleted(); }));
  EXPECT_FALSE(StoreUpdateChecker::IsProgressing()) << "a 1 s time-out";
  Library().reports().DropHeld();
}

TEST_F(StoreUpdateTest, ACheckWithoutItsSourcesOrWithVersionsThatCannotBeComparedEndsWithoutAChoice) {
  StoreUpdateChecker::SetStoreVersionGetter(nullptr);
  ASSERT_TRUE(Check());
  EXPECT_FALSE(StoreUpdateChecker::IsProgressing());
  EXPECT_TRUE(t.log().Contains("StoreVersionGetter is null! Please check!"));
  EXPECT_TRUE(logged.empty());

  // The store gives no code, so a code-only suggestion cannot be placed; the check stays
  // in progress and reports nothing.
  Install();
  Library().infoAnswers().SetDefault(UpdateInfoResult::Failure(sdk::appupdate::kErrorInternal));
  Suggest({S(nullptr, 42, 3)});
  ASSERT_TRUE(Check());
  EXPECT_TRUE(StoreUpdateChecker::IsProgressing());
  EXPECT_TRUE(t.log().Contains("StoreUpdateChecker Exception: "));
  EXPECT_TRUE(t.log().Contains("The SemVer and the Code are not comparable!"));
  EXPECT_TRUE(logged.empty());
}

TEST_F(StoreUpdateTest, TheNoInternetWaitHoldsTheCheck) {
  StoreOffers(42);
  Suggest({S("1.5.0", 42, 3)});
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  engine::Task<void> check = StoreUpdateChecker::InitializeAsync();
  t.RunFor(10);
  EXPECT_TRUE(StoreUpdateChecker::IsProgressing());
  EXPECT_EQ(Asked(), 0u);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(engine::test::RunUntilRealtime(t, [&] { return check.IsCompleted(); }));
  EXPECT_EQ(Chosen(), "(1.5.0, 42, Recommended, )");
}

TEST_F(StoreUpdateTest, TheDialogIsAvailableAboveApiLevel20OrWhereADeveloperSaysSo) {
  struct Case {
    const char* name;
    int sdkInt;
    bool cheat;
    const char* message;
    bool available;
  } cases[] = {
      {"a current phone", 33, false, "", true},
      {"an old phone", 20, false, "", false},
      {"a developer's stated level", 19, true, "AndroidAPILevel:21", true},
      {"a developer's low level", 33, true, "AndroidAPILevel: 20", false},
      {"a developer without a level", 33, true, "soon", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sdk::native::DeviceFacts facts;
    facts.sdkInt = c.sdkInt;
    sdk::native::Android::SetFacts(facts);
    platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | (c.cheat ? platform::Profile::ENABLE_CHEAT : 0));
    VersionSuggestion s;
    s.message = c.message;
    StoreUpdateChecker::SetVersionSuggestion(s);
    EXPECT_EQ(StoreUpdateChecker::IsAvailableSystemUpdatePopup(), c.available);
  }
}

}  // namespace
