#include "src/store/ads/AdSizeUtil.h"

#include <cmath>
#include <string>

#include "engine/app/Screen.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationUtil.h"

namespace Tollary::Promotion {

AdSize AdSizeUtil::GetDefaultAdSize() {
  if (platform::ApplicationUtil::IsRuntimeGoogleStore()) return AdSize::AdaptiveBanner;
  if (platform::ApplicationUtil::IsRuntimeAppleStore()) return AdSize::SmartBanner;
  return AdSize::AdaptiveBanner;
}

std::optional<sdk::ads::AdSizeSpec> AdSizeUtil::ConvertPromotionAdSizeToGoogleAdSize(AdSize adSize) {
  using sdk::ads::AdSizeSpec;
  if (adSize == AdSize::None) adSize = GetDefaultAdSize();
  switch (adSize) {
    case AdSize::Banner: return AdSizeSpec::Banner();
    case AdSize::MediumRectangle: return AdSizeSpec::MediumRectangle();
    case AdSize::IABBanner: return AdSizeSpec::IABBanner();
    case AdSize::Leaderboard: return AdSizeSpec::Leaderboard();
    case AdSize::SmartBanner: return AdSizeSpec::SmartBanner();
    case AdSize::AdaptiveBanner: {
      const float dpi = engine::Screen::dpi() > 0 ? engine::Screen::dpi() : 160.0f;
      return AdSizeSpec::AnchoredAdaptive(static_cast<int>(std::lround(engine::Screen::width() * 160.0f / dpi)));
    }
    default: break;
  }
  SvcPlatform::Diagnostics::Debugger::Assert(
      false, std::string("AdMobMediationHelper::GetBannerHeightInPixel _ Not support AdSize : ") + AdSizeName(adSize));
  return std::nullopt;
}

}  // namespace Tollary::Promotion
