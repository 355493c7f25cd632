/*
 * Decides whether a gift can be paid, and pays it. Gain runs WhyUnpayable itself before touching
 * the wallet, so it also holds for callers that did not filter first, and it leaves saving to the
 * caller. Both look up shop items through ShopItemOf in the current catalogue.
 */
#include "src/account/gift/ItemInfo.h"

#include <algorithm>

#include "src/foundation/core/Debugger.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/Wallet.h"

namespace account::gift {
namespace {

using SvcPlatform::Diagnostics::Debugger;

const store::ShopItem* ShopItemOf(const std::string& itemId) {
  const store::CoffertonInstance* catalogue = store::CoffertonContext::Instance();
  return catalogue && !itemId.empty() ? catalogue->GetShopItemByID(itemId) : nullptr;
}

}  // namespace

std::string ItemInfo::ToString() const {
  return _id + " / " + type + " / " + itemId + " / " + std::to_string(itemCount);
}

std::optional<std::string> ItemInfo::WhyUnpayable() const {
  // The type comes first because the meaning of `itemId` depends on it.
  if (type != "shop" && type != "inventory") return "not support type : " + type;
  if (type == "shop" && !ShopItemOf(itemId)) return "wrong itemId (shop item) : " + itemId;
  if (type == "inventory" && itemId.empty()) return "wrong itemId (inventory item) : " + itemId;
  // A count below 1 would take items away.
  if (itemCount < 1) return "item count out of range : " + std::to_string(itemCount) + " (" + ToString() + ")";
  if (!store::Wallet::IsValid()) return "no current wallet : " + ToString();
  return std::nullopt;
}

void ItemInfo::Gain() const {
  Debugger::Verbose("------- ItemInfo.Gain : type : " + type);
  if (const auto why = WhyUnpayable()) {
    Debugger::Error(*why);
    return;
  }
  if (type == "shop") {
    // Not null here: WhyUnpayable has just found the same shop item.
    const store::ShopItem* shopItem = ShopItemOf(itemId);
    if (itemCount <= kGainsOneByOne) {
      for (int32_t i = 0; i < itemCount; ++i) store::Wallet::Gain(*shopItem, kWhere);
    } else {
      // The same counts as that many gains, each saturating, in one walk of the wallet.
      store::ShopItem all = *shopItem;
      // Counts are widened to 64 bits before multiplying: 3 bombs times 2147483647 is 6442450941,
      // beyond int32_t, and is cut to kMaxFinite. Unlimited rewards are left unmultiplied.
      for (auto& package : all.rewards)
        if (!package.IsInfinite())
          package.count = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(package.count) * itemCount,
                                                                 store::WalletInstance::kMaxFinite));
      store::Wallet::Gain(all, kWhere);
    }
  } else {
    store::Wallet::Gain(itemId, itemCount, kWhere);
  }
}

}  // namespace account::gift
