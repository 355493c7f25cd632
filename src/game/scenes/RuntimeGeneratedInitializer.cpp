#include "src/game/scenes/RuntimeGeneratedInitializer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/LoadPhases.h"
#include "engine/render/TextMesh.h"
#include "sdk/common/StandInText.h"
#include "src/account/SocialGooglePlayGamesHelper.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/account/gift/BellhavenHelper.h"
#include "src/account/login/HelpDeskMetaData.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/signin/SignInBridges.h"
#include "src/account/popups/AccountPopupTemplates.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/analytics/AnalyticsFirebaseSender.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/AppsFlyerManager.h"
#include "src/analytics/BackupHandler.h"
#include "src/analytics/CrashlyticsInitializer.h"
#include "src/analytics/actionevent/ActionEventCatalog.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/analytics/actionevent/PriceEvents.h"
#include "src/analytics/appsflyer/AnalyticsAppsflyerSender.h"
#include "src/analytics/appsflyer/AppsFlyerAdRevenueInitializer.h"
#include "src/analytics/appsflyer/AppsFlyerObjectScript.h"
#include "src/analytics/commonlog/BootTimeLogger.h"
#include "src/analytics/commonlog/PerformanceInfoLogger.h"
#include "src/analytics/skiff/AnalyticsSkiffSender.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/game/cloud/AchievementDataConverter.h"
#include "src/game/cloud/GameDataConverter.h"
#include "src/game/cloud/LevelDataConverter.h"
#include "src/game/cloud/WalletDataConverter.h"
#include "src/game/popups/CommonLogsBinding.h"
#include "src/game/scenes/LoadingHandler.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/SocialAchievementReporter.h"
#include "src/game/scenes/RewardAd.h"
#include "src/game/scenes/popups/DataConflictResolver.h"
#include "src/game/scenes/popups/HavingFunPopupHandler.h"
#include "src/game/scenes/popups/RewardOffer.h"
#include "src/network/remoteprofile/ControlCenter.h"
#include "src/network/time/ServerTime.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/DebuggerInitializer.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/FoundationBinding.h"
#include "src/platform/Help.h"
#include "src/platform/HelpDeskManager.h"
#include "src/platform/Module.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/PublisherTransfer.h"
#include "src/platform/consent/AdMobUmpConsent.h"
#include "src/platform/consent/ConsentTemplates.h"
#include "src/platform/consent/UmpHelper.h"
#include "src/platform/firebase/FacebookInitializer.h"
#include "src/platform/storeupdate/GooglePlayStoreVersionGetter.h"
#include "src/platform/storeupdate/GoogleSystemUpdatePopupHandler.h"
#include "src/platform/storeupdate/StoreUpdateChecker.h"
#include "src/platform/storeupdate/SvcServerVersionSuggestionsGetter.h"
#include "src/store/AdManager.h"
#include "src/store/ads/AdMobRegistration.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/GiftServicesBinding.h"
#include "src/store/IAPHelper.h"
#include "src/store/SceneAdGate.h"
#include "src/store/StoreAnalytics.h"
#include "src/scene/LocaleManager.h"

namespace game {

namespace {

// The store module's and the wallet's item-flow events, money counters, user properties
// and coin id go to the analytics.
void BindStoreAnalytics() {
  using store::StoreAnalytics;
  StoreAnalytics::logItem = [](StoreAnalytics::ItemFlow flow, const std::string& itemId, int32_t count, int32_t countAfter,
                               const std::string& /*stage: the analytics reads it itself*/, const std::string& where,
                               float unitPrice) {
    switch (flow) {
      case StoreAnalytics::ItemFlow::Buy: analytics::AnalyticsHelper::LogItemBuy(itemId, count, countAfter, where, unitPrice); break;
      case StoreAnalytics::ItemFlow::Earn: analytics::AnalyticsHelper::LogItemEarn(itemId, count, countAfter, where, unitPrice); break;
      case StoreAnalytics::ItemFlow::Use: analytics::AnalyticsHelper::LogItemUse(itemId, count, countAfter, where, unitPrice); break;
    }
  };
  StoreAnalytics::addActionPrice = [](const std::string& key, float price) {
    auto* counter = analytics::ActionEventManager::GetActionEvent<analytics::PriceActionEvent>(key);
    if (!counter) return false;
    counter->AddPrice(price);
    return true;
  };
  StoreAnalytics::setUserProperty = [](const std::string& key, const std::string& value) {
    analytics::AnalyticsHelper::SetUserProperty(key, value);
  };
  StoreAnalytics::coinInventoryId = [] { return analytics::ActionEventManager::CoinInventoryId(); };
}

// The popups' rewarded videos go through the rewarded-video helper; the feedback popup
// and the login's support pairs reach the help desk.
void BindPopupServices() {
  RewardOffer::Bind(&RewardAd::IsAdInterstitialReward, &RewardAd::ShowVideoAds);
  FeedbackPopupHandler::showHelp() = [] { platform::Help::ShowHelp(); };
  account::HelpDeskMetaData::Bind(
      [](const std::string& key, const std::string& value) { platform::Help::SetCustomMetaData(key, value); });
  // The desktop stand-ins' ad cards and banner speak the player's language like every screen.
  sdk::StandInText::Bind(
      [](const std::string& key) -> std::optional<std::string> {
        const auto& table = scene::LocaleManager::stringTable();
        const auto found = table.find(key);
        if (found == table.end()) return std::nullopt;
        return found->second;
      },
      [](engine::TextMesh* text) { scene::LocaleManager::SetFont(text); });
}

}  // namespace

std::vector<int> RuntimeGeneratedInitializer::Register() {
  // The login client first: a deleted account's settings are erased before anything reads them.
  std::vector<int> ids = account::VantorHelper::RegisterStartup();
  for (int id : account::sync::MirrowenHelper::RegisterStartup()) ids.push_back(id);
  ids.push_back(account::gift::BellhavenHelper::RegisterStartup());
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::SubsystemRegistration, [] { OnSubsystemRegistration(); }));
  ids.push_back(SvcPlatform::Diagnostics::Debugger::RegisterStartup());
  for (int id : foundation::SimpleJsonConverter::RegisterStartup()) ids.push_back(id);
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::AfterAssembliesLoaded, [] { OnAfterAssembliesLoaded(); }));
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { OnBeforeSceneLoad(); }));
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { store::IAPHelper::InitIsRich(); }));
  ids.push_back(platform::FirebaseInitializer::RegisterStartup());
  ids.push_back(account::InitializeGooglePlayGames::RegisterStartup());
  ids.push_back(platform::FacebookInitializer::RegisterStartup());
  ids.push_back(platform::AdMobUmpConsent::RegisterStartup());
  ids.push_back(platform::ConsentTemplates::RegisterStartup());
  ids.push_back(account::AccountPopupTemplates::RegisterStartup());
  ids.push_back(analytics::CrashlyticsInitializer::RegisterStartup());
  ids.push_back(SvcModule::CommonLog::BootTimeLogger::RegisterStartup());
  ids.push_back(SvcModule::CommonLog::PerformanceInfoLogger::RegisterStartup());
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::AfterSceneLoad, [] { OnAfterSceneLoad(); }));
  ids.push_back(LoadingHandler::RegisterStartup());
  return ids;
}

void RuntimeGeneratedInitializer::OnSubsystemRegistration() {
  platform::BindFoundationServices();
  store::SceneAdGate::Bind();
  store::GiftServicesBinding::Bind();
  BindStoreAnalytics();
  analytics::AnalyticsHelper::BindPlatform();
  BindPopupServices();
  SvcPlatform::Diagnostics::Debugger::SetDebuggerInitializer(std::make_shared<platform::DebuggerInitializer>());
  LumoraAchievement::SetReporter(std::make_shared<SocialAchievementReporter>());
}

void RuntimeGeneratedInitializer::OnAfterAssembliesLoaded() {
  account::SignInBridges::Register();
  account::SocialPlatformInstance::SetSocialThirdPartyHelper(std::make_shared<account::SocialGooglePlayGamesHelper>());
  account::sync::MirrowenHelper::AddDataConverter(std::make_shared<AchievementDataConverter>());
  account::sync::MirrowenHelper::AddDataConverter(std::make_shared<GameDataConverter>());
  account::sync::MirrowenHelper::AddDataConverter(std::make_shared<LevelDataConverter>());
  account::sync::MirrowenHelper::AddDataConverter(std::make_shared<WalletDataConverter>());
  analytics::ActionEventCatalog::RegisterAll();
  platform::UmpHelper::SetUmpConsent(std::make_shared<platform::AdMobUmpConsent>());
  account::sync::MirrowenHelper::SetDataConflictResolver(std::make_shared<DataConflictResolver>());
}

void RuntimeGeneratedInitializer::OnBeforeSceneLoad() {
  platform::ApplicationEventHelper::Initialize();
  platform::PublisherTransfer::Init();
  platform::Module::AddModuleContext(std::make_shared<analytics::AppsFlyerManager>());
  platform::Module::AddModuleContext(std::make_shared<platform::PlatformContext>());
  platform::Module::AddModuleContext(std::make_shared<store::CoffertonInstance>());
  platform::Module::AddModuleContext(std::make_shared<platform::HelpDeskManager>());
  platform::Module::AddModuleContext(std::make_shared<store::AdManager>());
  Tollary::Promotion::AdMobRegistration::OnBeforeSceneLoad();
  platform::Module::AddModuleContext(std::make_shared<account::SocialPlatformInstance>());
  // The trusted clock runs from here for the whole run: the event-log queue sends only while
  // it is valid and stamps every record with it, the session record of the quit included.
  SvcModule::TimeUtility::ServerTime::Instance();
  // The senders, the attribution one first and the event-log one last; the attribution
  // SDK's host template and ad-revenue connector; the common loggers behind the game's logs.
  analytics::AnalyticsHelper::AddSender(std::make_shared<analytics::AnalyticsAppsflyerSender>());
  analytics::AnalyticsHelper::AddSender(analytics::AnalyticsFirebaseSender::Create());
  analytics::AnalyticsHelper::AddSender(analytics::AnalyticsSkiffSender::FromSettings());
  analytics::AppsFlyerObjectScript::RegisterTemplate();
  analytics::AppsFlyerAdRevenueInitializer::BeforeSceneLoad();
  game::CommonLogsBinding::Bind();
  analytics::AnalyticsHelper::analyticsManager()->BindEvents();
  analytics::ActionEventManager::BeforeSceneLoad();
  SvcModule::Network::ControlCenter::Hook();
}

void RuntimeGeneratedInitializer::OnAfterSceneLoad() {
  analytics::BackupHandler::AfterSceneLoad();
  using SvcModule::StoreUpdateBase::StoreUpdateChecker;
  StoreUpdateChecker::SetStoreVersionGetter(std::make_shared<SvcModule::StoreUpdateGoogleStore::GooglePlayStoreVersionGetter>());
  StoreUpdateChecker::SetVersionSuggestionsGetter(
      std::make_shared<SvcModule::StoreUpdateSvcServer::SvcServerVersionSuggestionsGetter>());
  StoreUpdateChecker::SetSystemUpdatePopupHandler(
      std::make_shared<SvcModule::StoreUpdateGoogleStore::GoogleSystemUpdatePopupHandler>());
}

}  // namespace game
