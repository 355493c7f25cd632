#include "src/game/scenes/BundlePurchase.h"

#include "engine/prefs/Prefs.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/scene/Scene.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/Wallet.h"

namespace game::shop {

BundlePurchase::BundlePurchase(std::string placement, std::string shopItemId)
    : placement_(std::move(placement)), id_(std::move(shopItemId)), coinsBefore_(store::Wallet::GetItemCount(store::kCoinId)) {}

int BundlePurchase::CountPurchase() const {
  const int count = engine::Prefs::GetInt(id_, 0) + 1;
  engine::Prefs::SetInt(id_, count);
  return count;
}

void BundlePurchase::SendBuy(int count) {
  if (sent_) return;
  sent_ = true;
  analytics::AnalyticsHelper::LogEvent(kEvent, {placement_, id_, LevelSceneHandler::LastLevel, count, "buy"});
}

void BundlePurchase::SendClose() const {
  analytics::AnalyticsHelper::LogEvent(kEvent, {placement_, id_, "", "", "close"});
}

void BundlePurchase::CheckCoins() const {
  SvcPlatform::Diagnostics::Debugger::Assert(store::Wallet::GetItemCount(store::kCoinId) != coinsBefore_,
                                             id_ + " purchase error");
}

void BundlePurchase::CheckBundleBanners() {
  if (engine::Object* current = scene::Scene::CurrentScene())
    current->SendMessage("CheckBundleBanners", {}, engine::SendMessageOptions::DontRequireReceiver);
}

engine::Routine BundlePurchase::CoPrice(std::string shopItemId, engine::Ref<engine::TextMesh> text) {
  store::CoffertonInstance* catalogue = store::CoffertonInstance::Instance();
  store::ShopItem* item = catalogue ? catalogue->GetShopItemByID(shopItemId) : nullptr;
  if (!item) co_return;
  for (int i = 0; i < 20; ++i) {
    const std::string shown = item->GetPriceString();
    if (engine::TextMesh* t = text.get()) t->text = shown;
    if (shown != item->price) co_return;
    co_await engine::WaitSeconds(0.5);
  }
}

}  // namespace game::shop
