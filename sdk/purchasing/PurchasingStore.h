#pragma once
// Stand-in for the engine's in-app purchasing package and the app store behind it.
//
// Desktop behaviour: the store starts with the products it is configured with, each at
// its scripted price, else at its title and price on the store's own list (PriceList),
// else at USD 0.99 under its id. A purchase shows the pretend store sheet, which says that
// nothing is charged; Buy completes it with a new order id, Cancel fails
// it as UserCancelled. Tests script every answer instead: a start that succeeds, fails
// with the store's reasons or never answers; a purchase that succeeds, is cancelled,
// fails with any reason, comes without a product, or is delivered late.
//
// As a real store does, it keeps a completed purchase pending until the app confirms it,
// in a file of its own (not the app's settings), and delivers it again at the next start
// until then; non-consumables and subscriptions are kept as owned and delivered again by
// a restore. Reports come through reports(), by default on the engine's main-thread
// queue, where the package delivers them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"
#include "sdk/purchasing/ConfigurationBuilder.h"
#include "sdk/purchasing/IStoreListener.h"
#include "sdk/purchasing/PurchaseBook.h"
#include "sdk/purchasing/PurchasingTypes.h"

namespace sdk::purchasing {

class StoreController;
class StoreExtensions;

class PurchasingStore : public StandIn {
 public:
  static constexpr const char* kFileName = "purchasing-store.json";
  static constexpr int64_t kSubscriptionSeconds = 30LL * 24 * 3600;

  PurchasingStore();
  ~PurchasingStore() override;
  // The process's one store, as the package reaches it.
  static PurchasingStore& Shared();

  // --- The package's calls ---
  // Brings up the services core the package runs on; `done(true)` follows.
  void InitializeServices(const std::string& environment, std::function<void(bool)> done);
  // Starts the store with the builder's products. The listener hears the outcome and
  // then, after a success, every purchase still pending with the store.
  void Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder);
  bool initialized() const;
  std::vector<Product> products() const;
  std::optional<Product> WithID(const std::string& id) const;
  std::optional<Product> WithStoreSpecificID(const std::string& id) const;
  void InitiatePurchase(const std::string& productId);
  // Forgets the pending purchase the product's transaction id names (the product's oldest
  // pending purchase when it has none).
  void ConfirmPendingPurchase(const Product& product);
  // Delivers every owned purchase; then `onDone(true)`, or `onDone(false)` when the store
  // failed. An empty `onDone` is the Microsoft form without a completion.
  void RestoreTransactions(std::function<void(bool)> onDone);
  void RegisterPurchaseDeferredListener(std::function<void(const Product&)> listener);
  std::map<std::string, std::string> GetIntroductoryPriceDictionary() const;
  std::string GetLastStoreSpecificPurchaseErrorCode() const;
  PurchaseFailureDescription GetLastPurchaseFailureDescription() const;
  // The engine analytics' report of a completed purchase.
  void ReportTransaction(const std::string& productId, double price, const std::string& currency,
                         const std::string& receipt, const std::string& signature);
  StoreController& controller();
  StoreExtensions& extensions();

  // --- Test hooks ---
  Script<InitAnswer>& initAnswers() { return initAnswers_; }
  Script<PurchaseAnswer>& purchaseAnswers() { return purchaseAnswers_; }
  Script<RestoreAnswer>& restoreAnswers() { return restoreAnswers_; }
  // The price of a product, by its id or its store-specific id; takes effect at the next start.
  void SetPrice(const std::string& productOrStoreId, Price price);
  // Where the store keeps its book. Empty: "purchasing-store.json" in the App's data folder
  // at each start, or memory only when there is none. The book is read at each start.
  void SetDataFile(std::string path);
  std::string dataFile() const;
  std::vector<PendingPurchase> Pending() const;
  std::vector<OwnedPurchase> Owned() const;
  // Delivers the purchases answered Late in this run; returns how many.
  size_t DeliverLate();
  // Delivers an order once more, pending or owned (a store that repeats itself); false
  // when the store knows no such order.
  bool Redeliver(const std::string& orderId);
  void SetSubscriptionRemaining(const std::string& productId, int64_t seconds);
  // Runs inside ConfirmPendingPurchase before the store forgets the order.
  void SetConfirmHook(std::function<void(const std::string& orderId)> hook);
  // Delivers purchases without their order id (the receipt still names the order), as
  // some stores do.
  void WithholdOrderIds(bool withhold);
  // The fresh state: not started, no products, default answers and prices, no listener,
  // the data file unset (the book itself stays in its file).
  void Reset();

 private:
  struct State;
  void Charge(const Product& product, bool deliverNow);
  void Deliver(const std::string& orderId, const std::string& productId);
  void Fail(const std::string& productId, PurchaseFailureReason reason, const std::string& message);
  static void WriteBook(State& state);  // with state.m held

  std::shared_ptr<State> state_;
  std::unique_ptr<StoreController> controller_;
  std::unique_ptr<StoreExtensions> extensions_;
  Script<InitAnswer> initAnswers_{InitAnswer::Success()};
  Script<PurchaseAnswer> purchaseAnswers_{PurchaseAnswer::Sheet()};
  Script<RestoreAnswer> restoreAnswers_{RestoreAnswer::Ok()};
};

}  // namespace sdk::purchasing
