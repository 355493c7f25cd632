#pragma once
// The store module's answers: {ok, reason} records for a start, a restore and a
// purchase, and the reasons by number. Inside a flow a failure travels as an error whose
// text is a reason's name (IapUtils::Str2Reason turns it back).
#include <string>

namespace store {

enum class Reason {
  None = 0,
  NetworkNotReachable = 2,
  AlreadyOnProcess = 3,
  InvalidProductId = 4,
  InvalidId = 5,
  NullProduct = 6,
  FailRestoreTransactions = 7,
  Unknown = 8,
  Uninitialized = 9,
  AlreadyInitialized = 10,
  PurchasingUnavailable = 11,
  NoProductsAvailable = 12,
  AppNotKnown = 13,
  ExistingPurchasePending = 15,
  ProductUnavailable = 16,
  SignatureInvalid = 17,
  UserCancelled = 18,
  PaymentDeclined = 19,
  DuplicateTransaction = 20,
  UnsupportedStoreType = 21,
};

// The value's name ("UserCancelled"); "Unknown" for a number outside the list.
const char* ReasonName(Reason reason);

struct CoreOutput {
  bool ok = false;
  Reason reason = Reason::Unknown;
};

struct InitializationOutput : CoreOutput {};
struct RestoreOutput : CoreOutput {};

struct PurchaseOutput : CoreOutput {
  std::string transactionId;  // the store's order id; empty when it gave none
  std::string orderKey;       // the purchase ledger's key of the order (PurchaseLedger::OrderKey)
  std::string detailReason;   // the failure text, for failures that name no reason
};

}  // namespace store
