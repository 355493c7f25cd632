#pragma once
// What the store itself remembers between runs, apart from the app: purchases it has
// charged but the app has not confirmed (delivered again at every start until they are),
// the non-consumables and subscriptions the player owns (what a restore delivers), and
// the next order number. Kept in a JSON file of its own that a kill mid-write never
// leaves half written.
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/purchasing/PurchasingTypes.h"

namespace sdk::purchasing {

struct PendingPurchase {
  std::string orderId;
  std::string productId;
};

struct OwnedPurchase {
  std::string orderId;
  std::string productId;
  ProductType type = ProductType::NonConsumable;
  int64_t expiresAt = 0;  // subscriptions: Unix seconds; 0 for none
};

class PurchaseBook {
 public:
  int64_t nextOrder = 1;
  std::vector<PendingPurchase> pending;
  std::vector<OwnedPurchase> owned;

  // A missing file is an empty book. A file that cannot be read gives an empty book and
  // false, with `error` saying why.
  static bool Read(const std::string& path, PurchaseBook& out, std::string& error);
  // Replaces the file whole or leaves the old one; false with `error` when it could not.
  bool Write(const std::string& path, std::string& error) const;

  std::string ToJson() const;
  static bool FromJson(const std::string& text, PurchaseBook& out, std::string& error);
};

}  // namespace sdk::purchasing
