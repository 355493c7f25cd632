#include "src/analytics/commonlog/CoffertonTransactionLogger.h"

#include <algorithm>
#include <cctype>

#include "src/analytics/InvariantNumber.h"
#include "src/analytics/commonlog/CoffertonLogger.h"
#include "src/analytics/commonlog/CoffertonStage.h"
#include "src/analytics/commonlog/Constants.h"
#include "src/analytics/commonlog/LogHelper.h"
#include "src/analytics/commonlog/LogText.h"
#include "src/analytics/commonlog/StoreAccess.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Guid.h"

namespace SvcModule::CommonLog {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

CoffertonTransactionLogger::CoffertonTransactionLogger() : transactionId_(platform::Guid::NewText()) {}

void CoffertonTransactionLogger::SendBuyLog(const std::string& where, const std::string& shopItemId,
                                            const std::string& shopItemPriceString) {
  const std::optional<double> price = analytics::InvariantNumber::TryParse(shopItemPriceString);
  if (!price) {
    SvcPlatform::Diagnostics::Debugger::Error("Cannot Parse shopItemPriceString: " + where + ", " + shopItemId + ", " +
                                              shopItemPriceString);
    return;
  }
  SendLog(CoffertonStatus::BUY, where, shopItemId, 1, static_cast<float>(*price), 0);
}

void CoffertonTransactionLogger::SendInventoryLog(const CoffertonStatus& status, const std::string& where,
                                                  const std::string& itemId, int32_t count) {
  SendLog(status, where, itemId, count, CoffertonLogger::GetTotalPrice(itemId, count), StoreAccess::GetItemCount(itemId));
}

void CoffertonTransactionLogger::SendLog(const CoffertonStatus& status, const std::string& where,
                                         const std::string& itemId, int32_t count, float totalPrice, int32_t totalCount) {
  const bool purchase = status == CoffertonStatus::EARN_IAP || status == CoffertonStatus::BUY;
  LogHelper::Log(Constants::CoffertonInfoEventName,
                 {transactionId_, status.ToString(), Lower(where), CoffertonStage::StageName(),
                  CoffertonLogger::GetAlias(itemId), std::to_string(count), LogText::Fixed(totalPrice),
                  std::to_string(std::max(totalCount, 0)),
                  std::to_string(purchase ? CoffertonLogger::PurchasingCount() : 0)});
}

}  // namespace SvcModule::CommonLog
