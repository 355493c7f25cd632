#pragma once
// The started store as the app drives it: its products, a purchase, the confirmation of
// a pending one. A thin handle on the stand-in.
#include <optional>
#include <string>
#include <vector>

#include "sdk/purchasing/PurchasingStore.h"

namespace sdk::purchasing {

class StoreController {
 public:
  explicit StoreController(PurchasingStore& store) : store_(store) {}

  std::vector<Product> all() const { return store_.products(); }
  std::optional<Product> WithID(const std::string& id) const { return store_.WithID(id); }
  std::optional<Product> WithStoreSpecificID(const std::string& id) const { return store_.WithStoreSpecificID(id); }
  void InitiatePurchase(const Product& product) { store_.InitiatePurchase(product.definition.id); }
  void InitiatePurchase(const std::string& productId) { store_.InitiatePurchase(productId); }
  // Finishes the purchase the product's transaction id names.
  void ConfirmPendingPurchase(const Product& product) { store_.ConfirmPendingPurchase(product); }

 private:
  PurchasingStore& store_;
};

}  // namespace sdk::purchasing
