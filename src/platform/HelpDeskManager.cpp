#include "src/platform/HelpDeskManager.h"

#include <functional>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/Help.h"
#include "src/platform/InstanceSlot.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

// Metadata given before any manager initialised.
struct Queued final : engine::AppService {
  explicit Queued(engine::App&) {}
  std::vector<std::function<void(HelpDeskManager&)>> setCustomMetaDataAfterInit;
};

bool OnPhone() {
  const auto p = engine::Application::platform();
  return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

HelpDeskManager::HelpDeskManager() {
  tokenSubscription_ = FirebaseInitializer::OnTokenReceived().Subscribe(
      [this](const void* sender, const std::string& token) { OnTokenReceived(sender, token); });
  Help::BindOnShowHelp([] {
    if (auto* m = Instance()) m->ShowHelp();
  });
  Help::BindOnShowContact([] {
    if (auto* m = Instance()) m->ShowContact();
  });
  Help::BindOnSetCustomMetaData(
      [](const std::string& key, const std::string& value) { SetCustomMetaDataWithInitSafety(key, value); });
}

HelpDeskManager::~HelpDeskManager() {
  if (engine::App::TryCurrent()) {
    FirebaseInitializer::OnTokenReceived().Unsubscribe(tokenSubscription_);
    if (Instance() == this) InstanceSlot<HelpDeskManager>::Set(nullptr);
  }
}

HelpDeskManager* HelpDeskManager::Instance() { return InstanceSlot<HelpDeskManager>::Get(); }

void HelpDeskManager::Initialize() {
  Debugger::Verbose("HelpDeskManager.Initialize Start");
  InstanceSlot<HelpDeskManager>::Set(this);
  auto queued = std::exchange(engine::App::Current().Service<Queued>().setCustomMetaDataAfterInit, {});
  for (auto& add : queued) add(*this);
  if (OnPhone()) sdk_ = sdk::helpdesk::HelpDeskSdk::GetInstance();
  if (!sdk_ && !engine::Application::isEditor()) Debugger::Error("HelpDeskManager.Initialize : the help desk SDK is not initialized");
  // The SDK's own log carries the player's id and push token: only while local logging is on.
  std::map<std::string, std::string> config{{"enableLogging", Debugger::EnableLocalLog() ? "YES" : "NO"}};
  if (sdk_) {
    const ConfigurationTable& table = PlatformContext::GetConfigurationTable();
    sdk_->Install(table.helpshift_apikey, table.helpshift_domain, table.helpshift_appid, config);
  }
  if (!IsBlank(receivedToken_)) RegisterToken(receivedToken_);
  Debugger::Verbose("HelpDeskManager.Initialize End");
}

void HelpDeskManager::SetCustomMetaDataWithInitSafety(const std::string& metaKey, const std::string& metaValue) {
  if (auto* m = Instance()) {
    m->SetCustomMetaData(metaKey, metaValue);
    return;
  }
  engine::App::Current().Service<Queued>().setCustomMetaDataAfterInit.push_back(
      [metaKey, metaValue](HelpDeskManager& m) { m.SetCustomMetaData(metaKey, metaValue); });
}

void HelpDeskManager::SetCustomMetaData(const std::string& metaKey, const std::string& metaValue) {
  customMetaData_.emplace(metaKey, metaValue);
}

void HelpDeskManager::OnTokenReceived(const void*, const std::string& token) { RegisterToken(token); }

void HelpDeskManager::RegisterToken(const std::string& token) {
  if (sdk_) sdk_->RegisterDeviceToken(token);
  else receivedToken_ = token;
}

void HelpDeskManager::SetMetaData() {
  std::map<std::string, std::string> metaData{{"vid", Profile::VID()},
                                              {"agreed_ad_targeting_time", Platform::GetTargetingAdsAgreedTime()}};
  for (const auto& [key, value] : customMetaData_) metaData.emplace(key, value);
  if (sdk_) sdk_->UpdateMetadata(metaData);
}

void HelpDeskManager::ShowHelp() {
  Platform::SetRecoverPoint(kRecoverPoint);
  SetMetaData();
  if (sdk_) sdk_->ShowFaqs();
}

void HelpDeskManager::ShowContact() {
  Platform::SetRecoverPoint(kRecoverPoint);
  SetMetaData();
  if (sdk_) sdk_->ShowConversation();
}

}  // namespace platform
