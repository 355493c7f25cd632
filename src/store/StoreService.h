#pragma once
// Callback forms of a purchase and a restore: buy a shop item and pay it into the
// wallet, or ask the player and restore earlier purchases.
#include <functional>

#include "src/store/ShopItem.h"
#include "src/store/StoreOutputs.h"

namespace store {

class StoreService {
 public:
  static constexpr const char* kRestoredKey = "TollaryPlatform.Cofferton.Restored";

  // A sellable cash item is bought and, on success, paid into the wallet through the
  // purchase ledger; buyCallback hears the output.
  static void ProcessBuyItem(const ShopItem* item, std::function<void(PurchaseOutput)> buyCallback);
  // Asks with the system alert; a cancel answers {false, UserCancelled} on the next frame.
  static void ProcessRestoreAllPurchases(std::function<void(RestoreOutput)> callback);
};

}  // namespace store
