#include "src/analytics/skiff/RillmarkDataBuilder.h"

#include <cstdio>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "src/analytics/EventValue.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/time/ServerTime.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/platform/native/NativeInterface.h"

namespace analytics {
namespace {

using SvcModule::TimeUtility::ServerTime;
using SvcModule::TimeUtility::ServerTimeState;
using SvcPlatform::Diagnostics::Debugger;
using foundation::DateTime;
using platform::Platform;
using platform::Profile;

std::string Bool(bool b) { return b ? "True" : "False"; }

}  // namespace

RillmarkDataBuilder::RillmarkDataBuilder(std::shared_ptr<const StringDict> userProperties)
    : userProperties_(std::move(userProperties)) {
  // A clock that became valid before this builder existed has reported so already.
  if (ServerTime::HasInstance()) clock_->valid = ServerTime::Instance().State() == ServerTimeState::Valid;
  subscription_ = ServerTime::onServerTimeStateChangedHandler().Subscribe(
      [clock = clock_](ServerTimeState state) { clock->valid = state == ServerTimeState::Valid; });
}

RillmarkDataBuilder::~RillmarkDataBuilder() { Dispose(); }

void RillmarkDataBuilder::Dispose() {
  ServerTime::onServerTimeStateChangedHandler().Unsubscribe(std::exchange(subscription_, 0));
}

bool RillmarkDataBuilder::HasFinishedInit() { return platform::PlatformContext::Instance() != nullptr; }

std::string RillmarkDataBuilder::EscapeDataString(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string RillmarkDataBuilder::LogDate(const DateTime& utc) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d GMT", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                utc.Minute(), utc.Second());
  return EscapeDataString(buf);
}

std::string RillmarkDataBuilder::PlatformName() {
  using engine::RuntimePlatform;
  switch (const RuntimePlatform p = engine::Application::platform()) {
    case RuntimePlatform::IPhonePlayer:
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::OSXEditor: return "IOS";
    case RuntimePlatform::Android: return "ANDROID";
    default: return engine::RuntimePlatformName(p);
  }
}

StringDict RillmarkDataBuilder::CreateSkiffLogData(const std::string& eventName, const DateTime& utc, const std::string& id,
                                                   const StringDict& texts) const {
  auto e = [](const std::string& text) { return EscapeDataString(text); };
  std::string vantorId;
  if (userProperties_)
    for (const auto& [k, v] : *userProperties_)
      if (k == VantorId_Key) vantorId = v;
  const std::string version = Profile::CurrentVersion();

  StringDict log;
  log.reserve(std::size(kFixedKeys) + texts.size());
  log.emplace_back("event", e(eventName));
  log.emplace_back("logdate", LogDate(utc));
  log.emplace_back("a", e(platform::PlatformContext::AppID()));
  log.emplace_back("b", e(platform::NativeInterface::GetBundleIdentifier()));
  log.emplace_back("vid", e(Profile::VID()));
  log.emplace_back("v", e(version));
  log.emplace_back("dv", e(version + Profile::Prefix()));
  log.emplace_back("o", e(engine::SystemInfo::operatingSystem()));
  log.emplace_back("d", e(engine::SystemInfo::deviceModel()));
  const DateTime installed = Profile::InstallTime();
  if (installed.Ticks() != installTicks_ || static_cast<int>(installed.Kind()) != installKind_) {
    installText_ = Profile::InstallTimeStr();
    installTicks_ = installed.Ticks();
    installKind_ = static_cast<int>(installed.Kind());
  }
  log.emplace_back("it", installText_);  // escaped by the profile
  log.emplace_back("iv", e(Profile::InstallVersion() + Profile::InstallPrefix()));
  log.emplace_back("vantor_id", e(vantorId));
  log.emplace_back("tpc", std::to_string(Platform::TotalPurchaseCount()));
  log.emplace_back("tpa", std::to_string(Platform::TotalPurchaseAmount()));
  log.emplace_back("ltv", e(InvariantNumberText(Platform::LTV())));
  log.emplace_back("iaa_revenue", e(InvariantNumberText(Platform::IAARevenue())));
  log.emplace_back("iaa_reward_revenue", e(InvariantNumberText(Platform::IAARewardRevenue())));
  log.emplace_back("iaa_reward_imp", std::to_string(Platform::IAARewardImp()));
  log.emplace_back("af_id", e(sdk::attribution::AppsFlyerSdk::Shared().GetAppsFlyerId()));
  log.emplace_back("c", e(Profile::Campaign()));
  log.emplace_back("af_siteid", e(Profile::AFSiteID()));
  log.emplace_back("media_source", e(Profile::MediaSource()));
  log.emplace_back("af_keywords", e(Profile::AFKeywords()));
  log.emplace_back("agreed_ad_targeting", Bool(Platform::IsTargetingAdsAgreed()));
  log.emplace_back("agreed_tos", Bool(Platform::IsTOSAgreed()));
  log.emplace_back("log_guid", e(id));
  log.emplace_back("platform", e(PlatformName()));
  for (const auto& [key, value] : texts) {
    for (const auto& [known, unused] : log)
      if (known == key) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    log.emplace_back(key, e(value));
  }
  return log;
}

std::optional<StringDict> RillmarkDataBuilder::TryCreateSkiffLogLoadingData(const LogSchema& log) const {
  if (!ServerTime::HasInstance()) {
    Debugger::Assert(false, "RillmarkDataBuilder.TryCreateSkiffLogLoadingData ServerTime.Intance is null");
    return std::nullopt;
  }
  const foundation::TimeSpan offset = ServerTime::Instance().GetServerTime(true) - DateTime::UtcNow();
  StringDict record = log.Log;
  for (auto& [k, v] : record)
    if (k == "logdate") v = LogDate(log.TimeStamp + offset);
  return record;
}

}  // namespace analytics
