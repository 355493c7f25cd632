#include "src/game/popups/CommonLogsBinding.h"

#include <memory>

#include "src/analytics/commonlog/ClearInfoLogger.h"
#include "src/analytics/commonlog/CoffertonLogger.h"
#include "src/analytics/commonlog/CoffertonStage.h"
#include "src/analytics/commonlog/CoffertonTransactionLogger.h"
#include "src/analytics/commonlog/StoreAccess.h"
#include "src/game/popups/CommonLogs.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

namespace cl = SvcModule::CommonLog;

const cl::CoffertonStatus& StatusOf(CoffertonStatus status) {
  switch (status) {
    case CoffertonStatus::USE: return cl::CoffertonStatus::USE;
    case CoffertonStatus::EARN: return cl::CoffertonStatus::EARN;
    case CoffertonStatus::EARN_AD: return cl::CoffertonStatus::EARN_AD;
    case CoffertonStatus::EARN_IAP: return cl::CoffertonStatus::EARN_IAP;
    case CoffertonStatus::BUY: return cl::CoffertonStatus::BUY;
  }
  return cl::CoffertonStatus::EARN;
}

class ItemFlow final : public ItemFlowLogger {
 public:
  void InventoryLog(CoffertonStatus status, const std::string& where, const std::string& itemId, int count) override {
    cl::CoffertonLogger::InventoryLog(StatusOf(status), where, itemId, count);
  }
  void ExchangeLog(const std::string& where, const std::string& useItemId, int useCount, const std::string& earnItemId,
                   int earnCount, CoffertonStatus earnStatus) override {
    cl::CoffertonTransactionLogger transaction;
    transaction.SendInventoryLog(cl::CoffertonStatus::USE, where, useItemId, useCount);
    transaction.SendInventoryLog(StatusOf(earnStatus), where, earnItemId, earnCount);
  }
  void SendIapLog(const std::string& where, const std::string& shopItemId) override {
    cl::CoffertonLogger::SendIapLog(where, shopItemId);
  }
  void SetValue(const std::string& itemId, float value) override { cl::CoffertonLogger::SetValue(itemId, value); }
  void SetStageName(const std::string& stageName) override { cl::CoffertonStage::SetStageName(stageName); }
};

class LevelResult final : public LevelResultLogger {
 public:
  void SetAssetBundleVersion(const std::string& version) override { logger_.SetAssetBundleVersion(version); }
  void SetNarrowness(float value) override { logger_.SetNarrowness(value); }
  void StartProcessWith(int previousStar, bool isFirstTryLevel, int givenMove) override {
    logger_.StartProcessWith(previousStar, isFirstTryLevel, givenMove, std::nullopt);
  }
  void OnEarnMoveCount(int moveCount) override { logger_.OnEarnMoveCount(moveCount); }
  void OnContinue() override { logger_.OnContinue(); }
  void FinishProcessWith(int win, int currentStar, int leftMove, int endScore) override {
    logger_.FinishProcessWith(win == 1 ? cl::WinInfo::WIN : cl::WinInfo::FAIL, currentStar, leftMove, std::nullopt,
                              endScore);
  }

 private:
  cl::ClearInfoLogger logger_;  // its making sends what an interrupted play left
};

class Store final : public cl::IStoreAccess {
 public:
  int32_t GetItemCount(const std::string& itemId) override {
    return store::Wallet::IsValid() ? store::Wallet::GetItemCount(itemId) : 0;
  }
  std::optional<cl::ShopItemInfo> GetShopItemByID(const std::string& shopItemId) override {
    store::CoffertonInstance* catalogue = store::CoffertonContext::Instance();
    const store::ShopItem* item = catalogue && !shopItemId.empty() ? catalogue->GetShopItemByID(shopItemId) : nullptr;
    if (!item) return std::nullopt;
    cl::ShopItemInfo info{item->id, item->price, {}};
    for (const auto& package : item->rewards) info.rewards.emplace_back(package.itemId, package.count);
    return info;
  }
};

}  // namespace

void CommonLogsBinding::Bind() {
  cl::StoreAccess::Bind(std::make_shared<Store>());
  // An item-flow logger bound before the start (a test's recorder of the lines) stays.
  if (!CommonLogs::itemFlow()) CommonLogs::BindItemFlow(std::make_shared<ItemFlow>());
  CommonLogs::BindLevelResult([] { return std::make_unique<LevelResult>(); });
}

}  // namespace game
