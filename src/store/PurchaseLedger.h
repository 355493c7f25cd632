#pragma once
// The record of every purchase the store delivered, keyed by the store's order id, kept
// in the stored settings so that no purchase is lost or paid twice whatever moment the
// app is killed at. A delivery is written (and saved) before anything else; paying it
// puts the shop item's rewards into the wallet and marks the entry paid, and one save
// carries both; only after that save is the order confirmed with the store, which until
// then keeps it and delivers it again at the next start. A paid order delivered again is
// confirmed and never paid again.
//
// Each order is a stored setting of its own, so a damaged one costs that entry alone: it
// is logged and moved aside under kAsidePrefix, never overwritten. The ledger of earlier
// builds (one text under kStoredKey) is read once into that form; a text that cannot be
// read is moved aside the same way. Confirmed entries older than the setting
// kKeepDaysConfigKey (days) are dropped at start.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/core/AtomicEvent.h"

namespace store {

class PurchaseLedger {
 public:
  static constexpr const char* kStoredKey = "Cofferton.PurchaseLedger";  // earlier builds' form
  static constexpr const char* kEntryPrefix = "Cofferton.PurchaseOrder.";
  static constexpr const char* kAsidePrefix = "Cofferton.PurchaseLedger.unreadable-";
  static constexpr const char* kKeepDaysConfigKey = "Cofferton.PurchaseLedgerKeepDays";
  static constexpr int32_t kDefaultKeepDays = 180;

  struct Entry {
    std::string orderId;       // the ledger's key: the store's order id, or one made from its answer
    std::string storeOrderId;  // what the store called it; empty when it gave none
    std::string shopItemId;
    bool paid = false;
    bool confirmed = false;
    int64_t at = 0;  // when it was recorded, Unix seconds
  };

  // The ledger's key of a delivery: the store's order id, or, when the store gave none,
  // one made from the product and its receipt, so that the same delivery again finds
  // the same entry.
  static std::string OrderKey(const std::string& storeOrderId, const std::string& productId,
                              const std::string& receipt);

  // Writes a delivered order and saves the stored settings. False, changing nothing, for
  // an empty order id or one already recorded. `storeOrderId` defaults to `orderId`.
  static bool Record(const std::string& orderId, const std::string& shopItemId,
                     std::optional<std::string> storeOrderId = std::nullopt);
  static std::optional<Entry> Find(const std::string& orderId);
  static std::vector<Entry> Entries();
  // The store has finished the order (it answered a repeat delivery Complete).
  static void MarkConfirmed(const std::string& orderId);

  // Pays a recorded, unpaid order: the rewards of its shop item go into the wallet with
  // the where tag "iap", the entry is marked paid, the wallet is saved once (carrying
  // both), and once that save reached the disk the order is confirmed with the store.
  // An order paid before (a restore or a repeat delivery may come first) is only
  // confirmed. True when the order is paid, by this call or an earlier one; an unknown
  // order, a shop item the catalogue lacks or a missing wallet pays nothing (false) and
  // leaves the order with the store.
  static bool Pay(const std::string& orderId);
  // Drops old confirmed entries, then pays every unpaid order (at start, before the
  // store has said anything); returns how many were paid.
  static int PayUnpaid();

  // (shop item id, order id), after an order's rewards reached the wallet: where the
  // purchase-record line is written.
  static foundation::AtomicEvent<std::string, std::string>& onPaid();
};

}  // namespace store
