#include "src/analytics/commonlog/CoffertonLogger.h"

#include <map>

#include "engine/prefs/Prefs.h"
#include "src/analytics/commonlog/CoffertonTransactionLogger.h"
#include "src/analytics/commonlog/StoreAccess.h"
#include "src/platform/PerAppState.h"

namespace SvcModule::CommonLog {
namespace {

struct State {
  std::map<std::string, float> inventoryValues;
  std::map<std::string, std::string> inventoryAliases;
};

platform::detail::PerAppState<State>& S() {
  static platform::detail::PerAppState<State> s;
  return s;
}

}  // namespace

void CoffertonLogger::SetValue(const std::string& itemId, float value) {
  S().Write([&](State& s) { s.inventoryValues[itemId] = value; });
}

void CoffertonLogger::SetAlias(const std::string& itemId, const std::string& alias) {
  S().Write([&](State& s) { s.inventoryAliases[itemId] = alias; });
}

std::string CoffertonLogger::GetAlias(const std::string& itemId) {
  return S().Read([&](const State& s) {
    auto it = s.inventoryAliases.find(itemId);
    return it == s.inventoryAliases.end() ? itemId : it->second;
  });
}

float CoffertonLogger::GetTotalPrice(const std::string& itemId, int32_t count) {
  return S().Read([&](const State& s) {
    auto it = s.inventoryValues.find(itemId);
    return it == s.inventoryValues.end() ? 0.0f : it->second * static_cast<float>(count);
  });
}

int32_t CoffertonLogger::PurchasingCount() { return engine::Prefs::GetInt(PurchasingCountKey, 0); }

void CoffertonLogger::SetPurchasingCount(int32_t count) {
  engine::Prefs::SetInt(PurchasingCountKey, count);
  engine::Prefs::Save();
}

void CoffertonLogger::SendIapLog(const std::string& where, const std::string& shopItemId) {
  CoffertonTransactionLogger transaction;
  const std::optional<ShopItemInfo> item = StoreAccess::GetShopItemByID(shopItemId);
  if (!item) return;
  SetPurchasingCount(PurchasingCount() + 1);
  transaction.SendBuyLog(where, item->id, item->price);
  for (const auto& [itemId, count] : item->rewards) transaction.SendInventoryLog(CoffertonStatus::EARN_IAP, where, itemId, count);
}

void CoffertonLogger::ExchangeLog(const std::string& where, const std::string& useItemId, int32_t useCount,
                                  const std::string& earnItemId, int32_t earnCount) {
  CoffertonTransactionLogger transaction;
  transaction.SendInventoryLog(CoffertonStatus::USE, where, useItemId, useCount);
  transaction.SendInventoryLog(CoffertonStatus::EARN, where, earnItemId, earnCount);
}

void CoffertonLogger::ExchangeLogByAd(const std::string& where, const std::string& useItemId, int32_t useCount) {
  CoffertonTransactionLogger transaction;
  transaction.SendInventoryLog(CoffertonStatus::EARN_AD, where, useItemId, useCount);
  transaction.SendInventoryLog(CoffertonStatus::USE, where, useItemId, useCount);
}

void CoffertonLogger::InventoryLog(const CoffertonStatus& status, const std::string& where, const std::string& itemId,
                                   int32_t count) {
  CoffertonTransactionLogger().SendInventoryLog(status, where, itemId, count);
}

}  // namespace SvcModule::CommonLog
