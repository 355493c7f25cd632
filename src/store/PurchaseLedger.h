#pragma once
// The record of every purchase the store delivered, keyed by the store's order id, kept
// in the stored settings so that no purchase is lost or paid twice whatever moment the
// app is killed at. A delivery is written (and saved) before anything else; paying it
// puts the shop item's rewards into the wallet and marks the entry paid, and one save
// carries both; only after that save is the order confirmed with the store, which until
// then keeps it and delivers it again at the next start. A paid order delivered again is
// confirmed and never paid again.
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/core/AtomicEvent.h"

namespace store {

class PurchaseLedger {
 public:
  static constexpr const char* kStoredKey = "Cofferton.PurchaseLedger";

  struct Entry {
    std::string orderId;
    std::string shopItemId;
    bool paid = false;
  };

  // Writes a delivered order and saves the stored settings. False, changing nothing, for
  // an empty order id or one already recorded.
  static bool Record(const std::string& orderId, const std::string& shopItemId);
  static std::optional<Entry> Find(const std::string& orderId);
  static std::vector<Entry> Entries();

  // Pays a recorded, unpaid order: the rewards of its shop item go into the wallet with
  // the where tag "iap", the entry is marked paid, the wallet is saved once (carrying
  // both), and once that save reached the disk the order is confirmed with the store.
  // An order paid before (a restore or a repeat delivery may come first) is only
  // confirmed. True when the order is paid, by this call or an earlier one; an unknown
  // order, a shop item the catalogue lacks or a missing wallet pays nothing (false) and
  // leaves the order with the store.
  static bool Pay(const std::string& orderId);
  // Pays every unpaid order (at start, before the store has said anything); returns how many.
  static int PayUnpaid();

  // (shop item id, order id), after an order's rewards reached the wallet: where the
  // purchase-record line is written.
  static foundation::AtomicEvent<std::string, std::string>& onPaid();
};

}  // namespace store
