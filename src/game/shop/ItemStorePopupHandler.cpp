#include "src/game/shop/ItemStorePopupHandler.h"

#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/StorePopupHandler.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game::shop {

using board::UseItem;
using SvcModule::TLSound::TLSoundHelper;

const std::map<UseItem, ItemStorePopupHandler::Row>& ItemStorePopupHandler::itemPrices() {
  static const std::map<UseItem, Row> table{
      {UseItem::DRILL, {"item_drill", 70, "m_itemstore", "m_hammer", "m_hammer_desc", "hammer"}},
      {UseItem::SHUFFLE, {"item_shuffle", 55, "m_itemstore", "m_shuffler", "m_shuffle_desc", "shuffler"}},
      {UseItem::COL, {"item_col", 85, "m_itemstore", "m_magical_arrow_column", "m_column_desc", "magicarrow_col"}},
      {UseItem::ROW, {"item_row", 85, "m_itemstore", "m_magical_arrow_row", "m_row_desc", "magicarrow_row"}},
      {UseItem::POP, {"item_pop", 100, "m_itemstore", "m_magical_compass", "m_compas_desc", "compas"}},
      {UseItem::BOOSTER_COLROW, {"booster_colrow", 45, "m_booster_store", "m_firerocket", "m_booster_store_firerocket", "fire_rocket"}},
      {UseItem::BOOSTER_BOMB, {"booster_bomb", 50, "m_booster_store", "m_tntbomb", "m_booster_store_bomb", "tntbomb"}},
      {UseItem::BOOSTER_POP, {"booster_pop", 60, "m_booster_store", "m_crystalcube", "m_booster_store_cube", "crystal_cube"}},
  };
  return table;
}

ItemStorePopupHandler* ItemStorePopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups, PopupParts::kShop);
  auto* h = member->AddComponent<ItemStorePopupHandler>();
  h->curtain = PopupParts::Dim(member);
  PopupParts::Panel(member, "Panel", {0, -0.2f, -1}, {8.2f, 11.0f});
  h->title = PopupParts::Label(member, "Title", {0, 4.35f, -2}, 0.62f, PopupParts::kShop);
  PopupParts::CloseButton(
      member, {3.55f, 4.45f, -2}, [h] { h->OnClickClose(); }, "CloseButton", PopupParts::kShop);
  PopupParts::Picture(member, "CoinIcon", "coin", {-3.2f, 3.35f, -2}, 0.5f, PopupParts::kShop);
  h->coinCount = PopupParts::Label(member, "CoinCount", {-2.8f, 3.35f, -2}, 0.42f, PopupParts::kShop);
  h->coinCount->anchor = engine::TextAnchor::MiddleLeft;
  h->coinCount->alignment = engine::TextAlignment::Left;
  PopupParts::Panel(member, "IconBack", {0, 1.65f, -1.5f}, {2.8f, 2.8f}, "slot_bg", PopupParts::kShop);
  h->icon = PopupParts::Picture(member, "Icon", "hammer", {0, 1.7f, -2}, 2.4f, PopupParts::kShop);
  engine::TextMesh* three = PopupParts::Label(member, "Amount", {1.1f, 0.6f, -2.2f}, 0.5f, PopupParts::kShop);
  three->text = "x" + std::to_string(kAmount);
  h->name = PopupParts::Label(member, "Name", {0, -0.35f, -2}, 0.52f, PopupParts::kShop);
  h->desc = PopupParts::Label(member, "Desc", {0, -1.55f, -2}, 0.36f, PopupParts::kShop);
  h->desc->wrapWidth = 7.2f;
  h->price = PopupParts::Caption(PopupParts::Button(
      member, "Buy", {0, -3.3f, -2}, {4.2f, 1.2f}, [h] { h->OnClickItem(); }, "button", PopupParts::kShop));
  h->price->transform().SetLocalPosition({0.35f, 0.02f, -0.1f});
  PopupParts::Picture(h->price->gameObject()->parent(), "PriceCoin", "coin", {-1.0f, 0.02f, -0.1f}, 0.45f,
                      PopupParts::kShop);
  h->storeText = PopupParts::Caption(PopupParts::Button(
      member, "Store", {0, -5.2f, -2}, {3.6f, 0.95f}, [h] { h->OnClickStore(); }, "button_blue", PopupParts::kShop));
  return h;
}

void ItemStorePopupHandler::Awake() {
  Handle("DoDataExchange", &ItemStorePopupHandler::DoDataExchange);
  Handle("OnEnterPopup", &ItemStorePopupHandler::OnEnterPopup);
  Handle("OnWillLeavePopup", &ItemStorePopupHandler::OnWillLeavePopup);
  Handle("OnLeavePopup", &ItemStorePopupHandler::OnLeavePopup);
  Handle("OnEscape", &ItemStorePopupHandler::OnEscape);
}

void ItemStorePopupHandler::OnEnterPopup(const std::any& param) {
  if (curtain) curtain->SetActive(true);
  localeToken_ = scene::LocaleManager::OnLocaleChange().Subscribe([this] { WriteTexts(); });
  TLSoundHelper::Play("popup");
  if (const auto* given = std::any_cast<UseItem>(&param)) item = *given;
  WriteCoins();
  WriteTexts();
  auto row = itemPrices().find(item);
  if (price && row != itemPrices().end()) price->text = std::to_string(row->second.coins);
  itemToken_ = store::Wallet::itemChangedCallback().Subscribe([this](store::InventoryItem, int32_t) { WriteCoins(); });
}

void ItemStorePopupHandler::WriteCoins() {
  if (coinCount) coinCount->text = PopupParts::Grouped(store::Wallet::GetItemCount(store::kCoinId));
}

void ItemStorePopupHandler::WriteTexts() {
  using scene::LocaleManager;
  for (engine::TextMesh* t : {title.get(), name.get(), desc.get(), coinCount.get(), price.get(), storeText.get()})
    if (t) scene::LocaleManager::SetFont(t);
  if (storeText) storeText->text = LocaleManager::GetString("m_coin_store");
  auto row = itemPrices().find(item);
  if (row == itemPrices().end()) return;
  if (title) title->text = LocaleManager::GetString(row->second.titleKey);
  if (name) name->text = LocaleManager::GetString(row->second.nameKey);
  if (desc) desc->text = LocaleManager::GetString(row->second.descKey);
  if (icon) icon->SetSprite(PopupParts::kShopCollection, row->second.icon);
  storeItemName = row->second.itemId;
}

void ItemStorePopupHandler::OnClickItem() {
  if (store::Wallet::GetItemCount(storeItemName) > 2) {
    scene::Scene::ClosePopup(kName);
    return;
  }
  TLSoundHelper::Play(PopupParts::kClick);
  auto row = itemPrices().find(item);
  if (row == itemPrices().end()) return;
  const int cost = row->second.coins;
  if (store::Wallet::GetItemCount(store::kCoinId) < cost) {
    engine::Ref<ItemStorePopupHandler> self(this);
    scene::Scene::ShowPopup(StorePopupHandler::kName, {}, [self](const std::any&) {
      if (ItemStorePopupHandler* popup = self.get()) popup->WriteCoins();
    });
    return;
  }
  scene::Scene::ClosePopup(kName);
  const std::string id = row->second.itemId;
  store::Wallet::Gain(id, kAmount);
  store::Wallet::Use(store::kCoinId, cost);
  WriteCoins();  // the balance as the popup leaves, whether or not it still hears the wallet
  CoffertonCustomLogger::ExchangeLog("shop", store::kCoinId, cost, id, kAmount);
  EconomyLog::SendEconomyLog(LOG_FROM::BUY_ITEM, LOG_TYPE::CONSUMPTION, store::kCoinId, cost);
  analytics::AnalyticsHelper::LogEvent("Buy_Item", {id});
}

void ItemStorePopupHandler::OnClickStore() {
  TLSoundHelper::Play(PopupParts::kClick);
  scene::Scene::ShowPopup(StorePopupHandler::kName);
}

void ItemStorePopupHandler::OnClickClose() {
  TLSoundHelper::Play(PopupParts::kClick);
  scene::Scene::ClosePopup(kName);
}

void ItemStorePopupHandler::OnEscape() { scene::Scene::ClosePopup(kName); }

void ItemStorePopupHandler::OnWillLeavePopup() { TLSoundHelper::Play("popdown"); }

void ItemStorePopupHandler::OnLeavePopup() {
  scene::LocaleManager::OnLocaleChange().Unsubscribe(localeToken_);
  store::Wallet::itemChangedCallback().Unsubscribe(itemToken_);
  localeToken_ = itemToken_ = 0;
}

}  // namespace game::shop
