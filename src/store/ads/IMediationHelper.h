#pragma once
// The ad manager's link to an advertising SDK as a whole: its start, the ads' sound and
// the banner's height.
#include "src/store/ads/AdTypes.h"

namespace Tollary::Promotion {

class IMediationHelper {
 public:
  virtual ~IMediationHelper() = default;
  virtual void Initialize() = 0;
  virtual void SetAdsMuted(bool muted) = 0;
  virtual int GetBannerHeightInPixel(AdSize adSize) = 0;
};

}  // namespace Tollary::Promotion
