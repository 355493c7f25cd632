#pragma once
// The static facade over the current wallet. Without one every call does nothing and
// answers false, 0 or none.
#include <cstdint>
#include <memory>
#include <string>

#include "src/foundation/core/AtomicEvent.h"
#include "src/store/WalletInstance.h"

namespace store {

class Wallet {
 public:
  // Logs an error when there is none.
  static WalletInstance* current();
  static void SetCurrent(std::shared_ptr<WalletInstance> wallet);
  // A current wallet exists and is loaded.
  static bool IsValid();

  static void Gain(const std::string& inventoryItemId, int32_t count, const std::string& where = "");
  static int32_t GetItemCount(const std::string& id);
  static bool Save();
  static bool hasNonConsumable();

  // (entry, change): the gained count, or after a load the loaded count.
  static foundation::AtomicEvent<InventoryItem, int32_t>& itemChangedCallback();
  static foundation::AtomicEvent<>& loadingDoneCallback();
};

}  // namespace store
