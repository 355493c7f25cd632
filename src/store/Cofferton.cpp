#include "src/store/Cofferton.h"

#include "src/store/IapState.h"

namespace store {

engine::Task<InitializationOutput> Cofferton::Initialize() { return IAPHelper::Instance()->Initialize(); }
engine::Task<PurchaseOutput> Cofferton::Purchase(const std::string& productId) { return IAPHelper::Instance()->Purchase(productId); }
engine::Task<RestoreOutput> Cofferton::Restore() { return IAPHelper::Instance()->Restore(); }
bool Cofferton::UpdateServerPrices() { return IAPHelper::Instance()->UpdateServerPrices(); }
void Cofferton::DisableCashPurchase() { IAPHelper::Instance()->DisableCashPurchase(); }
void Cofferton::DisableShopItemByPriceID(const std::string& priceId) { IAPHelper::Instance()->DisableShopItemByPriceID(priceId); }
void Cofferton::Refund(const std::string& priceId) { IAPHelper::Instance()->Refund(priceId); }
void Cofferton::OpenStore(const std::string& storeParam, bool reviewPage) { IAPHelper::Instance()->OpenStore(storeParam, reviewPage); }
void Cofferton::SearchStore(const std::string& keyword) { IAPHelper::Instance()->SearchStore(keyword); }

std::optional<sdk::purchasing::SubscriptionInfo> Cofferton::GetSubscriptionInfoById(const std::string& id) {
  return IAPHelper::Instance()->GetSubscriptionInfoById(id);
}
std::vector<sdk::purchasing::SubscriptionInfo> Cofferton::GetSubscriptionInfoList() {
  return IAPHelper::Instance()->GetSubscriptionInfoList();
}

bool Cofferton::IsRich() { return IAPHelper::IsRich(); }
void Cofferton::SetRich(bool rich) { IAPHelper::SetIsRich(rich); }
void Cofferton::SetOnFinishInitialize(std::function<void()> action) { IapState::Get().onFinishInitialize = std::move(action); }

}  // namespace store
