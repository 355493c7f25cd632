#pragma once
// The counts of one player's items. Least form: load and save under "wallet_inventory",
// counts by id, and gains; spending, refunds and the coin action events follow with the
// store's own work.
#include <cstdint>
#include <string>
#include <vector>

#include "src/store/InventoryItem.h"

namespace store {

class CoffertonInstance;

class WalletInstance {
 public:
  static constexpr const char* kStoredKey = "wallet_inventory";

  // One entry per consumable catalogue item, in catalogue order.
  explicit WalletInstance(const CoffertonInstance* cntx);

  // Reads the stored form; a text that is not a JSON list is warned about and read as
  // empty. Marks the wallet loaded either way.
  bool Load();
  bool LoadFromJson(const std::string& json, bool ignoreChangedEvent);
  // Stores ToJson() and saves the stored settings; false while not loaded.
  bool Save();
  // ["id", count, "id", count, ...]
  std::string ToJson() const;

  const InventoryItem* Get(const std::string& id) const;
  int32_t GetItemCount(const std::string& id) const;
  // Adds count to a finite entry (32-bit wrap-around); an unlimited one stays.
  void Gain(const std::string& inventoryItemId, int32_t count, const std::string& where);
  bool hasNonConsumable() const;
  bool loaded() const { return loaded_; }
  const std::vector<InventoryItem>& inventory() const { return items_; }

 private:
  InventoryItem& Entry(const std::string& id);
  InventoryItem MakeEntry(const std::string& id) const;
  void CheckLoaded() const;

  const CoffertonInstance* cntx_;
  std::vector<InventoryItem> items_;
  bool loaded_ = false;
};

}  // namespace store
