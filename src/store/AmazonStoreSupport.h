#pragma once
// The Amazon store sells a subscription through one child product of its parent: its
// price and its purchase go through that child.
#include <string>

#include "sdk/purchasing/PurchasingTypes.h"
#include "src/store/ShopItem.h"

namespace sdk::purchasing {
class StoreController;
}

namespace store {

class AmazonStoreSupport {
 public:
  // Sets the parent's price from its single child product (the child's id given, or the
  // one child of the parent's product id); a warning and no change otherwise.
  static void UpdateServerPrice(ShopItem& parentProduct, sdk::purchasing::StoreController& storeController, bool useSymbol,
                                const std::string& childProductID);
  // The shop item of the child to pay for; throws when the parent has not exactly one.
  static const ShopItem& GetChildShopItem(const std::string& parentProductID, const std::string& childProductID);
};

}  // namespace store
