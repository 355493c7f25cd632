#include "src/analytics/appsflyer/AppsFlyerObjectScript.h"

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/resources/Templates.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "src/analytics/AppsFlyerManager.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/platform/Profile.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using foundation::Json;

// The SDK key is not written out, only whether one is set.
std::string KeyForLog(const std::string& key) {
  return key.empty() ? "(no key)" : "(key of " + std::to_string(key.size()) + " characters)";
}

std::string ValueText(const Json& v) {
  if (v.is_null()) return {};
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

// The SDK hands its callbacks to the host object by message, as the phone SDKs do.
sdk::attribution::ConversionListener ListenerFor(engine::Object* host) {
  engine::Ref<engine::Object> ref(host);
  auto send = [ref](const char* message) {
    return [ref, message](const std::string& text) {
      if (engine::Object* o = ref.get()) o->SendMessage(message, std::any(text));
    };
  };
  return {send(AppsFlyerObjectScript::kConversionDataSuccess), send(AppsFlyerObjectScript::kConversionDataFail),
          send(AppsFlyerObjectScript::kAppOpenAttribution), send(AppsFlyerObjectScript::kAppOpenAttributionFailure)};
}

}  // namespace

void AppsFlyerObjectScript::RegisterTemplate() {
  engine::Templates::Register(AppsFlyerManager::kHostTemplate, [](engine::Object* parent) {
    engine::Object* object = engine::Object::Create(AppsFlyerManager::kHostTemplate, parent);
    object->AddComponent<AppsFlyerObjectScript>();
    return object;
  });
}

void AppsFlyerObjectScript::Awake() {
  Handle(kConversionDataSuccess, &AppsFlyerObjectScript::onConversionDataSuccess);
  Handle(kConversionDataFail, &AppsFlyerObjectScript::onConversionDataFail);
  Handle(kAppOpenAttribution, &AppsFlyerObjectScript::onAppOpenAttribution);
  Handle(kAppOpenAttributionFailure, &AppsFlyerObjectScript::onAppOpenAttributionFailure);
}

void AppsFlyerObjectScript::Start() {
  Debugger::Log("AppsFlyer::initSDK : " + KeyForLog(devKey) + " / " + appID + " / " + (getConversionData ? "True" : "False"));
  auto& sdk = sdk::attribution::AppsFlyerSdk::Shared();
  sdk.SetIsDebug(isDebug);
  const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
  std::optional<sdk::attribution::ConversionListener> listener;
  if (getConversionData) listener = ListenerFor(gameObject());
  sdk.InitSDK(devKey, android ? std::string() : appID, std::move(listener));
  sdk.StartSDK();
  // Started: the chain's events (the retention days) reach a running SDK.
  AppsFlyerManager* manager = AppsFlyerManager::Instance();
  if (manager) manager->OnSdkStarted();
  AppsFlyerManager::RunOnAfterInitialize();
}

void AppsFlyerObjectScript::onConversionDataSuccess(const std::string& json) {
  Debugger::Verbose("didReceiveConversionData " + json);
  Json data = Json::parse(json, nullptr, false);
  if (!data.is_object()) {
    Debugger::Error("AppsFlyerObjectScript.onConversionDataSuccess:: the conversion data are not a JSON object");
    return;
  }
  using platform::Profile;
  const std::pair<const char*, void (*)(const std::string&)> fields[] = {{"campaign", &Profile::SetCampaign},
                                                                         {"af_siteid", &Profile::SetAFSiteID},
                                                                         {"media_source", &Profile::SetMediaSource},
                                                                         {"af_keywords", &Profile::SetAFKeywords}};
  for (const auto& [key, set] : fields)
    if (auto it = data.find(key); it != data.end()) set(ValueText(*it));
}

void AppsFlyerObjectScript::onConversionDataFail(const std::string& error) {
  Debugger::Verbose("didReceiveConversionDataWithError " + error);
}

void AppsFlyerObjectScript::onAppOpenAttribution(const std::string& json) {
  Debugger::Verbose("onAppOpenAttribution " + json);
}

void AppsFlyerObjectScript::onAppOpenAttributionFailure(const std::string& error) {
  Debugger::Verbose("onAppOpenAttributionFailure " + error);
}

}  // namespace analytics
