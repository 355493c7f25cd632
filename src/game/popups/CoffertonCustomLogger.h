#pragma once
// The game's purchase-record lines: every use or earning of an item, every in-app
// purchase with its rewards, and exchanges of one item for another, written through the
// item-flow logger. Nothing is written while IsLogEnable is false.
#include <string>

#include "src/game/popups/CommonLogs.h"

namespace game {

class CoffertonCustomLogger {
 public:
  static bool IsLogEnable();
  static void SetIsLogEnable(bool enable);

  static void InventoryLog(CoffertonStatus status, const std::string& where, const std::string& itemId, int count);
  // The lines of one purchase of a catalogue shop item (nothing for an unknown one).
  static void SendIapLog(const std::string& where, const std::string& shopItemId);
  static void ExchangeLog(const std::string& where, const std::string& useItemId, int useCount,
                          const std::string& earnItemId, int earnCount);
  // The same with the earning from a rewarded video.
  static void AdExchangeLog(const std::string& where, const std::string& useItemId, int useCount,
                            const std::string& earnItemId, int earnCount);
  // Gives the item-flow logger every catalogue item's unit price, once per run.
  static void InitLogItemValues();
  static void SetFirstStage(const std::string& stageName);
};

}  // namespace game
