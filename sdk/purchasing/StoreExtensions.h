#pragma once
// The store-specific extensions the app asks for: the restore of Google Play, Apple and
// Microsoft, Apple's deferred purchases and introductory prices, the transaction history
// of the last failure, and the subscription manager. Thin handles on the stand-in.
#include <functional>
#include <map>
#include <string>

#include "sdk/purchasing/PurchasingStore.h"

namespace sdk::purchasing {

class GooglePlayStoreExtensions {
 public:
  explicit GooglePlayStoreExtensions(PurchasingStore& s) : store_(s) {}
  // Delivers every owned purchase, then `onDone(true)`; false when the store failed.
  void RestoreTransactions(std::function<void(bool)> onDone) { store_.RestoreTransactions(std::move(onDone)); }

 private:
  PurchasingStore& store_;
};

class AppleExtensions {
 public:
  explicit AppleExtensions(PurchasingStore& s) : store_(s) {}
  void RestoreTransactions(std::function<void(bool)> onDone) { store_.RestoreTransactions(std::move(onDone)); }
  void RegisterPurchaseDeferredListener(std::function<void(const Product&)> listener) {
    store_.RegisterPurchaseDeferredListener(std::move(listener));
  }
  // Store-specific id to the introductory-price JSON text.
  std::map<std::string, std::string> GetIntroductoryPriceDictionary() const { return store_.GetIntroductoryPriceDictionary(); }

 private:
  PurchasingStore& store_;
};

class MicrosoftExtensions {
 public:
  explicit MicrosoftExtensions(PurchasingStore& s) : store_(s) {}
  // Delivers every owned purchase; there is no completion.
  void RestoreTransactions() { store_.RestoreTransactions(nullptr); }

 private:
  PurchasingStore& store_;
};

class TransactionHistoryExtensions {
 public:
  explicit TransactionHistoryExtensions(PurchasingStore& s) : store_(s) {}
  std::string GetLastStoreSpecificPurchaseErrorCode() const { return store_.GetLastStoreSpecificPurchaseErrorCode(); }
  PurchaseFailureDescription GetLastPurchaseFailureDescription() const { return store_.GetLastPurchaseFailureDescription(); }

 private:
  PurchasingStore& store_;
};

class StoreExtensions {
 public:
  explicit StoreExtensions(PurchasingStore& s) : google_(s), apple_(s), microsoft_(s), history_(s) {}
  GooglePlayStoreExtensions& GooglePlay() { return google_; }
  AppleExtensions& Apple() { return apple_; }
  MicrosoftExtensions& Microsoft() { return microsoft_; }
  TransactionHistoryExtensions& TransactionHistory() { return history_; }

 private:
  GooglePlayStoreExtensions google_;
  AppleExtensions apple_;
  MicrosoftExtensions microsoft_;
  TransactionHistoryExtensions history_;
};

// Subscription information of a product, read from its receipt (and its introductory-
// price JSON, which the stand-in's products never carry).
class SubscriptionManager {
 public:
  SubscriptionManager(const Product& product, std::string introJson) : product_(product), intro_(std::move(introJson)) {}
  // Unsupported for a product that is no subscription; expired without a readable receipt.
  SubscriptionInfo getSubscriptionInfo() const;

 private:
  Product product_;
  std::string intro_;
};

}  // namespace sdk::purchasing
