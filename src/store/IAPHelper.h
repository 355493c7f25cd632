#pragma once
// The store driver: it starts the platform's in-app purchasing with every catalogue item,
// buys one shop item at a time, restores earlier purchases, takes the store's prices, and
// reports each step to the analytics. The game reaches it through Cofferton.
//
// Every purchase the store delivers goes through the purchase ledger first: it is
// written and saved, then paid (by the caller of Purchase through PurchaseLedger::Pay, or
// here when it arrives outside a purchase call: at start, late, or by a restore), and
// only confirmed with the store once the payment is on disk. Each wait on the store is
// bounded: 30 s for a start, 120 s for a purchase, 60 s for a restore; an answer that
// comes later is still taken (a late purchase is paid from the ledger).
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "sdk/purchasing/IStoreListener.h"
#include "src/foundation/core/SingletonBehaviour.h"
#include "src/store/ShopItem.h"
#include "src/store/StoreOutputs.h"

namespace sdk::purchasing {
class StoreController;
class StoreExtensions;
class GooglePlayStoreExtensions;
class AppleExtensions;
class MicrosoftExtensions;
class TransactionHistoryExtensions;
}  // namespace sdk::purchasing

namespace store {

enum class InitStateType { None = 0, Initializing = 1, Initialized = 2 };

class IAPHelper : public foundation::SingletonBehaviour<IAPHelper> {
 public:
  static constexpr int StoreAnalyticsType = 7;
  static constexpr int kPollMilliseconds = 32;
  static constexpr int kInitializeTimeoutMilliseconds = 30000;
  static constexpr int kPurchaseTimeoutMilliseconds = 120000;
  static constexpr int kRestoreTimeoutMilliseconds = 60000;
  static constexpr std::array<const char*, 16> symbolSupportIsoTable = {
      "USD", "CAD", "AUD", "JPY", "EUR", "GBP", "KRW", "RUB", "BRL", "MXN", "CNY", "TWD", "HKD", "INR", "EGP", "TRY"};

  ~IAPHelper() override;
  void Init() override;

  // ---- flows ----
  engine::Task<InitializationOutput> Initialize();
  engine::Task<PurchaseOutput> Purchase(std::string productId);
  engine::Task<RestoreOutput> Restore();

  // ---- catalogue and store pages ----
  bool UpdateServerPrices();
  void DisableCashPurchase();
  void DisableShopItemByPriceID(const std::string& priceId);
  void Refund(const std::string& priceId);
  void OpenStore(const std::string& storeParam, bool reviewPage);
  void SearchStore(const std::string& keyword);
  std::optional<sdk::purchasing::SubscriptionInfo> GetSubscriptionInfoById(const std::string& id);
  std::vector<sdk::purchasing::SubscriptionInfo> GetSubscriptionInfoList();
  // The store's own price text with a listed currency, else the ISO code, a blank and the number.
  static std::string PriceText(const sdk::purchasing::Product& product, bool useSymbol);
  static bool UsesSymbol(const std::string& isoCurrencyCode);

  // ---- state of the current App ----
  static bool IsRich();
  static void SetIsRich(bool rich);  // stored and saved
  // Before the first scene: the flag from the stored payer key.
  static void InitIsRich();
  static InitStateType InitState();
  static bool IsPurchasing();
  static InitializationOutput LatestInitializationOutput();
  static PurchaseOutput LatestPurchaseOutput();
  // Confirms a delivered order with the store once it is paid; nothing before the store
  // has started (it delivers the order again at its start). True when the store heard it.
  static bool ConfirmOrder(const std::string& orderId, const std::string& shopItemId);

  // ---- store listener (the purchasing package calls these on the main thread) ----
  void OnInitializeFailed(sdk::purchasing::InitializationFailureReason reason);
  void OnInitializeFailed(sdk::purchasing::InitializationFailureReason reason, const std::string& message);
  sdk::purchasing::PurchaseProcessingResult ProcessPurchase(const sdk::purchasing::PurchaseEventArgs& args);
  void OnPurchaseFailed(const std::optional<sdk::purchasing::Product>& product,
                        sdk::purchasing::PurchaseFailureReason reason);
  void OnInitialized(sdk::purchasing::StoreController& controller, sdk::purchasing::StoreExtensions& extension);
  void OnPromotionalPurchase(const sdk::purchasing::Product& item);
  void OnDeferred(const sdk::purchasing::Product& item);

  sdk::purchasing::StoreController* storeController = nullptr;
  sdk::purchasing::StoreExtensions* storeExtension = nullptr;
  sdk::purchasing::GooglePlayStoreExtensions* googleExt = nullptr;
  sdk::purchasing::AppleExtensions* appleExt = nullptr;
  sdk::purchasing::MicrosoftExtensions* microsoftExt = nullptr;
  sdk::purchasing::TransactionHistoryExtensions* transactionHistoryExt = nullptr;
  std::map<std::string, std::string> intro_dict;
  bool appleConfiguration = false;

 private:
  class Listener;
  void PurchaseCompletion(const sdk::purchasing::PurchaseEventArgs& args);
  sdk::purchasing::PurchaseProcessingResult HandleDelivery(const sdk::purchasing::PurchaseEventArgs& args);
  void HandleRestorePurchase(const sdk::purchasing::PurchaseEventArgs& args);
  void RestoreNonConsumableType(const sdk::purchasing::PurchaseEventArgs& args);
  void RestoreSubscriptionType(const sdk::purchasing::PurchaseEventArgs& args);
  void SetPurchasedUserProperty(const ShopItem* shopItem);

  std::shared_ptr<Listener> listener_;
};

}  // namespace store
