#include "src/game/popups/CoffertonCustomLogger.h"

#include "engine/core/App.h"
#include "src/store/CoffertonInstance.h"

namespace game {
namespace {

struct LoggerState final : engine::AppService {
  explicit LoggerState(engine::App&) {}
  bool enabled = true;
  bool valuesGiven = false;
};

LoggerState& S() { return engine::App::Current().Service<LoggerState>(); }

// The item-flow logger when lines may be written; none otherwise.
ItemFlowLogger* Writer() { return engine::App::TryCurrent() && S().enabled ? CommonLogs::itemFlow() : nullptr; }

}  // namespace

bool CoffertonCustomLogger::IsLogEnable() { return S().enabled; }
void CoffertonCustomLogger::SetIsLogEnable(bool enable) { S().enabled = enable; }

void CoffertonCustomLogger::InventoryLog(CoffertonStatus status, const std::string& where, const std::string& itemId, int count) {
  if (ItemFlowLogger* log = Writer()) log->InventoryLog(status, where, itemId, count);
}

void CoffertonCustomLogger::SendIapLog(const std::string& where, const std::string& shopItemId) {
  if (ItemFlowLogger* log = Writer()) log->SendIapLog(where, shopItemId);
}

void CoffertonCustomLogger::ExchangeLog(const std::string& where, const std::string& useItemId, int useCount,
                                        const std::string& earnItemId, int earnCount) {
  if (ItemFlowLogger* log = Writer()) log->ExchangeLog(where, useItemId, useCount, earnItemId, earnCount, CoffertonStatus::EARN);
}

void CoffertonCustomLogger::AdExchangeLog(const std::string& where, const std::string& useItemId, int useCount,
                                          const std::string& earnItemId, int earnCount) {
  if (ItemFlowLogger* log = Writer())
    log->ExchangeLog(where, useItemId, useCount, earnItemId, earnCount, CoffertonStatus::EARN_AD);
}

void CoffertonCustomLogger::InitLogItemValues() {
  ItemFlowLogger* log = Writer();
  if (!log || S().valuesGiven) return;
  store::CoffertonInstance catalogue;
  catalogue.LoadCatalogue();
  for (const auto& item : catalogue.inventoryItems) log->SetValue(item.id, item.unitPrice);
  S().valuesGiven = true;
}

void CoffertonCustomLogger::SetFirstStage(const std::string& stageName) {
  if (ItemFlowLogger* log = Writer()) log->SetStageName(stageName);
}

}  // namespace game
