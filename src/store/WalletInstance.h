#pragma once
// The counts of one player's items, one entry per item id, and what moves them: gains
// (by shop item or by item id), spends, refunds, the load from the stored or cloud text
// and the save. Every change raises the wallet's item-changed event and is reported to
// the analytics; a loaded wallet also writes its text into the stored settings at once,
// so whatever saves the settings next carries it.
#include <cstdint>
#include <string>
#include <vector>

#include "src/store/InventoryItem.h"
#include "src/store/ShopItem.h"

namespace store {

class CoffertonInstance;

class WalletInstance {
 public:
  static constexpr const char* kStoredKey = "wallet_inventory";
  static constexpr const char* kBalanceKey = "wallet_balance";
  // The largest finite count; a sum never passes it.
  static constexpr int32_t kMaxFinite = 2147483646;

  // One entry per consumable catalogue item, in catalogue order.
  explicit WalletInstance(const CoffertonInstance* cntx);

  // Marks the wallet loaded and reads the stored text with change events on.
  bool Load();
  // Marks the wallet loaded and reads `json` (the cloud copy); the counts it lists replace
  // the wallet's. Returns the loaded flag.
  bool LoadFromJson(const std::string& json, bool ignoreChangedEvent);
  // Stores ToJson() and saves the stored settings; false while not loaded or when the
  // save did not reach the disk.
  bool Save();
  // ["id", count, "id", count, ...]
  std::string ToJson() const;

  const InventoryItem* Get(const std::string& id) const;
  int32_t GetItemCount(const std::string& id) const;
  // Every reward package of the shop item: a finite package adds to a finite entry, an
  // unlimited one makes the entry unlimited.
  void Gain(const ShopItem& newItem, const std::string& where);
  // Adds count to a finite entry, never past kMaxFinite nor below 0; an unlimited entry stays.
  // A count of 2147483647 makes the entry unlimited.
  void Gain(const std::string& inventoryItemId, int32_t count, const std::string& where);
  // False, changing nothing, for an unknown item, an empty entry, or a count that is
  // negative or more than the entry holds. An unlimited entry answers true and stays.
  bool Use(const std::string& id, int32_t count, const std::string& where);
  // Takes the shop item's rewards back (finite ones floored at 0; unlimited ones back to
  // the catalogue's count).
  void Refund(const ShopItem& newItem);
  bool hasNonConsumable() const;
  // Moves an older version's balance ("wallet_balance") into an empty item once.
  void MigrationFromBalanceToInventory(const std::string& inventoryItemId);
  bool loaded() const { return loaded_; }
  const std::vector<InventoryItem>& inventory() const { return items_; }

 private:
  InventoryItem* Find(const std::string& id);
  InventoryItem& Entry(const std::string& id);
  InventoryItem MakeEntry(const std::string& id) const;
  void CheckLoaded() const;
  void ReadText(const std::string& text, bool ignoreChangedEvent);
  // Writes the text into the stored settings (not to disk) when loaded.
  void Store() const;
  // The change event; a subscriber's failure is logged and does not stop the operation.
  void Changed(const InventoryItem& entry, int32_t value) const;
  void CoinAction(const char* key, const InventoryItem& entry, int32_t count) const;

  const CoffertonInstance* cntx_;
  std::vector<InventoryItem> items_;
  bool loaded_ = false;
};

}  // namespace store
