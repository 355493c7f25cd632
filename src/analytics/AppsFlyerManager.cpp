#include "src/analytics/AppsFlyerManager.h"

#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "engine/resources/Templates.h"
#include "engine/task/Delay.h"
#include "engine/task/MainThread.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "sdk/messaging/MessagingSdk.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/appsflyer/AppsFlyerObjectScript.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/InstanceSlot.h"
#include "src/platform/PerAppState.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using foundation::DateTime;
using platform::Platform;

struct Shared {
  std::vector<std::function<void()>> onAfterInitialize;
  std::string campaignName = "none";
  std::string purchaseId;
  std::string purchaseItem;
};

platform::detail::PerAppState<Shared>& S() {
  static platform::detail::PerAppState<Shared> s;
  return s;
}

sdk::attribution::AppsFlyerSdk& Sdk() { return sdk::attribution::AppsFlyerSdk::Shared(); }

}  // namespace

AppsFlyerManager::AppsFlyerManager() {
  AddOnAfterInitialize(LogAFRetentionEvent);
  consentListener_ = platform::OnChangeConsentAgreeEvent::Make(
      "AppsFlyerManager", "OnChangeConsentAgree", [this](platform::CONSENT, bool) { OnConsentChanged(); });
  Platform::AddOnChangeConsentAgree(consentListener_);
  // The push service's token reaches the SDK for uninstall measurement. It arrives on
  // the messaging SDK's thread; the SDK is called on the main thread.
  tokenSubscription_ = sdk::messaging::MessagingSdk::Shared().TokenReceived().Subscribe(
      [alive = std::weak_ptr<bool>(alive_)](const std::string& token) {
        engine::MainThread::Post([alive, token] {
          if (alive.expired()) return;
          if (engine::Application::platform() == engine::RuntimePlatform::Android) Sdk().UpdateServerUninstallToken(token);
        });
      });
}

AppsFlyerManager::~AppsFlyerManager() {
  alive_.reset();
  sdk::messaging::MessagingSdk::Shared().TokenReceived().Unsubscribe(tokenSubscription_);
  if (engine::App::TryCurrent()) Platform::RemoveOnChangeConsentAgree(consentListener_);
  if (Instance() == this) platform::InstanceSlot<AppsFlyerManager>::Set(nullptr);
}

AppsFlyerManager* AppsFlyerManager::Instance() { return platform::InstanceSlot<AppsFlyerManager>::Get(); }

void AppsFlyerManager::AddOnAfterInitialize(std::function<void()> action) {
  if (!action) return;
  S().Write([&](Shared& s) { s.onAfterInitialize.push_back(std::move(action)); });
}

void AppsFlyerManager::RunOnAfterInitialize() {
  auto actions = S().Read([](const Shared& s) { return s.onAfterInitialize; });
  for (auto& action : actions) action();
}

std::string AppsFlyerManager::CampaignName() { return S().Read([](const Shared& s) { return s.campaignName; }); }
void AppsFlyerManager::SetCampaignName(const std::string& v) { S().Write([&](Shared& s) { s.campaignName = v; }); }
std::string AppsFlyerManager::PurchaseID() { return S().Read([](const Shared& s) { return s.purchaseId; }); }
void AppsFlyerManager::SetPurchaseID(const std::string& v) { S().Write([&](Shared& s) { s.purchaseId = v; }); }
std::string AppsFlyerManager::PurchaseItem() { return S().Read([](const Shared& s) { return s.purchaseItem; }); }
void AppsFlyerManager::SetPurchaseItem(const std::string& v) { S().Write([&](Shared& s) { s.purchaseItem = v; }); }

bool AppsFlyerManager::TrackingAllowed() {
  return !Platform::IsNeedTargetingAdsAgree() || (Platform::IsTOSAgreed() && Platform::IsTargetingAdsAgreed());
}

void AppsFlyerManager::Initialize() { InitializeAsync().Forget(); }

engine::Task<void> AppsFlyerManager::InitializeAsync() {
  // The start-up chain holds the manager; the weak handle covers one dropped meanwhile.
  std::weak_ptr<AppsFlyerManager> weak = weak_from_this();
  const bool owned = !weak.expired();
  co_await engine::Yield();
  if (owned && weak.expired()) co_return;
  Debugger::Log("svcplatform.appsflyer :: AppsFlyerManager Start Start");
  if (TrackingAllowed() && !hostMade_) {
    InitializeInternal();
    const std::string id = Sdk().GetAppsFlyerId();
    AnalyticsHelper::SetUserProperty(kAfIdProperty, id);
    Debugger::Log("AppsFlyerId : " + id);
  }
  Debugger::Log("svcplatform.appsflyer :: AppsFlyerManager Start End");
}

void AppsFlyerManager::InitializeInternal() {
  Debugger::Log("AppsFlyer::Initialize()");
  platform::InstanceSlot<AppsFlyerManager>::Set(this);
  CreateHostObject();
}

void AppsFlyerManager::CreateHostObject() {
  if (hostMade_) return;
  if (!engine::Templates::Exists(kHostTemplate)) {
    Debugger::Error(std::string("AppsFlyerManager:: the object template ") + kHostTemplate +
                    " is missing; the attribution SDK stays off");
    return;
  }
  engine::Object* object = engine::Templates::Instantiate(kHostTemplate);
  auto* script = object ? object->GetComponent<AppsFlyerObjectScript>() : nullptr;
  if (!script) {
    Debugger::Error(std::string("AppsFlyerManager:: the object template ") + kHostTemplate + " has no host script");
    if (object) engine::Object::Destroy(object);
    return;
  }
  object->transform().SetPosition({0, 0, 0});
  object->SetName(kHostTemplate);
  const platform::ConfigurationTable& table = platform::PlatformContext::GetConfigurationTable();
  script->devKey = table.appsflyer_appid;
  script->appID = GetAppId(table);
  if (table.storeType == platform::StoreType::WindowsStore) script->UWPAppID = script->appID;
  script->getConversionData = true;
  engine::Object::DontDestroyOnLoad(object);
  appsFlyerObject_ = object;
  appsflyerObjScript_ = script;
  hostMade_ = true;
}

void AppsFlyerManager::OnSdkStarted() {
  isInitialized_ = true;
  // Consent withdrawn between the host's making and its start.
  if (!TrackingAllowed()) TrackingONOFF(true);
}

void AppsFlyerManager::OnConsentChanged() { TrackingONOFF(!TrackingAllowed()); }

void AppsFlyerManager::TrackingONOFF(bool turnOff) {
  if (turnOff) {
    Debugger::Log("AppsFlyer off");
    if (isInitialized_ && !Sdk().IsSDKStopped()) Sdk().StopSDK(true);
    return;
  }
  if (!hostMade_) Initialize();
  else if (isInitialized_ && Sdk().IsSDKStopped()) Sdk().StopSDK(false);
  Debugger::Log("AppsFlyer on");
}

std::string AppsFlyerManager::GetAppId(const platform::ConfigurationTable& table) {
  const bool storeKey = table.storeType == platform::StoreType::AppleStore ||
                        table.storeType == platform::StoreType::WindowsStore;
  return storeKey ? table.storekey : table.bundle;
}

void AppsFlyerManager::LogAFRetentionEvent() {
  const DateTime install = platform::Profile::InstallTime();
  const DateTime installLocal = install.Kind() == foundation::DateTimeKind::Local ? install : install.ToLocalTime();
  const int days = static_cast<int>(std::floor((DateTime::Now() - installLocal).TotalDays()));
  Debugger::Log("AnalyticsHelper dx sent" + std::to_string(days));
  switch (days) {
    case 1: case 2: case 3: case 7: case 14: case 28: break;
    default: return;
  }
  const std::string attributionName = "af_d" + std::to_string(days);
  AnalyticsHelper::LogEvent(attributionName, APPSFLYER, StringDict{{attributionName, "1"}});
  AnalyticsHelper::LogEvent("d" + std::to_string(days), std::vector<std::string>{"1"});
}

}  // namespace analytics
