#pragma once
// The store's product tiles: a bundle (coins and items) and a coin pack, each filled from
// the store catalogue by its shop item id. They come from the object pool (templates
// "PackageItem" and "CoinItem"), so a closed store holds none; the store names a tile
// after its id, so a buy button under it tells the popup what to buy.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/foundation/pool/Recycler.h"
#include "src/store/ShopItem.h"

namespace game::shop {

class PackageItemHandler : public TLRecycler {
 public:
  static constexpr const char* kTemplate = "PackageItem";
  static constexpr int kRewardSlots = 6;  // the diamond bundle's six items besides its coins
  // The pool's template of a tile, under `parent`.
  static engine::Object* Build(engine::Object* parent);

  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::SpriteRenderer> bg;
  engine::Ref<engine::TextMesh> title;
  engine::Ref<engine::TextMesh> price;
  std::vector<engine::Ref<engine::SpriteRenderer>> itemIcons;  // index 0 is the coin picture
  std::vector<engine::Ref<engine::TextMesh>> count;
  engine::Ref<engine::Object> timer;
  store::ShopItem* item = nullptr;
  // What the buy button calls, with the button; the store sets it while it holds the tile.
  std::function<void(engine::UIItem*)> onBuy;

  void Init(const std::string& id);
  // The item picture of a wallet item id; empty for ids without one.
  static std::string IconOf(const std::string& itemId);
};

class CoinItemHandler : public TLRecycler {
 public:
  static constexpr const char* kTemplate = "CoinItem";
  static engine::Object* Build(engine::Object* parent);

  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::TextMesh> count;
  engine::Ref<engine::TextMesh> price;
  store::ShopItem* item = nullptr;
  // What the buy button calls, with the tile's name (its shop item id).
  std::function<void(const std::string&)> onBuy;

  void Init(const std::string& id);
};

// Registers both tile templates with the pool's template folder; repeating it is harmless.
void RegisterProductTiles();

// A shop item's display price without the white space around it; empty for an unknown id.
std::string DisplayPrice(const std::string& shopItemId);

}  // namespace game::shop
