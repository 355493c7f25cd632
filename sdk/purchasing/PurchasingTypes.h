#pragma once
// What the in-app purchasing stand-in takes and gives: product definitions and the
// products the store knows, a delivered purchase, the store's failure reasons, the
// answer to a delivery, subscription information, and the answers a test scripts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk::purchasing {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// The value's own name ("UserCancelled"), as the store reports it.
const char* ReasonName(InitializationFailureReason reason);
const char* ReasonName(PurchaseFailureReason reason);
const char* ProductTypeName(ProductType type);

// What a listener answers to a delivered purchase: Complete finishes it with the store at
// once; Pending keeps it with the store until ConfirmPendingPurchase (and delivers it
// again at the next start until then).
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
  std::string id;               // the app's product id
  std::string storeSpecificId;  // the id under which the store sells it
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  double localizedPrice = 0;         // the price as a number in the store's currency
  std::string localizedPriceString;  // the store's own text, with its currency sign
  std::string isoCurrencyCode;       // ISO 4217 ("USD")
  std::string localizedTitle;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = true;
  // Of the latest purchase delivered for this product; empty before one.
  std::string transactionID;
  std::string receipt;
  bool hasReceipt() const { return !receipt.empty(); }
};

// One delivered purchase. A store may deliver one without a product.
struct PurchaseEventArgs {
  std::optional<Product> purchasedProduct;
};

// The store's last purchase failure, as its transaction history gives it.
struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

// A subscription's state: expired yes, no, or not known to this store.
enum class SubscriptionResult { True, False, Unsupported };
const char* SubscriptionResultName(SubscriptionResult result);

struct SubscriptionInfo {
  std::string productId;
  SubscriptionResult expired = SubscriptionResult::Unsupported;
  int64_t remainingSeconds = 0;
  SubscriptionResult isExpired() const { return expired; }
  int64_t getRemainingTime() const { return remainingSeconds; }
};

// How a store start ends. Silent: the store never answers.
struct InitAnswer {
  enum class Kind { Success, Fail, Silent } kind = Kind::Success;
  InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;
  std::optional<std::string> message;  // set: the failure comes through the two-argument callback

  static InitAnswer Success() { return {}; }
  static InitAnswer Fail(InitializationFailureReason r, std::optional<std::string> m = std::nullopt) {
    return {Kind::Fail, r, std::move(m)};
  }
  static InitAnswer Silent() { return {Kind::Silent, {}, {}}; }
};

// How one purchase ends.
//   Sheet     the pretend store sheet asks the player (buy or cancel); the desktop default
//   Success   bought at once with a new order id
//   Fail      the store reports the reason (UserCancelled is the player's cancel)
//   NoProduct the store delivers a purchase without a product
//   Late      bought (kept by the store) but delivered only by DeliverLate or at the next start
//   Silent    the store never answers and keeps nothing
struct PurchaseAnswer {
  enum class Kind { Sheet, Success, Fail, NoProduct, Late, Silent } kind = Kind::Sheet;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;

  static PurchaseAnswer Sheet() { return {}; }
  static PurchaseAnswer Success() { return {Kind::Success, {}, {}}; }
  static PurchaseAnswer Cancel() { return {Kind::Fail, PurchaseFailureReason::UserCancelled, "the player closed the sheet"}; }
  static PurchaseAnswer Fail(PurchaseFailureReason r, std::string m = {}) { return {Kind::Fail, r, std::move(m)}; }
  static PurchaseAnswer NoProduct() { return {Kind::NoProduct, {}, {}}; }
  static PurchaseAnswer Late() { return {Kind::Late, {}, {}}; }
  static PurchaseAnswer Silent() { return {Kind::Silent, {}, {}}; }
};

// How a restore ends: the owned purchases are delivered and the completion says ok, or
// the completion says it failed, or nothing comes back.
struct RestoreAnswer {
  enum class Kind { Ok, Fail, Silent } kind = Kind::Ok;
  static RestoreAnswer Ok() { return {}; }
  static RestoreAnswer Fail() { return {Kind::Fail}; }
  static RestoreAnswer Silent() { return {Kind::Silent}; }
};

// What the store sells a product for; a product without one sells for USD 0.99.
struct Price {
  double localizedPrice = 0.99;
  std::string localizedPriceString = "$0.99";
  std::string isoCurrencyCode = "USD";
};

}  // namespace sdk::purchasing
