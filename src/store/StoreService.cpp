#include "src/store/StoreService.h"

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/Platform.h"
#include "src/store/Cofferton.h"
#include "src/store/PurchaseLedger.h"

namespace store {
namespace {

using SvcPlatform::Diagnostics::Debugger;

engine::Task<void> BuyCash(ShopItem item, std::function<void(PurchaseOutput)> buyCallback) {
  engine::Task<PurchaseOutput> purchase = Cofferton::Purchase(item.productId);
  const PurchaseOutput output = co_await purchase;
  if (output.ok) PurchaseLedger::Pay(output.orderKey);
  Debugger::Log(std::string("StoreService.ProcessBuyItem <<< : ") + (output.ok ? "S" : "F") + " :" + item.id);
  if (buyCallback) buyCallback(output);
}

engine::Task<void> RestoreDetail(std::function<void(RestoreOutput)> callback) {
  engine::Task<RestoreOutput> restore = Cofferton::Restore();
  const RestoreOutput output = co_await restore;
  if (output.ok) engine::Prefs::SetInt(StoreService::kRestoredKey, 1);
  Debugger::Log("StoreService.ProcessRestoreAllPurchasesDetail <<< ");
  if (callback) callback(output);
}

}  // namespace

void StoreService::ProcessBuyItem(const ShopItem* item, std::function<void(PurchaseOutput)> buyCallback) {
  if (!item) {
    Debugger::Assert(false, "item is null");
    return;
  }
  if (!item->IsSellable()) Debugger::Assert(false, "item is not sellable :" + item->id);
  Debugger::Log("StoreService.ProcessBuyItem >>> " + item->id);
  switch (item->type) {
    case ItemType::Cash2Item: BuyCash(*item, std::move(buyCallback)).Forget(); return;
    case ItemType::Action2Item: Debugger::Assert(false, "Action Price item buy : " + item->id); return;
  }
  Debugger::Assert(false, "StoreService::ProcessBuyItem - Plz Don't use CoinPrice at ProcessBuyItem!!");
}

void StoreService::ProcessRestoreAllPurchases(std::function<void(RestoreOutput)> callback) {
  Debugger::Assert(static_cast<bool>(callback), "StoreService.ProcessRestoreAllPurchases callback instance is null");
  Debugger::Log("StoreService.ProcessRestoreAllPurchasesDetail >>>");
  // The platform's string table has no text for this key yet; its text is the key itself.
  platform::Platform::SystemAlert("restore", "restore_message", "ok", "cancel", [callback](bool confirmed) {
    if (!confirmed) {
      foundation::TaskManager::DoNextFrame(
          [callback] {
            RestoreOutput cancelled;
            cancelled.ok = false;
            cancelled.reason = Reason::UserCancelled;
            if (callback) callback(cancelled);
          },
          1);
      return;
    }
    RestoreDetail(callback).Forget();
  });
}

}  // namespace store
