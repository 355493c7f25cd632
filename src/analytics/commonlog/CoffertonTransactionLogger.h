#pragma once
// The lines of one transaction of the item-flow log ("Cofferton"), all under one new
// transaction id. Each line: id, status, where (lower case), stage name, item (its
// alias), count, total price ("F2"), wallet count (never below 0), purchase count (for
// purchase lines only, else 0).
#include <string>

#include "src/analytics/commonlog/CoffertonStatus.h"

namespace SvcModule::CommonLog {

class CoffertonTransactionLogger {
 public:
  CoffertonTransactionLogger();

  // A Buy line for a shop item at its catalogue price; none (logged) for a price that
  // is no number.
  void SendBuyLog(const std::string& where, const std::string& shopItemId, const std::string& shopItemPriceString);
  // A line with the item's value and its wallet count after the movement.
  void SendInventoryLog(const CoffertonStatus& status, const std::string& where, const std::string& itemId, int32_t count);
  void SendLog(const CoffertonStatus& status, const std::string& where, const std::string& itemId, int32_t count,
               float totalPrice, int32_t totalCount);

  const std::string& transactionId() const { return transactionId_; }

 private:
  std::string transactionId_;
};

}  // namespace SvcModule::CommonLog
