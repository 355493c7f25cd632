#include "src/store/ads/AdMobRegistration.h"

#include "src/store/ads/AdMobBannerImpl.h"
#include "src/store/ads/AdMobInterstitialImpl.h"
#include "src/store/ads/AdMobMediationHelper.h"
#include "src/store/ads/AdMobVideoImpl.h"
#include "src/store/ads/AdSettingSender.h"

namespace Tollary::Promotion {

void AdMobRegistration::OnBeforeSceneLoad() {
  AdMobBannerImpl::Register();
  AdMobInterstitialImpl::Register();
  AdMobVideoImpl::Register();
  AdMobMediationHelper::Register();
  AdSettingSender::Send();
}

}  // namespace Tollary::Promotion
