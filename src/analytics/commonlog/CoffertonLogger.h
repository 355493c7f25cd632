#pragma once
// The item-flow log: uses and earnings of coins and items, exchanges and in-app
// purchases, as "Cofferton" lines grouped in transactions (see CoffertonTransactionLogger).
// Each item's unit value (in the money unit of the catalogue prices) is set at start.
//
//   CoffertonLogger::SetValue("coin", 0.002f);                 // for every catalogue item
//   CoffertonLogger::InventoryLog(CoffertonStatus::USE, CoffertonWhere::PLAYSCENE, "item_drill", 1);
//   CoffertonLogger::ExchangeLog(CoffertonWhere::SHOP, "coin", 900, "item_drill", 3);
//   CoffertonLogger::SendIapLog(CoffertonWhere::SHOP, "pack_coin_500");  // after a purchase
//
// Log after the wallet has changed: lines carry the count after the movement. Main thread.
#include <cstdint>
#include <string>

#include "src/analytics/commonlog/CoffertonStatus.h"

namespace SvcModule::CommonLog {

class CoffertonLogger {
 public:
  static constexpr const char* PurchasingCountKey = "COFFERTONLOG.V9";

  static void SetValue(const std::string& itemId, float value);
  static void SetAlias(const std::string& itemId, const std::string& alias);
  // The alias, else the id itself.
  static std::string GetAlias(const std::string& itemId);
  // Unit value x count; 0 without a unit value.
  static float GetTotalPrice(const std::string& itemId, int32_t count);
  // Purchases so far (stored; set saves at once).
  static int32_t PurchasingCount();
  static void SetPurchasingCount(int32_t count);

  // A Buy line and an Earn_iap line per reward, in catalogue order; nothing for an
  // unknown shop item.
  static void SendIapLog(const std::string& where, const std::string& shopItemId);
  // A Use line and an Earn line.
  static void ExchangeLog(const std::string& where, const std::string& useItemId, int32_t useCount,
                          const std::string& earnItemId, int32_t earnCount);
  // An Earn_ad line and a Use line of the same item and count.
  static void ExchangeLogByAd(const std::string& where, const std::string& useItemId, int32_t useCount);
  // One line in a transaction of its own.
  static void InventoryLog(const CoffertonStatus& status, const std::string& where, const std::string& itemId,
                           int32_t count);
};

}  // namespace SvcModule::CommonLog
