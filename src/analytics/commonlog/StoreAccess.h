#pragma once
// What the common logs read of the store: the wallet's count of an item and a catalogue
// shop item. The store sits beside the analytics, so the composition root binds it here;
// unbound, counts read 0 and no shop item is found.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace SvcModule::CommonLog {

struct ShopItemInfo {
  std::string id;
  std::string price;  // the catalogue price text, a decimal number with a point
  std::vector<std::pair<std::string, int32_t>> rewards;  // item id and count, in catalogue order
};

class IStoreAccess {
 public:
  virtual ~IStoreAccess() = default;
  virtual int32_t GetItemCount(const std::string& itemId) = 0;
  virtual std::optional<ShopItemInfo> GetShopItemByID(const std::string& shopItemId) = 0;
};

class StoreAccess {
 public:
  static void Bind(std::shared_ptr<IStoreAccess> store);  // per App
  static int32_t GetItemCount(const std::string& itemId);
  static std::optional<ShopItemInfo> GetShopItemByID(const std::string& shopItemId);
};

}  // namespace SvcModule::CommonLog
