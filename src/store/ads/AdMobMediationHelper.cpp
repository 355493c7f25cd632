#include "src/store/ads/AdMobMediationHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/App.h"
#include "sdk/ads/AdRevenueReporter.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/common/SdkError.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/ApplicationUtil.h"
#include "src/store/AdManager.h"
#include "src/store/ads/AdSizeUtil.h"
#include "src/analytics/appsflyer/AppsFlyerAdRevenueHelper.h"

namespace Tollary::Promotion {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct HelperState final : engine::AppService {
  explicit HelperState(engine::App& app) : app(app) {}
  ~HelperState() override {
    if (quitListener) app.RemoveLifecycleListener(quitListener);
  }
  engine::App& app;
  bool isSDKInitialized = false;
  std::vector<std::function<void()>> afterInitAction;
  int quitListener = 0;
};

HelperState& S() { return engine::App::Current().Service<HelperState>(); }

void OnInitComplete() {
  auto& s = S();
  if (!s.quitListener) {
    s.quitListener = s.app.AddLifecycleListener([](const char* event, bool) {
      if (std::string(event) == "wantsToQuit") AdMobMediationHelper::WantsToQuit();
    });
  }
  // Actions queued while these run go after them, in the same pass.
  for (size_t i = 0; i < s.afterInitAction.size(); ++i) {
    auto action = s.afterInitAction[i];
    if (action) action();
  }
  s.afterInitAction.clear();
  s.isSDKInitialized = true;
}

}  // namespace

void AdMobMediationHelper::Register() {
  store::AdManager::SetMediationHelper(std::make_shared<AdMobMediationHelper>(), MediationInitTiming::Early);
}

void AdMobMediationHelper::Initialize() {
  sdk::ads::MobileAds& sdk = sdk::ads::MobileAds::Shared();
  sdk.Initialize([](const sdk::ads::InitializationStatus& status) {
    Debugger::Verbose("finished initialize admob : " + status.ToString());
    for (const auto& [name, adapter] : status.adapters)
      Debugger::Verbose("Adapter: " + name + (adapter.ready ? " is initialized." : " not ready."));
    foundation::TaskManager::ExecuteOnMainThread([] { OnInitComplete(); });
  });
  sdk.SetiOSAppPauseOnBackground(true);
}

void AdMobMediationHelper::DoWithInitSafety(std::function<void()> action) {
  auto& s = S();
  if (s.isSDKInitialized) {
    if (action) action();
  } else {
    s.afterInitAction.push_back(std::move(action));
  }
}

bool AdMobMediationHelper::IsSDKInitialized() { return S().isSDKInitialized; }

void AdMobMediationHelper::SetAdsMuted(bool muted) {
  sdk::ads::MobileAds::Shared().SetApplicationVolume(muted ? 0.0f : 1.0f);
  sdk::ads::MobileAds::Shared().SetApplicationMuted(muted);
}

int AdMobMediationHelper::GetBannerHeightInPixel(AdSize adSize) {
  auto size = AdSizeUtil::ConvertPromotionAdSizeToGoogleAdSize(adSize);
  const int result = (size ? Native::GetBannerHeightInPixel(*size) : Native::kDefaultHeight) + GetBannerAdditionalRequiredHeight();
  Debugger::Verbose(std::string("NativeInterface.GetBannerHeightInPixel : ") +
                    AdSizeName(adSize == AdSize::None ? AdSizeUtil::GetDefaultAdSize() : adSize) + " => " +
                    std::to_string(result));
  return result;
}

int AdMobMediationHelper::GetBannerAdditionalRequiredHeight() {
  const int h = static_cast<int>(engine::Screen::dpi() / 160.0f * 3.0f);
  if (platform::ApplicationUtil::IsRuntimeGoogleStore() || !platform::ApplicationUtil::IsRuntimeAppleStore()) return h;
  return static_cast<int>(engine::Screen::safeArea().y) + h;
}

bool AdMobMediationHelper::WantsToQuit() {
  Debugger::Verbose("AdMobMediationHelper] WantsToQuit");
  if (store::AdManager* ads = store::AdManager::Instance()) {
    if (ads->BannerInst) {
      Debugger::Verbose("AdMobMediationHelper] Destroy Banner");
      ads->BannerInst->Destroy();
    }
    if (ads->InterstitialInst) {
      Debugger::Verbose("AdMobMediationHelper] Destroy interstitial");
      ads->InterstitialInst->Destroy();
    }
    if (ads->VideoInst) {
      Debugger::Verbose("AdMobMediationHelper] Destroy video");
      ads->VideoInst->Destroy();
    }
  }
  return true;
}

engine::Task<void> AdMobMediationHelper::SendAdRevenueEvent(sdk::ads::Precision precision, AdType adType, float revenue,
                                                            std::string adapterClassName, std::string currency,
                                                            std::map<std::string, std::string> parameters) {
  float reported = revenue;
  if (precision == sdk::ads::Precision::PublisherProvided) {
    const analytics::ECPMCap ecpm = co_await analytics::AppsFlyerAdRevenueHelper::GetECPMCap(AdTypeName(adType));
    if (ecpm.found) {
      const float cap = static_cast<float>(ecpm.cap) / 1000.0f;
      reported = revenue < cap ? revenue : cap;
    }
  }
  sdk::ads::AdRevenueReporter::Shared().LogAdRevenue(
      {adapterClassName, sdk::ads::AdRevenueReporter::kGoogleAdMob, static_cast<double>(reported), currency, parameters});
}

sdk::ads::AdSizeSpec Native::FitToAnsweredHeight(sdk::ads::AdSizeSpec size) {
  if (!engine::Application::isEditor() && platform::ApplicationUtil::IsRuntimeGoogleStore()) return size;
  const float dpi = engine::Screen::dpi() > 0 ? engine::Screen::dpi() : 160.0f;
  const int most = static_cast<int>(std::floor(kDefaultHeight * 160.0f / dpi));
  if (size.height > most) size.height = std::max(1, most);
  return size;
}

int Native::GetBannerHeightInPixel(const sdk::ads::AdSizeSpec& size) {
  if (engine::Application::isEditor()) {
    Debugger::Verbose("PromotionAdMob::Native Editor");
    return kDefaultHeight;
  }
  if (platform::ApplicationUtil::IsRuntimeGoogleStore()) {
    Debugger::Verbose("PromotionAdMob::Native Google");
    try {
      return sdk::ads::AdMobHelperPlugin::Shared().GetBannerHeightInPixel(size.height, engine::Screen::dpi());
    } catch (const std::exception& e) {
      // The start-up asks this; a plug-in fault must not end it.
      Debugger::Error(std::string("PromotionAdMob::Native GetBannerHeightInPixel failed: ") + e.what());
      return kDefaultHeight;
    }
  }
  if (platform::ApplicationUtil::IsRuntimeAppleStore()) {
    Debugger::Error("PromotionAdMob::Native this build has no banner support for the Apple store");
  } else {
    Debugger::Verbose("PromotionAdMob::Native Unknown Supported Platform");
  }
  return kDefaultHeight;
}

}  // namespace Tollary::Promotion
