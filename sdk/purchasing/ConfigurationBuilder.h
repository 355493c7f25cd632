#pragma once
// The product list a store start is configured with, and the Apple store's own settings
// (its promotional-purchase interceptor). Built by the app, read by the store.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sdk/purchasing/PurchasingTypes.h"

namespace sdk::purchasing {

class ConfigurationBuilder {
 public:
  using PromotionalHandler = std::function<void(const Product&)>;

  // The standard purchasing module's empty builder.
  static ConfigurationBuilder Instance() { return {}; }

  // `storeIds` maps a store name to the id that store sells the product under; the
  // product's store-specific id is the first non-empty one there, else `id` itself.
  ConfigurationBuilder& AddProduct(const std::string& id, ProductType type,
                                   const std::map<std::string, std::string>& storeIds = {}) {
    ProductDefinition d{id, id, type};
    for (const auto& [store, specific] : storeIds)
      if (!specific.empty()) {
        d.storeSpecificId = specific;
        break;
      }
    products_.push_back(std::move(d));
    return *this;
  }
  const std::vector<ProductDefinition>& products() const { return products_; }

  // The Apple configuration: a promotional purchase started from the store's own page
  // goes to this handler instead of being bought at once.
  void SetPromotionalPurchaseInterceptor(PromotionalHandler handler) { promotional_ = std::move(handler); }
  const PromotionalHandler& promotionalPurchaseInterceptor() const { return promotional_; }

 private:
  std::vector<ProductDefinition> products_;
  PromotionalHandler promotional_;
};

}  // namespace sdk::purchasing
