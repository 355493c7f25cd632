#include "src/game/shop/EventPackPopupHandler.h"

#include <memory>

#include "src/analytics/AnalyticsHelper.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/BundlePurchase.h"
#include "src/game/shop/ProductTiles.h"

namespace game::shop {

EventPackPopupHandler* EventPackPopupHandler::Build(engine::Object* popups) {
  engine::TextMesh* priceText = nullptr;
  auto* h = BuildOffer<EventPackPopupHandler>(popups, kName, "m_eventpack", "bundle_3", &priceText);
  h->price = priceText;
  return h;
}

void EventPackPopupHandler::DoDataExchange() {
  if (price) price->text = DisplayPrice(kProduct);
}

void EventPackPopupHandler::OnClickBuy() {
  PopupParts::PlayClick();
  auto attempt = std::make_shared<BundlePurchase>("", kProduct);
  auto sent = std::make_shared<bool>(false);
  engine::Ref<EventPackPopupHandler> self(this);
  const std::string where = gameObject()->name();
  Director::Purchase(kProduct, [self, attempt, sent, where](bool ok) {
    if (ok && !*sent) {
      *sent = true;
      analytics::AnalyticsHelper::LogEvent("Buy_EventPack", {where, ""});
    }
    if (ok) attempt->CheckCoins();
    if (auto* popup = self.get()) popup->Close(false);
  }).Forget();
}

}  // namespace game::shop
