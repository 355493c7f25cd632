#include "src/game/shop/ProductTiles.h"

#include <map>

#include "engine/resources/Templates.h"
#include "src/foundation/pool/Pool.h"
#include "src/game/scenes/TimerHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/store/CoffertonInstance.h"

namespace game::shop {

namespace {

constexpr engine::Vec2 kBundleSize{8.2f, 3.75f};
constexpr engine::Vec2 kCoinSize{8.2f, 1.9f};
constexpr engine::Vec2 kPriceSize{2.4f, 1.0f};

store::ShopItem* Find(const std::string& id) {
  store::CoffertonInstance* store = store::CoffertonInstance::Instance();
  return store ? store->GetShopItemByID(id) : nullptr;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct BundleLook {
  const char* icon;
  const char* bg;  // empty: the plain tile
  bool countdown;
};

const std::map<std::string, BundleLook>& BundleLooks() {
  static const std::map<std::string, BundleLook> looks{
      {"beginnersbundle", {"bundle_1", "bundle_biggners", false}}, {"weekendbundle", {"bundle_4", "bundle_weekend", true}},
      {"amethystbundle", {"bundle_1", "", false}},                 {"crystalbundle", {"bundle_2", "", false}},
      {"rubybundle", {"bundle_3", "", false}},                     {"emeraldbundle", {"bundle_4", "", false}},
      {"sapphirebundle", {"bundle_5", "", false}},                 {"diamondbundle", {"bundle_6", "", false}},
  };
  return looks;
}

struct CoinLook {
  const char* icon;
  float x;
};

const std::map<std::string, CoinLook>& CoinLooks() {
  static const std::map<std::string, CoinLook> looks{
      {"coin35", {"coin", -3.44f}},        {"coin200", {"img_coin01", -3.44f}}, {"coin420", {"img_coin02", -3.38f}},
      {"coin870", {"img_coin03", -3.29f}}, {"coin1800", {"img_coin04", -3.2f}}, {"coin3800", {"img_coin05", -2.97f}},
  };
  return looks;
}

}  // namespace

std::string DisplayPrice(const std::string& shopItemId) {
  store::ShopItem* item = Find(shopItemId);
  return item ? Trim(item->GetPriceString()) : "";
}

std::string PackageItemHandler::IconOf(const std::string& itemId) {
  static const std::map<std::string, std::string> icons{
      {"item_drill", "hammer"},          {"item_shuffle", "shuffler"}, {"item_pop", "compas"},
      {"booster_colrow", "fire_rocket"}, {"booster_bomb", "tntbomb"},  {"booster_pop", "crystal_cube"},
  };
  auto it = icons.find(itemId);
  return it == icons.end() ? "" : it->second;
}

engine::Object* PackageItemHandler::Build(engine::Object* parent) {
  engine::Object* tile = engine::Object::Create(kTemplate, parent);
  auto* handler = tile->AddComponent<PackageItemHandler>();
  handler->bg = PopupParts::Panel(tile, "bg", {0, 0, 0}, kBundleSize, "bundle_bg", PopupParts::kShop);
  handler->title = PopupParts::Label(tile, "title", {-3.8f, 1.42f, -0.1f}, 0.42f, PopupParts::kShop);
  handler->title->anchor = engine::TextAnchor::MiddleLeft;
  handler->title->alignment = engine::TextAlignment::Left;
  handler->icon = PopupParts::Picture(tile, "icon", "bundle_1", {-2.8f, -0.3f, -0.1f}, 1, PopupParts::kShop);
  // The coins first, large; the items in a row below them.
  handler->itemIcons.push_back(
      PopupParts::Picture(tile, "coinIcon", "coin", {-0.9f, 0.45f, -0.1f}, 0.7f, PopupParts::kShop));
  engine::TextMesh* coins = PopupParts::Label(tile, "coinCount", {-0.4f, 0.45f, -0.1f}, 0.56f, PopupParts::kShop);
  coins->anchor = engine::TextAnchor::MiddleLeft;
  coins->alignment = engine::TextAlignment::Left;
  handler->count.push_back(coins);
  for (int i = 0; i < kRewardSlots; ++i) {
    const float x = -1.1f + 0.86f * static_cast<float>(i);
    handler->itemIcons.push_back(PopupParts::Picture(tile, "itemIcon" + std::to_string(i), "magicarrow",
                                                     {x, -0.75f, -0.1f}, 0.72f, PopupParts::kShop));
    handler->count.push_back(
        PopupParts::Label(tile, "count" + std::to_string(i), {x, -1.38f, -0.2f}, 0.32f, PopupParts::kShop));
  }
  engine::UIItem* buy =
      PopupParts::Button(tile, "Buy", {2.75f, 0.5f, -0.1f}, kPriceSize, nullptr, "button", PopupParts::kShop);
  engine::Ref<PackageItemHandler> self(handler);
  buy->OnClick.Add([self, buy] {
    if (PackageItemHandler* h = self.get(); h && h->onBuy) h->onBuy(buy);
  });
  handler->price = PopupParts::Caption(buy);
  engine::Object* timer = engine::Object::Create("timer", tile);
  timer->transform().SetLocalPosition({2.75f, 1.42f, -0.1f});
  handler->timer = timer;
  auto* countdown = timer->AddComponent<TimerHandler>();
  countdown->viewer = PopupParts::Label(timer, "text", {0, 0, 0}, 0.36f, PopupParts::kShop);
  timer->SetActive(false);
  return tile;
}

void PackageItemHandler::Init(const std::string& id) {
  item = Find(id);
  if (!item) return;
  if (price) price->text = Trim(item->GetPriceString());
  if (!item->rewards.empty() && !count.empty() && count[0]) count[0]->text = std::to_string(item->rewards[0].count);
  if (bg) bg->SetSprite(PopupParts::kShopCollection, "bundle_bg");
  if (timer) timer->SetActive(false);
  auto look = BundleLooks().find(id);
  if (look != BundleLooks().end()) {
    if (icon) icon->SetSprite(PopupParts::kShopCollection, look->second.icon);
    if (bg && *look->second.bg) bg->SetSprite(PopupParts::kShopCollection, look->second.bg);
    if (timer) timer->SetActive(look->second.countdown);
  }
  for (size_t i = 1; i < item->rewards.size() && i < itemIcons.size(); ++i) {
    const auto& reward = item->rewards[i];
    if (reward.itemId == store::kCoinId) continue;
    const std::string picture = IconOf(reward.itemId);
    if (itemIcons[i] && !picture.empty()) itemIcons[i]->SetSprite(PopupParts::kShopCollection, picture);
    if (i < count.size() && count[i]) count[i]->text = "x" + std::to_string(reward.count);
  }
  // Slots past the item's rewards stay out of sight.
  for (size_t i = 1; i < itemIcons.size(); ++i) {
    const bool used = i < item->rewards.size();
    if (itemIcons[i]) itemIcons[i]->gameObject()->SetActive(used);
    if (i < count.size() && count[i]) count[i]->gameObject()->SetActive(used);
  }
}

engine::Object* CoinItemHandler::Build(engine::Object* parent) {
  engine::Object* tile = engine::Object::Create(kTemplate, parent);
  auto* handler = tile->AddComponent<CoinItemHandler>();
  PopupParts::Panel(tile, "bg", {0, 0, 0}, kCoinSize, "coin_bg", PopupParts::kShop);
  handler->icon = PopupParts::Picture(tile, "icon", "coin", {-3.44f, 0, -0.01f}, 1, PopupParts::kShop);
  handler->count = PopupParts::Label(tile, "count", {-0.4f, 0, -0.1f}, 0.62f, PopupParts::kShop);
  engine::Ref<CoinItemHandler> self(handler);
  engine::UIItem* buy = PopupParts::Button(
      tile, "Buy", {2.75f, 0, -0.1f}, kPriceSize,
      [self] {
        if (CoinItemHandler* h = self.get(); h && h->onBuy) h->onBuy(h->gameObject()->name());
      },
      "button", PopupParts::kShop);
  handler->price = PopupParts::Caption(buy);
  return tile;
}

void CoinItemHandler::Init(const std::string& id) {
  item = Find(id);
  if (!item) return;
  if (price) price->text = Trim(item->GetPriceString());
  if (count && !item->rewards.empty()) count->text = std::to_string(item->rewards[0].count);
  auto look = CoinLooks().find(id);
  if (look == CoinLooks().end() || !icon) return;
  icon->SetSprite(PopupParts::kShopCollection, look->second.icon);
  icon->transform().SetLocalPosition({look->second.x, 0, -0.01f});
}

void RegisterProductTiles() {
  // The pool finds its templates under the folder its settings name.
  const std::string folder = SvcModule::TLPool::Pool::Instance().templatePath;
  const std::string prefix = folder.empty() ? "" : folder + "/";
  engine::Templates::Register(prefix + PackageItemHandler::kTemplate, PackageItemHandler::Build);
  engine::Templates::Register(prefix + CoinItemHandler::kTemplate, CoinItemHandler::Build);
}

}  // namespace game::shop
