#include "src/store/GiftServicesBinding.h"

#include "src/network/remoteprofile/GiftServices.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/Wallet.h"

namespace store {

using SvcModule::Network::GiftItem;
using SvcModule::Network::GiftServices;
using SvcModule::Network::GiftShopItem;

void GiftServicesBinding::Bind() {
  GiftServices::findInventoryItem = [](const std::string& id) -> std::optional<GiftItem> {
    const CoffertonInstance* catalogue = CoffertonContext::Instance();
    const InventoryItem* item = catalogue && !id.empty() ? catalogue->GetInventoryItemByID(id) : nullptr;
    if (!item) return std::nullopt;
    return GiftItem{item->id, item->name};
  };
  GiftServices::findShopItem = [](const std::string& id) -> std::optional<GiftShopItem> {
    const CoffertonInstance* catalogue = CoffertonContext::Instance();
    const ShopItem* item = catalogue && !id.empty() ? catalogue->GetShopItemByID(id) : nullptr;
    if (!item) return std::nullopt;
    GiftShopItem out{item->id, item->name, {}};
    for (const auto& reward : item->rewards) out.rewards.push_back({reward.itemId, reward.count});
    return out;
  };
  GiftServices::gain = [](const std::string& id, int32_t count, const std::string& where) { Wallet::Gain(id, count, where); };
  GiftServices::save = [] { return Wallet::Save(); };
}

}  // namespace store
