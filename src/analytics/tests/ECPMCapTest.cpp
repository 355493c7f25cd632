// The eCPM cap of an ad type from the loopback eCPM-cap service: the query before
// enciphering, the number read from the answer on any device, and every failure as
// "not found".
#include <clocale>

#include "peer/core/Peer.h"
#include "peer/ecpm/ECPMService.h"
#include "src/analytics/appsflyer/AppsFlyerAdRevenueHelper.h"
#include "src/analytics/tests/AnalyticsFixture.h"
#include "src/foundation/core/Configuration.h"
#include "src/network/testing/NetworkTestSupport.h"

namespace analyticstest {
namespace {

using analytics::AppsFlyerAdRevenueHelper;
using analytics::ECPMCap;
using SvcModule::Network::testing::TempAssets;

// Made before the App, which reads its assets from there.
struct ScratchAssets {
  TempAssets assets;
};

class ECPMCapTest : public ScratchAssets, public AnalyticsTest {
 protected:
  ECPMCapTest() : AnalyticsTest(Options()) {
    SvcModule::ConfigurationSystem::Configuration::ResetForTesting();
    peer.Start();
    Configure(peer.baseUrl(), peer::ProfileCipher::kDefaultKey);
    platform::ConfigurationTable table;
    table.storeType = platform::StoreType::GoogleStore;
    platform::PlatformContext::SetConfigurationTable(table);
    device->locale = "KR";
  }
  ~ECPMCapTest() override { SvcModule::ConfigurationSystem::Configuration::ResetForTesting(); }
  engine::test::TestAppOptions Options() {
    engine::test::TestAppOptions options;
    options.assetsRoot = assets.root();
    return options;
  }
  void Configure(const std::string& url, const std::string& key) {
    assets.Write("svcmodule.configuration.json", R"({"ECPMCapUrl": ")" + url + R"(", "EncryptorKey": ")" + key + R"("})");
    SvcModule::ConfigurationSystem::Configuration::ResetForTesting();
  }
  ECPMCap Ask(const std::string& adType, double realSeconds = 10) {
    auto task = AppsFlyerAdRevenueHelper::GetECPMCap(adType);
    EXPECT_TRUE(SvcModule::Network::testing::StepRealPaced(t, [&] { return task.IsCompleted(); }, realSeconds));
    return task.IsCompletedSuccessfully() ? task.Result() : ECPMCap{true, -1};
  }

  peer::Peer peer;
  peer::ECPMService& ecpm = peer.Add<peer::ECPMService>();
};

TEST_F(ECPMCapTest, TheQueryNamesTheStoreTheAdTypeAndTheCountryInLowerCase) {
  EXPECT_EQ(AppsFlyerAdRevenueHelper::MakeQuery("INTERSTITIAL"), "platform=android&adtype=interstitial&geo=kr");
  const std::pair<platform::StoreType, const char*> stores[] = {{platform::StoreType::AppleStore, "ios"},
                                                                {platform::StoreType::AmazonStore, "amazon"},
                                                                {platform::StoreType::LinuxStandAlone, "none"}};
  for (const auto& [store, text] : stores) {
    platform::ConfigurationTable table;
    table.storeType = store;
    platform::PlatformContext::SetConfigurationTable(table);
    EXPECT_EQ(AppsFlyerAdRevenueHelper::MakeQuery("VIDEO"), std::string("platform=") + text + "&adtype=video&geo=kr");
  }
}

TEST_F(ECPMCapTest, TheAnswerIsReadAsANumberWithAPointWhateverTheDevicesLanguage) {
  // A comma locale, where one is installed, must not change how "1.25" reads.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string kept = previous ? previous : "C";
  for (const char* comma : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_NUMERIC, comma)) break;
  struct Case {
    const char* answer;
    bool found;
    double cap;
  } cases[] = {{"1.25", true, 1.25}, {"n/a", false, 0}, {" 0.8\n", true, 0.8}, {"1,25", false, 0}, {"", false, 0},
               {"2e1", true, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    ecpm.SetCap("android", "interstitial", "kr", c.answer);
    const ECPMCap cap = Ask("INTERSTITIAL");
    EXPECT_EQ(cap.found, c.found);
    EXPECT_DOUBLE_EQ(cap.cap, c.cap);
  }
  std::setlocale(LC_NUMERIC, kept.c_str());
  EXPECT_EQ(ecpm.Queries().back(), "platform=android&adtype=interstitial&geo=kr") << "what the service deciphered";
}

TEST_F(ECPMCapTest, EveryFailureAnswersNotFound) {
  ecpm.SetCap("android", "banner", "kr", "0.5");
  Configure("http://127.0.0.1:" + std::to_string(SvcModule::Network::testing::ClosedPort()), peer::ProfileCipher::kDefaultKey);
  ECPMCap cap = Ask("BANNER");
  EXPECT_FALSE(cap.found);
  EXPECT_EQ(cap.cap, 0);
  EXPECT_TRUE(t.log().Contains("Failed to retrieve ECPMCap"));

  Configure(peer.baseUrl(), "a-different-key!");  // the service cannot read it: 400
  EXPECT_FALSE(Ask("BANNER").found);
  Configure(peer.baseUrl(), "short");  // no usable key setting: never sent, never logged
  EXPECT_FALSE(Ask("BANNER").found);
  EXPECT_FALSE(t.log().Contains("short"));
  Configure(peer.baseUrl(), peer::ProfileCipher::kDefaultKey);
  EXPECT_FALSE(Ask("VIDEO").found) << "no cap kept for that type";
  EXPECT_TRUE(Ask("BANNER").found);

  // A service that never answers is given up after the time-out.
  ecpm.controls().HangNext(1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Ask("BANNER", 8).found);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(waited, AppsFlyerAdRevenueHelper::kTimeoutSeconds - 0.5);
  EXPECT_LT(waited, AppsFlyerAdRevenueHelper::kTimeoutSeconds + 2);
}

// `alive` lives as long as the caller's coroutine frame.
engine::Task<void> AwaitCap(std::shared_ptr<int> alive) {
  co_await AppsFlyerAdRevenueHelper::GetECPMCap("BANNER");
  ++*alive;
}

TEST_F(ECPMCapTest, AnAppThatEndsBeforeTheAnswerFreesTheCallerWaitingForIt) {
  ecpm.controls().HangNext(1);
  std::weak_ptr<int> caller;
  {
    // A run of its own, ended while the service still holds the request.
    auto run = std::make_unique<engine::test::TestApp>(Options());
    run->app().Service<engine::TaskService>();
    auto alive = std::make_shared<int>(0);
    caller = alive;
    AwaitCap(std::move(alive)).Forget();
    SvcModule::Network::testing::StepRealPaced(*run, [] { return false; }, 0.5);
    ASSERT_FALSE(caller.expired()) << "still waiting for the answer";
  }
  EXPECT_TRUE(caller.expired()) << "the waiting caller went with its app";
}

}  // namespace
}  // namespace analyticstest
