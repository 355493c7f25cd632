#pragma once
// The store module as the game reaches it: every call goes to the store driver.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "sdk/purchasing/PurchasingTypes.h"
#include "src/store/IAPHelper.h"
#include "src/store/StoreOutputs.h"

namespace store {

class Cofferton {
 public:
  static engine::Task<InitializationOutput> Initialize();
  // Buys the shop item with that store product id. On success the order is in the
  // purchase ledger and still pending with the store: the caller pays it with
  // PurchaseLedger::Pay(output.orderKey), which also confirms it.
  static engine::Task<PurchaseOutput> Purchase(const std::string& productId);
  static engine::Task<RestoreOutput> Restore();
  static bool UpdateServerPrices();
  static void DisableCashPurchase();
  static void DisableShopItemByPriceID(const std::string& priceId);
  static void Refund(const std::string& priceId);
  static void OpenStore(const std::string& storeParam = "", bool reviewPage = false);
  static void SearchStore(const std::string& keyword);
  static std::optional<sdk::purchasing::SubscriptionInfo> GetSubscriptionInfoById(const std::string& id);
  static std::vector<sdk::purchasing::SubscriptionInfo> GetSubscriptionInfoList();

  // True for a player who has paid (a purchase, a non-consumable item, or the profile's
  // big-spender mark); such a player sees no interstitials.
  static bool IsRich();
  static void SetRich(bool rich);
  static bool IsInitialized() { return InitState() == InitStateType::Initialized; }
  static InitStateType InitState() { return IAPHelper::InitState(); }
  static bool IsPurchasing() { return IAPHelper::IsPurchasing(); }
  // Called when a store start finishes, when set (per App).
  static void SetOnFinishInitialize(std::function<void()> action);
};

}  // namespace store
