#include "src/game/shop/BeginnersBundlePopupHandler.h"

#include <memory>

#include "engine/prefs/Prefs.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/BundlePurchase.h"
#include "src/game/shop/ProductTiles.h"

namespace game::shop {

BeginnersBundlePopupHandler* BeginnersBundlePopupHandler::Build(engine::Object* popups) {
  engine::TextMesh* price = nullptr;
  auto* h = BuildOffer<BeginnersBundlePopupHandler>(popups, kName, "m_beginnersbundle", "bundle_1", &price);
  h->priceText = price;
  return h;
}

void BeginnersBundlePopupHandler::OnEnter() {
  CustomCalendar::Record("BEGINNERS");
  engine::Prefs::SetInt(kShown, 1);
  engine::Prefs::Save();
  if (priceText) priceText->text = DisplayPrice(kProduct);
}

void BeginnersBundlePopupHandler::OnClickBuy() {
  PopupParts::PlayClick();
  auto attempt = std::make_shared<BundlePurchase>("beginnersbundle_popup", kProduct);
  engine::Ref<BeginnersBundlePopupHandler> self(this);
  Director::Purchase(kProduct, [self, attempt](bool ok) {
    if (ok) {
      engine::Prefs::SetInt(BundlePurchase::kBeginnersBought, 1);
      const int count = attempt->CountPurchase();
      engine::Prefs::Save();
      attempt->SendBuy(count);
      attempt->CheckCoins();
      BundlePurchase::CheckBundleBanners();
    } else {
      attempt->SendClose();
    }
    if (auto* popup = self.get()) popup->Close(true);
  }).Forget();
}

}  // namespace game::shop
