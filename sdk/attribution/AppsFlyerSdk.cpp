#include "sdk/attribution/AppsFlyerSdk.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/app/Application.h"
#include "engine/core/App.h"

namespace sdk::attribution {
namespace {

std::string Quoted(const Values& values) {
  std::string text = "{";
  for (const auto& [k, v] : values) text += (text.size() > 1 ? ", " : "") + k + "=\"" + v + "\"";
  return text + "}";
}

// Where the device id is kept across runs; empty without a data folder.
std::string IdPath() {
  if (!engine::App::TryCurrent()) return {};
  const std::string folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : folder + "/sdk/attribution.id";
}

}  // namespace

AppsFlyerSdk::AppsFlyerSdk() : StandIn("AppsFlyerSdk", Delivery::MainQueue) {}

AppsFlyerSdk::~AppsFlyerSdk() { StopReports(); }

AppsFlyerSdk& AppsFlyerSdk::Shared() {
  static AppsFlyerSdk sdk;
  return sdk;
}

void AppsFlyerSdk::SetIsDebug(bool isDebug) {
  Enter("SetIsDebug", {ArgText(isDebug)});
  std::lock_guard l(state_->m);
  state_->isDebug = isDebug;
}

void AppsFlyerSdk::InitSDK(const std::string& devKey, const std::string& appId, std::optional<ConversionListener> listener) {
  Enter("InitSDK", {devKey, appId, ArgText(listener.has_value())});
  std::lock_guard l(state_->m);
  state_->initialized = true;
  state_->devKey = devKey;
  state_->appId = appId;
  state_->listener = std::move(listener);
}

void AppsFlyerSdk::StartSDK() {
  Enter("StartSDK");
  std::lock_guard l(state_->m);
  if (state_->initialized) state_->started = true;
}

void AppsFlyerSdk::StopSDK(bool isSdkStopped) {
  Enter("StopSDK", {ArgText(isSdkStopped)});
  std::lock_guard l(state_->m);
  state_->stopped = isSdkStopped;
}

bool AppsFlyerSdk::IsSDKStopped() const {
  std::lock_guard l(state_->m);
  return state_->stopped;
}

std::string AppsFlyerSdk::MakeDeviceId() {
  const std::string path = IdPath();
  if (!path.empty()) {
    std::ifstream in(path);
    std::string kept;
    if (in && std::getline(in, kept) && !kept.empty()) return kept;
  }
  // The SDK's form: the install's time in milliseconds, a dash and 19 random digits.
  std::random_device device;
  std::mt19937_64 random(device());
  std::string digits = std::to_string(1 + random() % 9);
  while (digits.size() < 19) digits += static_cast<char>('0' + random() % 10);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  std::string id = std::to_string(ms.count()) + "-" + digits;
  if (!path.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream(path) << id << '\n';
  }
  return id;
}

std::string AppsFlyerSdk::GetAppsFlyerId() {
  {
    std::lock_guard l(state_->m);
    if (!state_->deviceId.empty()) return state_->deviceId;
  }
  std::string made = MakeDeviceId();
  std::lock_guard l(state_->m);
  if (state_->deviceId.empty()) state_->deviceId = std::move(made);
  return state_->deviceId;
}

void AppsFlyerSdk::SendEvent(const std::string& eventName, const Values& values) {
  Enter("SendEvent", {eventName, Quoted(values)});
  {
    std::lock_guard l(state_->m);
    if (!(state_->initialized && state_->started && !state_->stopped)) {
      ++state_->dropped;
      return;
    }
    state_->sent.push_back({eventName, values});
  }
  records_.Append("event " + eventName + " " + Quoted(values));
}

void AppsFlyerSdk::UpdateServerUninstallToken(const std::string& token) {
  Enter("UpdateServerUninstallToken", {token});
  std::lock_guard l(state_->m);
  state_->uninstallToken = token;
}

void AppsFlyerSdk::StartAdRevenue(const std::vector<AdRevenueType>& types) {
  std::vector<std::string> names;
  for (auto t : types) names.push_back(std::to_string(static_cast<int>(t)));
  Enter("StartAdRevenue", {ArgText(names)});
  std::lock_guard l(state_->m);
  state_->adRevenueStarted = true;
  state_->adRevenueTypes = types;
}

void AppsFlyerSdk::LogAdRevenue(const AdRevenue& revenue) {
  Enter("LogAdRevenue", {revenue.monetizationNetwork, revenue.mediationNetwork, revenue.currency,
                         std::to_string(revenue.revenue), Quoted(revenue.additionalParameters)});
  {
    std::lock_guard l(state_->m);
    if (!state_->adRevenueStarted) {
      ++state_->dropped;
      return;
    }
    state_->adRevenues.push_back(revenue);
  }
  records_.Append("ad_revenue " + revenue.monetizationNetwork + " " + std::to_string(revenue.revenue) + " " +
                  revenue.currency);
}

void AppsFlyerSdk::Deliver(std::function<void(const ConversionListener&)> call) {
  std::optional<ConversionListener> listener;
  {
    std::lock_guard l(state_->m);
    listener = state_->listener;
  }
  if (!listener) return;
  Report([listener = std::move(*listener), call = std::move(call)] { call(listener); });
}

void AppsFlyerSdk::DeliverConversionData(const std::string& json) {
  Deliver([json](const ConversionListener& l) {
    if (l.onConversionDataSuccess) l.onConversionDataSuccess(json);
  });
}

void AppsFlyerSdk::DeliverConversionDataFailure(const std::string& error) {
  Deliver([error](const ConversionListener& l) {
    if (l.onConversionDataFail) l.onConversionDataFail(error);
  });
}

void AppsFlyerSdk::DeliverAppOpenAttribution(const std::string& json) {
  Deliver([json](const ConversionListener& l) {
    if (l.onAppOpenAttribution) l.onAppOpenAttribution(json);
  });
}

void AppsFlyerSdk::DeliverAppOpenAttributionFailure(const std::string& error) {
  Deliver([error](const ConversionListener& l) {
    if (l.onAppOpenAttributionFailure) l.onAppOpenAttributionFailure(error);
  });
}

void AppsFlyerSdk::SetDeviceId(const std::string& id) {
  std::lock_guard l(state_->m);
  state_->deviceId = id;
}

#define NF_READ(field)              \
  std::lock_guard l(state_->m);     \
  return state_->field

bool AppsFlyerSdk::initialized() const { NF_READ(initialized); }
bool AppsFlyerSdk::started() const { NF_READ(started); }
bool AppsFlyerSdk::running() const {
  std::lock_guard l(state_->m);
  return state_->initialized && state_->started && !state_->stopped;
}
bool AppsFlyerSdk::isDebug() const { NF_READ(isDebug); }
std::string AppsFlyerSdk::devKey() const { NF_READ(devKey); }
std::string AppsFlyerSdk::appId() const { NF_READ(appId); }
bool AppsFlyerSdk::hasListener() const { NF_READ(listener.has_value()); }
std::vector<SentEvent> AppsFlyerSdk::sentEvents() const { NF_READ(sent); }
int AppsFlyerSdk::droppedEventCount() const { NF_READ(dropped); }
std::string AppsFlyerSdk::uninstallToken() const { NF_READ(uninstallToken); }
std::vector<AdRevenueType> AppsFlyerSdk::adRevenueTypes() const { NF_READ(adRevenueTypes); }
bool AppsFlyerSdk::adRevenueStarted() const { NF_READ(adRevenueStarted); }
std::vector<AdRevenue> AppsFlyerSdk::adRevenues() const { NF_READ(adRevenues); }

#undef NF_READ

std::vector<std::string> AppsFlyerSdk::sentEventNames() const {
  std::vector<std::string> names;
  for (const auto& e : sentEvents()) names.push_back(e.name);
  return names;
}

void AppsFlyerSdk::Reset() {
  ResetHarness();
  {
    std::lock_guard l(state_->m);
    static_cast<Data&>(*state_) = Data{};
  }
  records_.Reset();
}

}  // namespace sdk::attribution
