#include "src/game/shop/WeekendBundlePopupHandler.h"

#include <memory>

#include "engine/prefs/Prefs.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/BundlePurchase.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/Wallet.h"

namespace game::shop {

WeekendBundlePopupHandler* WeekendBundlePopupHandler::Build(engine::Object* popups) {
  engine::TextMesh* priceText = nullptr;
  auto* h = BuildOffer<WeekendBundlePopupHandler>(popups, kName, "m_weekendbundle", "bundle_4", &priceText);
  h->price = priceText;
  engine::Object* timerObject = engine::Object::Create("Timer", h->gameObject());
  timerObject->transform().SetLocalPosition({0, 3.45f, -2});
  auto* timer = timerObject->AddComponent<TimerHandler>();
  timer->viewer = PopupParts::Label(timerObject, "Text", {0, 0, 0}, 0.48f, PopupParts::kShop);
  h->timer = timer;
  return h;
}

engine::Routine WeekendBundlePopupHandler::CoPrice(std::string shopItemId, engine::Ref<engine::TextMesh> text) {
  return BundlePurchase::CoPrice(std::move(shopItemId), std::move(text));
}

void WeekendBundlePopupHandler::OnEnter() {
  if (timer) timer->SetCallback([this] { OnEscape(); });
  CustomCalendar::Record("WEEKEND");
  engine::Prefs::SetInt(kShown, 1);
  engine::Prefs::Save();
  engine::StartRoutine(this, CoPrice(kProduct, price));
}

void WeekendBundlePopupHandler::OnLeave() { engine::StopAllRoutines(this); }

void WeekendBundlePopupHandler::OnClickBuy() {
  PopupParts::PlayClick();
  auto attempt = std::make_shared<BundlePurchase>("weekendbundle_popup", kProduct);
  engine::Ref<WeekendBundlePopupHandler> self(this);
  Director::Purchase(kProduct, [self, attempt](bool ok) {
    if (ok) {
      // The director has paid the bundle and written its purchase record; the popup adds
      // only the marker item of the weekend, not a second record of the same purchase.
      store::Wallet::Gain(kProduct, 1);
      store::Wallet::Save();
      engine::Prefs::SetInt(BundlePurchase::kWeekendBought, 1);
      const int count = attempt->CountPurchase();
      engine::Prefs::Save();
      attempt->SendBuy(count);
      attempt->CheckCoins();
    } else {
      attempt->SendClose();
    }
    if (auto* popup = self.get()) popup->Close(true);
  }).Forget();
}

}  // namespace game::shop
