#pragma once
// The static facade over the current wallet. Without one every call does nothing and
// answers false, 0 or none, after logging "Wallet.current is null".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/foundation/core/AtomicEvent.h"
#include "src/store/WalletInstance.h"

namespace store {

class Wallet {
 public:
  // Logs an error when there is none.
  static WalletInstance* current();
  // Saves the previous current wallet first when it is loaded.
  static void SetCurrent(std::shared_ptr<WalletInstance> wallet);
  // A current wallet exists and is loaded.
  static bool IsValid();

  static void Gain(const ShopItem& newItem, const std::string& where = "");
  static void Gain(const std::string& inventoryItemId, int32_t count, const std::string& where = "");
  static bool Use(const std::string& id, int32_t count, const std::string& where = "");
  static void Refund(const ShopItem& newItem);
  static const InventoryItem* Get(const std::string& id);
  static int32_t GetItemCount(const std::string& id);
  static bool Save();
  static bool LoadFromJson(const std::string& json, bool ignoreChangedEvent);
  static std::string ToJson();
  static const std::vector<InventoryItem>& inventory();
  static bool hasNonConsumable();
  static void MigrationFromBalanceToInventory(const std::string& inventoryItemId);

  // (entry, value): the gained count, minus the spent or refunded count, or after a load
  // the loaded count.
  static foundation::AtomicEvent<InventoryItem, int32_t>& itemChangedCallback();
  static foundation::AtomicEvent<>& loadingDoneCallback();
  // Raise the events when a current wallet exists and they have subscribers.
  static void FireItemChangedEvent(const InventoryItem& item, int32_t count);
  static void FireLoadingDoneEvent();
};

}  // namespace store
