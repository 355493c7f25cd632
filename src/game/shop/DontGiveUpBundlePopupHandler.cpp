#include "src/game/shop/DontGiveUpBundlePopupHandler.h"

#include <memory>

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/BundlePurchase.h"
#include "src/game/shop/ProductTiles.h"

namespace game::shop {

namespace {

struct Volume {
  const char* coin;
  const char* prevCoin;
  const char* icon;
  engine::Vec3 iconAt;
  float iconScale;
  const char* bg;
  const char* eff;
  const char* text;
};

const Volume* VolumeOf(int volume) {
  static const Volume volumes[] = {
      {"75", "35", "bundle_1", {0, -0.33f, -1}, 1.5f, "dontgiveup_1", "dontgiveup_1_eff", "1"},
      {"470", "230", "bundle_4", {0, -0.03f, -1}, 1.45f, "dontgiveup_2", "dontgiveup_2_eff", "2"},
  };
  return volume == 1 || volume == 2 ? &volumes[volume - 1] : nullptr;
}

}  // namespace

DontGiveUpBundlePopupHandler* DontGiveUpBundlePopupHandler::Build(engine::Object* popups) {
  engine::TextMesh* priceText = nullptr;
  auto* h = BuildOffer<DontGiveUpBundlePopupHandler>(popups, kName, "m_dontgiveup", "dontgiveup_1", &priceText);
  h->price = priceText;
  h->listRewards_ = false;  // the coins are the offer's one reward, shown large
  h->bg = h->picture;
  h->bg->transform().SetLocalPosition({0, 1.5f, -1.8f});
  h->bg->transform().SetLocalScale({2.2f, 2.2f, 1});
  engine::Object* holder = engine::Object::Create("Offer", h->gameObject());
  holder->transform().SetLocalPosition({0, 1.65f, -1});
  h->eff = PopupParts::Picture(holder, "Eff", "dontgiveup_1_eff", {0, 0, -1.05f}, 1, PopupParts::kShop);
  h->icon = PopupParts::Picture(holder, "Icon", "bundle_1", {0, -0.33f, -1.1f}, 1.5f, PopupParts::kShop);
  PopupParts::Picture(holder, "VolumeBadge", "volume_badge", {-2.6f, 1.55f, -1.15f}, 1, PopupParts::kShop);
  engine::TextMesh* badge = PopupParts::Label(holder, "Volume", {-2.6f, 1.55f, -1.2f}, 0.55f, PopupParts::kShop);
  h->texts.push_back(badge);
  h->coin = PopupParts::Label(h->gameObject(), "Coin", {0.9f, -1.55f, -2.1f}, 0.8f, PopupParts::kShop);
  h->prevCoin = PopupParts::Label(h->gameObject(), "PrevCoin", {-1.3f, -1.55f, -2.1f}, 0.5f, PopupParts::kShop);
  PopupParts::Picture(h->gameObject(), "Strike", "strike", {-1.3f, -1.55f, -2.2f}, 1, PopupParts::kShop);
  PopupParts::Picture(h->gameObject(), "CoinIcon", "coin", {-0.2f, -1.55f, -2.1f}, 0.7f, PopupParts::kShop);
  return h;
}

void DontGiveUpBundlePopupHandler::OnEnter() {
  if (engine::Prefs::HasKey(kBuyTime)) {
    engine::Prefs::DeleteKey(kBuyTime);
    engine::Prefs::Save();
  }
  shownVolume_ = dguvol_;
  const Volume* v = VolumeOf(dguvol_);
  SvcPlatform::Diagnostics::Debugger::Assert(v != nullptr, "DGUVOL has wrong value! Check DontGiveUpBundlePopupHandler.");
  if (v) {
    if (coin) coin->text = v->coin;
    if (prevCoin) prevCoin->text = v->prevCoin;
    if (icon) {
      icon->SetSprite(PopupParts::kShopCollection, v->icon);
      icon->transform().SetLocalPosition(v->iconAt);
      icon->transform().SetLocalScale({v->iconScale, v->iconScale, 1});
    }
    if (bg) bg->SetSprite(PopupParts::kShopCollection, v->bg);
    if (eff) eff->SetSprite(PopupParts::kShopCollection, v->eff);
    for (auto& t : texts)
      if (t) t->text = v->text;
  }
  if (price) price->text = DisplayPrice(ProductId());
  engine::Prefs::SetInt("DONTGIVEUP" + std::to_string(dguvol_) + "_ALREADY_SHOWN", 1);
  engine::Prefs::Save();
}

void DontGiveUpBundlePopupHandler::OnClickBuy() {
  PopupParts::PlayClick();
  const int volume = shownVolume_;
  const std::string product = kProductPrefix + std::to_string(volume);
  auto attempt = std::make_shared<BundlePurchase>("dontgiveup_vol" + std::to_string(volume) + "_popup", product);
  engine::Ref<DontGiveUpBundlePopupHandler> self(this);
  Director::Purchase(product, [self, attempt, volume](bool ok) {
    if (ok) {
      engine::Prefs::SetInt("DONTGIVEUP" + std::to_string(volume) + "_ALREADY_BUY", 1);
      if (volume == 2) DateTimeCustomExtension::SetDateTime(kBuyTime, CustomCalendar::Now());
      const int count = attempt->CountPurchase();
      engine::Prefs::Save();
      dguvol_ = 3 - dguvol_;
      attempt->SendBuy(count);
      attempt->CheckCoins();
    } else {
      attempt->SendClose();
    }
    if (auto* popup = self.get()) popup->CloseAndStamp();
  }).Forget();
}

void DontGiveUpBundlePopupHandler::CloseAndStamp() {
  Close(std::any());
  DateTimeCustomExtension::SetDateTime(kCloseTime, CustomCalendar::Now());
  engine::Prefs::Save();
}

void DontGiveUpBundlePopupHandler::OnEscape() {
  DateTimeCustomExtension::SetDateTime(kCloseTime, CustomCalendar::Now());
  engine::Prefs::Save();
  Close(std::any());
}

}  // namespace game::shop
