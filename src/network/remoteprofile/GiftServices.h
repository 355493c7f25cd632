#pragma once
// What the remote profile asks of the store to pay a message's gift: catalogue look-ups
// and the wallet. The store sits above this layer, so the call shapes are declared here
// and the store binds them at start-up (store::GiftServicesBinding::Bind, run by the
// composition root). Unbound, nothing is found and nothing is paid or saved.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace SvcModule::Network {

struct GiftItem {
  std::string id;
  std::string name;
};

struct GiftShopItem {
  struct Package {
    std::string itemId;
    int32_t count = 0;
  };
  std::string id;
  std::string name;
  std::vector<Package> rewards;
};

class GiftServices {
 public:
  using FindInventoryItemFn = std::function<std::optional<GiftItem>(const std::string& id)>;
  using FindShopItemFn = std::function<std::optional<GiftShopItem>(const std::string& id)>;
  using GainFn = std::function<void(const std::string& inventoryItemId, int32_t count, const std::string& where)>;
  using SaveFn = std::function<bool()>;

  static inline FindInventoryItemFn findInventoryItem;
  static inline FindShopItemFn findShopItem;
  static inline GainFn gain;
  static inline SaveFn save;

  static std::optional<GiftItem> FindInventoryItem(const std::string& id) {
    return findInventoryItem ? findInventoryItem(id) : std::nullopt;
  }
  static std::optional<GiftShopItem> FindShopItem(const std::string& id) {
    return findShopItem ? findShopItem(id) : std::nullopt;
  }
  static void Gain(const std::string& inventoryItemId, int32_t count, const std::string& where) {
    if (gain) gain(inventoryItemId, count, where);
  }
  // True once the wallet is stored.
  static bool Save() { return save ? save() : false; }
  static void Unbind() {
    findInventoryItem = nullptr;
    findShopItem = nullptr;
    gain = nullptr;
    save = nullptr;
  }
};

}  // namespace SvcModule::Network
