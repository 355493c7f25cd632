#pragma once
// The store's product tiles: a bundle (coins and items) and a coin pack, each filled from
// the store catalogue by its shop item id. A tile's object is named after its id, so a buy
// button under it tells the popup what to buy.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/store/ShopItem.h"

namespace game::shop {

class PackageItemHandler : public engine::Component {
 public:
  static constexpr int kRewardSlots = 6;  // the diamond bundle's six items besides its coins
  // A tile under `parent`, its buy button calling `onBuy` with the button.
  static PackageItemHandler* Build(engine::Object* parent, const std::string& id, std::function<void(engine::UIItem*)> onBuy);

  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::SpriteRenderer> bg;
  engine::Ref<engine::TextMesh> title;
  engine::Ref<engine::TextMesh> price;
  std::vector<engine::Ref<engine::SpriteRenderer>> itemIcons;  // index 0 is the coin picture
  std::vector<engine::Ref<engine::TextMesh>> count;
  engine::Ref<engine::Object> timer;
  store::ShopItem* item = nullptr;

  void Init(const std::string& id);
  // The item picture of a wallet item id; empty for ids without one.
  static std::string IconOf(const std::string& itemId);
};

class CoinItemHandler : public engine::Component {
 public:
  static CoinItemHandler* Build(engine::Object* parent, const std::string& id, std::function<void(const std::string&)> onBuy);

  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::TextMesh> count;
  engine::Ref<engine::TextMesh> price;
  store::ShopItem* item = nullptr;

  void Init(const std::string& id);
};

// A shop item's display price without the white space around it; empty for an unknown id.
std::string DisplayPrice(const std::string& shopItemId);

}  // namespace game::shop
