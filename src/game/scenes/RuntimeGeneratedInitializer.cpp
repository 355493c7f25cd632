#include "src/game/scenes/RuntimeGeneratedInitializer.h"

#include <memory>

#include "engine/app/LoadPhases.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/analytics/AnalyticsFirebaseSender.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/AppsFlyerManager.h"
#include "src/analytics/BackupHandler.h"
#include "src/analytics/CrashlyticsInitializer.h"
#include "src/analytics/actionevent/ActionEventCatalog.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/network/remoteprofile/ControlCenter.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/DebuggerInitializer.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/FoundationBinding.h"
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
#include "src/store/CoffertonInstance.h"
#include "src/store/GiftServicesBinding.h"
#include "src/store/SceneAdGate.h"

namespace game {

std::vector<int> RuntimeGeneratedInitializer::Register() {
  std::vector<int> ids;
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::SubsystemRegistration, [] { OnSubsystemRegistration(); }));
  ids.push_back(SvcPlatform::Diagnostics::Debugger::RegisterStartup());
  for (int id : foundation::SimpleJsonConverter::RegisterStartup()) ids.push_back(id);
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::AfterAssembliesLoaded, [] { OnAfterAssembliesLoaded(); }));
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { OnBeforeSceneLoad(); }));
  ids.push_back(platform::FirebaseInitializer::RegisterStartup());
  ids.push_back(platform::FacebookInitializer::RegisterStartup());
  ids.push_back(platform::AdMobUmpConsent::RegisterStartup());
  ids.push_back(platform::ConsentTemplates::RegisterStartup());
  ids.push_back(analytics::CrashlyticsInitializer::RegisterStartup());
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::AfterSceneLoad, [] { OnAfterSceneLoad(); }));
  return ids;
}

void RuntimeGeneratedInitializer::OnSubsystemRegistration() {
  platform::BindFoundationServices();
  store::SceneAdGate::Bind();
  store::GiftServicesBinding::Bind();
  analytics::AnalyticsHelper::BindPlatform();
  SvcPlatform::Diagnostics::Debugger::SetDebuggerInitializer(std::make_shared<platform::DebuggerInitializer>());
}

void RuntimeGeneratedInitializer::OnAfterAssembliesLoaded() {
  analytics::ActionEventCatalog::RegisterAll();
  platform::UmpHelper::SetUmpConsent(std::make_shared<platform::AdMobUmpConsent>());
}

void RuntimeGeneratedInitializer::OnBeforeSceneLoad() {
  platform::ApplicationEventHelper::Initialize();
  platform::PublisherTransfer::Init();
  platform::Module::AddModuleContext(std::make_shared<analytics::AppsFlyerManager>());
  platform::Module::AddModuleContext(std::make_shared<platform::PlatformContext>());
  platform::Module::AddModuleContext(std::make_shared<store::CoffertonInstance>());
  platform::Module::AddModuleContext(std::make_shared<platform::HelpDeskManager>());
  platform::Module::AddModuleContext(std::make_shared<store::AdManager>());
  platform::Module::AddModuleContext(std::make_shared<account::SocialPlatformInstance>());
  // The attribution and event-log senders join the analytics sender when they exist,
  // the attribution one first and the event-log one last.
  analytics::AnalyticsHelper::AddSender(analytics::AnalyticsFirebaseSender::Create());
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
