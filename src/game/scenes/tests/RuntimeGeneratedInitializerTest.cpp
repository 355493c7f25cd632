#include "src/game/scenes/RuntimeGeneratedInitializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/app/LoadPhases.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "engine/core/UnhandledError.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/CrashlyticsInitializer.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/analytics/actionevent/PriceEvents.h"
#include "src/analytics/Constants.h"
#include "src/analytics/skiff/AnalyticsSkiffSender.h"
#include "src/analytics/skiff/RillmarkDatabase.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/PlatformServices.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/foundation/core/TabbedJsonSerializer.h"
#include "src/foundation/core/TypeNames.h"
#include "src/network/remoteprofile/GiftServices.h"
#include "src/network/time/ServerTime.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/Module.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/storeupdate/StoreUpdateChecker.h"
#include "src/scene/AdGate.h"
#include "src/store/AdManager.h"
#include "src/store/Cofferton.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/StoreAnalytics.h"
#include "src/store/Wallet.h"

namespace {

using SvcPlatform::Diagnostics::Debugger;
using SvcPlatform::Diagnostics::LogLevel;

// What the start-up bound in the process, undone, so the next test starts as the program does.
void UnbindTheStartUpsSeams() {
  SvcModule::Network::GiftServices::Unbind();
  scene::AdGate::Unbind();
  platform::AnalyticsServices::Unbind();
  store::StoreAnalytics::Unbind();
  foundation::PlatformServices::Unbind();
  analytics::CrashlyticsInitializer::Shutdown();
}

TEST(RuntimeGeneratedInitializerTest, StartUpInstallsTheLoggingInitializerAndTheJsonBackEnd) {
  engine::test::TestApp t;
  Debugger::ResetForTesting();
  foundation::SimpleJsonConverter::SetSerializer(nullptr);
  auto ids = game::RuntimeGeneratedInitializer::Register();
  engine::LoadPhases::RunStartup(t.app(), "");
  for (int id : ids) engine::LoadPhases::Unregister(id);

  EXPECT_EQ(Debugger::mainThreadId(), Debugger::CurrentManagedThreadId());
  EXPECT_EQ(Debugger::CurrentLogLevel(), LogLevel::Info);
  EXPECT_NE(dynamic_cast<foundation::TabbedJsonSerializer*>(foundation::SimpleJsonConverter::Serializer().get()), nullptr);
  // The foundation's calls into the platform are bound.
  EXPECT_EQ(foundation::PlatformServices::VID(), platform::Profile::VID());
  foundation::PlatformServices::SetPrefix(".MASTER");
  EXPECT_EQ(platform::Profile::Prefix(), ".MASTER");
  UnbindTheStartUpsSeams();
  platform::Profile::ResetForTesting();

  // Outside the consent region nothing blocks forwarding.
  std::vector<std::string> got;
  Debugger::OnSendAllowedLog().Subscribe([&](LogLevel, const std::string& text) { got.push_back(text); });
  Debugger::Verbose("x");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].substr(got[0].size() - 2), "|x");
  Debugger::ResetForTesting();
}

TEST(RuntimeGeneratedInitializerTest, TheSixModuleContextsComeUpInOrderAndTheSeamsAreBound) {
  engine::test::TestApp t;
  Debugger::ResetForTesting();
  auto ids = game::RuntimeGeneratedInitializer::Register();
  engine::LoadPhases::RunStartup(t.app(), "");
  for (int id : ids) engine::LoadPhases::Unregister(id);

  std::vector<std::string> names;
  for (auto& context : platform::Module::moduleContexts()) names.push_back(foundation::FullTypeName(typeid(*context)));
  EXPECT_EQ(names, (std::vector<std::string>{"analytics.AppsFlyerManager", "platform.PlatformContext", "store.CoffertonInstance",
                                             "platform.HelpDeskManager", "store.AdManager", "account.SocialPlatformInstance"}));
  EXPECT_NE(engine::Object::Find(platform::ApplicationEventHelper::kObjectName), nullptr);
  EXPECT_EQ(engine::Prefs::GetString("publishertransfer_before_publisher_key", ""), "ninefold");
  // The attribution, analytics and event-log senders are registered, the nineteen counters
  // too, and uncaught errors are heard.
  EXPECT_EQ(analytics::AnalyticsHelper::SenderCount(), 3);
  EXPECT_EQ(analytics::ActionEventManager::AllActionEvents().size(), 19u);
  EXPECT_TRUE(engine::UnhandledError::HasHandlers());

  // Before the chain nothing has started: no ad manager, so the kit sees none.
  EXPECT_EQ(scene::AdGate::Ads(), nullptr);
  platform::Platform::InitAsync().Forget();
  EXPECT_TRUE(platform::Platform::IsInitialized());
  EXPECT_NE(platform::PlatformContext::Instance(), nullptr);
  EXPECT_NE(store::CoffertonInstance::Instance(), nullptr);
  EXPECT_EQ(scene::AdGate::Ads() != nullptr, store::AdManager::Instance() != nullptr);
  EXPECT_NE(store::AdManager::Instance(), nullptr);
  EXPECT_FALSE(scene::AdGate::PlayerIsRich());
  store::Cofferton::SetRich(true);
  EXPECT_TRUE(scene::AdGate::PlayerIsRich()) << "the kit's payer question reaches the store";

  // The wallet's analytics go through the platform's seam to the analytics facade.
  store::Wallet::Gain("jewelcoin", 5, "ControlCenter_1");
  ASSERT_FALSE(analytics::AnalyticsHelper::Recorded().empty());
  EXPECT_EQ(analytics::AnalyticsHelper::Recorded().back().name, "Cofferton_Earn");
  EXPECT_EQ(analytics::AnalyticsHelper::Recorded().back().mask, 7);

  UnbindTheStartUpsSeams();
  Debugger::ResetForTesting();
}

TEST(RuntimeGeneratedInitializerTest, TheCountersComeThirtyDayTwinsFirstAndTheStoreFeedsThem) {
  engine::test::TestApp t;
  Debugger::ResetForTesting();
  auto ids = game::RuntimeGeneratedInitializer::Register();
  engine::LoadPhases::RunStartup(t.app(), "");
  for (int id : ids) engine::LoadPhases::Unregister(id);

  std::vector<std::string> keys;
  for (auto& counter : analytics::ActionEventManager::AllActionEvents()) keys.push_back(counter->Key());
  ASSERT_EQ(keys.size(), 19u);
  const auto isTwin = [](const std::string& key) { return key.size() > 5 && key.substr(key.size() - 5) == "_CV30"; };
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(isTwin(keys[i]), i < 9) << i << " " << keys[i];
  // Each twin watches the lifetime counter of its own name, in the same order.
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(keys[i], keys[i + 10] + "_CV30");

  // The store's money counters, user properties and coin id reach the analytics.
  ASSERT_TRUE(store::StoreAnalytics::AddActionPrice("AEO_PURCHASE", 4.99f));
  auto* purchases = analytics::ActionEventManager::GetActionEvent<analytics::PriceActionEvent>("AEO_PURCHASE");
  ASSERT_NE(purchases, nullptr);
  EXPECT_FLOAT_EQ(purchases->TotalPrice(), 4.99f);
  EXPECT_FALSE(store::StoreAnalytics::AddActionPrice("AEO_NOSUCH", 1));
  analytics::ActionEventManager::SetCoinInventoryId("jewelcoin");
  EXPECT_EQ(store::StoreAnalytics::CoinInventoryId(), "jewelcoin");
  EXPECT_TRUE(static_cast<bool>(store::StoreAnalytics::setUserProperty));

  UnbindTheStartUpsSeams();
  Debugger::ResetForTesting();
}

TEST(RuntimeGeneratedInitializerTest, TheRemoteProfileIsHookedAndTheUpdateCheckIsEquippedButNotStarted) {
  using SvcModule::StoreUpdateBase::StoreUpdateChecker;
  engine::test::TestApp t;
  Debugger::ResetForTesting();
  auto ids = game::RuntimeGeneratedInitializer::Register();
  engine::LoadPhases::RunStartup(t.app(), "");
  for (int id : ids) engine::LoadPhases::Unregister(id);

  EXPECT_EQ(platform::FirebaseInitializer::OnMessageReceived().Count(), 1u);
  EXPECT_EQ(platform::Platform::OnEnterFromApplicationPause().Count(), 2u) << "the remote profile and the ad manager";
  EXPECT_TRUE(SvcModule::Network::GiftServices::findInventoryItem) << "the store pays the remote profile's gifts";
  EXPECT_TRUE(StoreUpdateChecker::StoreVersionGetter());
  EXPECT_TRUE(StoreUpdateChecker::VersionSuggestionsGetter());
  EXPECT_TRUE(StoreUpdateChecker::SystemUpdatePopupHandler());
  // Nothing starts the check, so the title screen's question ends after its wait with no.
  engine::Task<bool> need = StoreUpdateChecker::IsNeedUpdateAsync(5);
  t.RunFor(5.1);
  ASSERT_TRUE(need.IsCompleted());
  EXPECT_FALSE(need.Result());
  EXPECT_TRUE(StoreUpdateChecker::IsProgressing());

  UnbindTheStartUpsSeams();
  Debugger::ResetForTesting();
}

// A converter that only has a key: adding it shows whether the key is taken.
class KeyOnlyConverter final : public account::sync::DataConverterBase {
 public:
  explicit KeyOnlyConverter(std::string key) : key(std::move(key)) {}
  std::string key;
  std::string Key() const override { return key; }
  bool IsReadyToSync() const override { return true; }
  account::sync::DataObjectPtr LoadFromClient(int32_t) override { return nullptr; }
  void ClearDataBeforeSaveToClient(const account::sync::DataObjectMap&) override {}
  void SaveToClient(const account::sync::DataObjectPtr&) override {}
  account::sync::DataObjectPtr LoadFromJsonStr(const std::string&) override { return nullptr; }
};

TEST(RuntimeGeneratedInitializerTest, TheCloudSyncClientHoldsTheFourSaveDataConvertersUnderTheirKeys) {
  using account::sync::MirrowenHelper;
  engine::test::TestApp t;
  Debugger::ResetForTesting();
  MirrowenHelper::ResetForTesting();
  auto ids = game::RuntimeGeneratedInitializer::Register();
  engine::LoadPhases::RunStartup(t.app(), "");
  for (int id : ids) engine::LoadPhases::Unregister(id);

  for (const std::string key : {"achievementdata", "gamedata", "leveldata", "walletdata", "otherdata"}) {
    SCOPED_TRACE(key);
    t.log().Clear();
    MirrowenHelper::AddDataConverter(std::make_shared<KeyOnlyConverter>(key));
    EXPECT_EQ(t.log().Contains("a converter is registered under " + key + " already"), key != "otherdata");
  }

  MirrowenHelper::ResetForTesting();
  UnbindTheStartUpsSeams();
  Debugger::ResetForTesting();
}

// The app is closed as a player closes it: the quit's session record is stamped with the
// trusted clock, which the start-up has running, and stays in the event-log queue for the
// next start as its send is cut off by the exit.
TEST(RuntimeGeneratedInitializerTest, AQuitKeepsItsSessionRecordStampedByTheRunningClock) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("nf-quitlog-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  {
    engine::test::TestAppOptions options;
    options.dataPath = data.string();
    engine::test::TestApp t(options);
    Debugger::ResetForTesting();
    SvcModule::TimeUtility::ServerTime::ResetForTesting();
    auto ids = game::RuntimeGeneratedInitializer::Register();
    engine::LoadPhases::RunStartup(t.app(), "");
    for (int id : ids) engine::LoadPhases::Unregister(id);
    EXPECT_TRUE(SvcModule::TimeUtility::ServerTime::HasInstance()) << "the clock runs from the start";

    t.log().Clear();
    t.app().Quit();
    EXPECT_FALSE(t.log().Contains("ServerTime.Intance_is_null"));
    EXPECT_FALSE(t.log().Contains("Error - parsing logdata"));

    SvcModule::TimeUtility::ServerTime::ResetForTesting();
    UnbindTheStartUpsSeams();
  }
  {
    analytics::RillmarkDatabase queue((data / analytics::AnalyticsSkiffSender::DatabaseFileName).string());
    int sessions = 0;
    for (const auto& log : queue.All(analytics::AnalyticsSkiffSender::DatabaseCollectionName))
      if (log.EventName == analytics::Constants::SESSION_EVENT) {
        ++sessions;
        // Left being sent, unanswered: the next start makes it waiting again and sends it.
        EXPECT_EQ(log.State, analytics::LogState::SENDING);
        EXPECT_EQ(log.TryCount, 0) << "no send has failed yet";
      }
    EXPECT_EQ(sessions, 1);
  }
  std::filesystem::remove_all(data);
  Debugger::ResetForTesting();
}

}  // namespace
