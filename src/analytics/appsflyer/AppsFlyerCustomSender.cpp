#include "src/analytics/appsflyer/AppsFlyerCustomSender.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/task/Task.h"
#include "engine/web/Request.h"
#include "engine/web/UrlEscape.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;

const std::string* Find(const StringDict& ps, const std::string& key) {
  for (const auto& [k, v] : ps)
    if (k == key) return &v;
  return nullptr;
}

void Set(StringDict& ps, const std::string& key, const std::string& value) {
  for (auto& [k, v] : ps)
    if (k == key) {
      v = value;
      return;
    }
  ps.emplace_back(key, value);
}

engine::Task<void> SendEventLog(std::string url) {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) co_return;
  if (platform::Platform::IsNeedTargetingAdsAgree() && !platform::Platform::IsTOSAgreed()) {
    Debugger::Log("AppsFlyerCustomSender.SendEventLog:: GDPR not agreed");
    co_return;
  }
  engine::web::Request request = engine::web::Request::Get(url);
  request.SetTimeout(15);
  co_await request.SendAsync();
  Debugger::Log("AppsFlyerCustomSender.SendLog result : " + request.error());
}

void Send(StringDict ps, bool impression) {
  const char* name = impression ? "AppsFlyerCustomSender.SendCPImpressionEvent" : "AppsFlyerCustomSender.SendCPClickEvent";
  AppsFlyerCustomSender::SetFixedParameters(ps);
  if (!AppsFlyerCustomSender::ValidateParameters(ps)) {
    Debugger::Error(std::string(name) + (impression ? "::paramters are invalid!!!" : "::parameters are invalid!!!"));
    return;
  }
  const std::string query = AppsFlyerCustomSender::MakeQuery(ps, impression);
  Debugger::Log(std::string(name) + "::send to appsflyer. appid=" + *Find(ps, "appid") + ", " +
                std::to_string(ps.size()) + " parameters");
  const std::string endpoint = impression ? AppsFlyerCustomSender::impressionURL() : AppsFlyerCustomSender::clickURL();
  if (endpoint.empty()) {
    Debugger::Error(std::string(name) + ":: no endpoint is set");
    return;
  }
  SendEventLog(endpoint + query).Forget();
}

}  // namespace

std::string AppsFlyerCustomSender::clickURL() {
  return SvcModule::ConfigurationSystem::Configuration::Get(ClickUrlSettingKey, "");
}

std::string AppsFlyerCustomSender::impressionURL() {
  return SvcModule::ConfigurationSystem::Configuration::Get(ImpressionUrlSettingKey, "");
}

void AppsFlyerCustomSender::SetFixedParameters(StringDict& ps) {
  Set(ps, "pid", pubid);
  Set(ps, "af_cost_model", cost_model);
  Set(ps, "af_cost_currency", cost_currency);
}

bool AppsFlyerCustomSender::ValidateParameters(const StringDict& ps) {
  for (const char* key : keys) {
    if (Find(ps, key)) continue;
    Debugger::Error(std::string("AppsFlyerCustomSender.ValidateParameters::paramters are invalid!!! (") + key + ")");
    return false;
  }
  return true;
}

std::string AppsFlyerCustomSender::MakeQuery(const StringDict& ps, bool impression) {
  const std::string* appid = Find(ps, "appid");
  const std::string app = appid ? *appid : std::string();
  const bool digits = std::any_of(app.begin(), app.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  std::string query = (digits ? "id" + app : app) + "?";
  if (impression)
    query += (digits ? "&advertising_id=" : "&idfa=") + engine::web::UrlEscape(platform::Profile::VID());
  for (const auto& [k, v] : ps)
    if (k != "appid") query += "&" + k + "=" + engine::web::UrlEscape(v);
  return query;
}

void AppsFlyerCustomSender::SendCPImpressionEvent(StringDict ps) { Send(std::move(ps), true); }
void AppsFlyerCustomSender::SendCPClickEvent(StringDict ps) { Send(std::move(ps), false); }

}  // namespace analytics
