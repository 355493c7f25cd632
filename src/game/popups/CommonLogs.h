#pragma once
// What the game's purchase-record and level-result logs hand to the analytics' common
// loggers: the item-flow logger (lines of item movements in transactions, the purchase
// counter, the stage name) and the level-result logger of one play. The analytics work
// supplies both and the composition root binds them here; while unbound nothing is
// written.
#include <functional>
#include <memory>
#include <string>

namespace game {

enum class CoffertonStatus { USE = 1, EARN = 2, EARN_AD = 3, EARN_IAP = 4, BUY = 5 };

class ItemFlowLogger {
 public:
  virtual ~ItemFlowLogger() = default;
  // One line in a transaction of its own.
  virtual void InventoryLog(CoffertonStatus status, const std::string& where, const std::string& itemId, int count) = 0;
  // A "Use" line and an earning line (`earnStatus`) under one transaction.
  virtual void ExchangeLog(const std::string& where, const std::string& useItemId, int useCount,
                           const std::string& earnItemId, int earnCount, CoffertonStatus earnStatus) = 0;
  // The lines of one in-app purchase of a catalogue shop item.
  virtual void SendIapLog(const std::string& where, const std::string& shopItemId) = 0;
  virtual void SetValue(const std::string& itemId, float value) = 0;
  virtual void SetStageName(const std::string& stageName) = 0;
};

class LevelResultLogger {
 public:
  virtual ~LevelResultLogger() = default;
  virtual void SetAssetBundleVersion(const std::string& version) = 0;
  virtual void SetNarrowness(float value) = 0;
  virtual void StartProcessWith(int previousStar, bool isFirstTryLevel, int givenMove) = 0;
  virtual void OnEarnMoveCount(int moveCount) = 0;
  virtual void OnContinue() = 0;
  // win: 1 cleared, 0 failed.
  virtual void FinishProcessWith(int win, int currentStar, int leftMove, int endScore) = 0;
};

class CommonLogs {
 public:
  static void BindItemFlow(std::shared_ptr<ItemFlowLogger> logger);
  // Makes the logger of one play (its making sends what an interrupted play left).
  static void BindLevelResult(std::function<std::unique_ptr<LevelResultLogger>()> factory);
  static void Unbind();
  static ItemFlowLogger* itemFlow();
  static std::unique_ptr<LevelResultLogger> NewLevelResult();
};

}  // namespace game
