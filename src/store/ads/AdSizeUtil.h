#pragma once
// The configuration's banner sizes as the ads SDK's own.
#include <optional>

#include "sdk/ads/AdsTypes.h"
#include "src/store/ads/AdTypes.h"

namespace Tollary::Promotion {

class AdSizeUtil {
 public:
  static AdSize GetDefaultAdSize();
  // None is first the default size; a value outside the table is asserted and gives none.
  static std::optional<sdk::ads::AdSizeSpec> ConvertPromotionAdSizeToGoogleAdSize(AdSize adSize);
};

}  // namespace Tollary::Promotion
