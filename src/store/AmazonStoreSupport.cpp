#include "src/store/AmazonStoreSupport.h"

#include <stdexcept>
#include <vector>

#include "sdk/purchasing/StoreController.h"
#include "src/foundation/core/Debugger.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/IAPHelper.h"

namespace store {
namespace {

std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + ids[i];
  return text;
}

CoffertonInstance& Context() {
  CoffertonInstance* context = CoffertonInstance::Instance();
  if (!context) throw std::runtime_error("the store catalogue is not loaded");
  return *context;
}

}  // namespace

void AmazonStoreSupport::UpdateServerPrice(ShopItem& parentProduct, sdk::purchasing::StoreController& storeController,
                                           bool useSymbol, const std::string& childProductID) {
  std::string childId = childProductID;
  if (childId.empty()) {
    const auto ids = Context().GetChildProductIDs(parentProduct.productId);
    if (ids.size() != 1) {
      SvcPlatform::Diagnostics::Debugger::Warning("AmazonStoreSupport.UpdateServerPrice : parent " + parentProduct.id +
                                                  " has not one child product: " + Joined(ids));
      return;
    }
    childId = ids.front();
  }
  auto child = storeController.WithStoreSpecificID(childId);
  if (!child) return;
  parentProduct.SetServerPrice(IAPHelper::PriceText(*child, useSymbol));
}

const ShopItem& AmazonStoreSupport::GetChildShopItem(const std::string& parentProductID, const std::string& childProductID) {
  CoffertonInstance& context = Context();
  std::string childId = childProductID;
  if (childId.empty()) {
    const auto ids = context.GetChildProductIDs(parentProductID);
    if (ids.size() != 1)
      throw std::runtime_error("There is not one child id corresponding to the parent id(" + parentProductID +
                               "), so it is not possible to specify which child product to pay for.\nchildProductIDs: " +
                               Joined(ids));
    childId = ids.front();
  }
  const ShopItem* item = context.GetShopItemByPriceID(childId);
  if (!item) throw std::runtime_error("no shop item has the product id " + childId);
  return *item;
}

}  // namespace store
