#pragma once
// One thing that can be bought, what it gives, and how its price reads.
#include <cstdint>
#include <string>
#include <vector>

#include "src/store/InventoryItem.h"

namespace store {

enum class ItemType { Cash2Item = 0, Action2Item = 1 };
enum class PriceType { Cash = 0, Action = 1 };

// A price record of the catalogue's authoring form; nothing fills it.
struct Price {
  std::string name;
  std::string priceID;
};

struct ShopItem {
  enum class Category { Item = 0, Reward = 1 };

  struct Package {
    std::string itemId;
    int32_t count = 0;  // 2147483647 or negative: unlimited
    bool IsInfinite() const { return InventoryItem::IsInfiniteCount(count); }
    // The wallet's entry of the package's item, or none.
    const InventoryItem* GetItem() const;
  };

  static constexpr const char* kServerPricePrefix = "Svc_SISP_";

  std::string id;  // also the product id under which the store knows it
  ItemType type = ItemType::Cash2Item;
  int32_t productType = 0;  // 0 consumable, 1 non-consumable, 2 subscription
  std::string name;
  std::string description;
  bool enabled = true;
  std::vector<Package> rewards;
  std::string price;        // the catalogue price, a decimal number with a point ("0.99")
  std::string serverPrice;  // the store's price text, empty until known
  std::string productId;    // the store-specific id, also called the price id
  std::string parentId;     // a child product's parent shop item id

  // The store's price text, else the one stored from an earlier run, else "$ " and the
  // catalogue price.
  std::string GetPriceString();
  // Sets the store's price text and stores it (not saved to disk here).
  void SetServerPrice(const std::string& sPrice);
  std::string ServerPriceKey() const { return kServerPricePrefix + id; }

  bool IsSellable() const;
  bool IsInfinite() const;
  bool consumable() const { return productType == 0; }
  bool IsCashPrice() const { return type == ItemType::Cash2Item; }
  bool IsTangibleItem() const { return type == ItemType::Cash2Item; }
  bool IsActionPrice() const { return type == ItemType::Action2Item; }
  PriceType GetPriceType() const { return type == ItemType::Cash2Item ? PriceType::Cash : PriceType::Action; }
  const std::string& GetPrice() const { return price; }
  const std::string& GetPriceID() const { return productId; }
  const std::string& GetProductID() const { return productId; }
  const std::string& GetParentID() const { return parentId; }
  // An action item's product id reads ButtonName@ObjectName.Message; other items answer "buy".
  std::string GetBuyButtonName() const;
  std::string GetActionTarget() const;
  std::string GetActionMethod() const;
};

}  // namespace store
