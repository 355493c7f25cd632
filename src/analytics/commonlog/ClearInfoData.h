#pragma once
// The level-result record of one play: what the play set while it ran (Main), how it
// started (OnStart) and how it ended (OnFinish), and the texts of the "Clearinfo" event
// made from them. A missing part gives the neutral texts ("NULL", "0_0_0_0", -1, 0).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SvcModule::CommonLog {

enum class WinInfo : int32_t { WIN = 1, FAIL = 0, CANCEL = -1 };

enum class ClearTimeStamp : int32_t { PENDING = 0, PLAYING = 1, FINISHING = 2, DONE = 3 };

struct ClearMissionInfo {
  std::string Name;
  int32_t Count = 0;
};

struct ClearInfoDataMain {
  int32_t earnMoveCount = 0;
  int32_t continueCount = 0;
  std::optional<std::string> assetBundleVersion;
  std::optional<std::string> dynamicDifficulty;
  std::optional<std::string> stageName;
  std::optional<std::string> narrowness;
  std::vector<std::string> usedItems;       // duplicates kept
  std::vector<std::string> inventoryItems;  // each id once, in the order added
  std::optional<std::string> failReason;
  std::string customData;
};

struct ClearInfoDataOnStart {
  int32_t previousStar = 0;
  bool IsLastLv = false;  // the first try of the level
  int32_t givenMove = 0;
  std::optional<std::vector<ClearMissionInfo>> startMissionInfo;
  float playStart = 0;  // scaled play time in seconds
};

struct ClearInfoDataOnFinish {
  WinInfo winInfo = WinInfo::CANCEL;
  int32_t currentStar = 0;
  int32_t leftMove = 0;
  std::optional<std::vector<ClearMissionInfo>> finishMissionInfos;
  int32_t endScore = 0;
  float playEnd = 0;
};

class ClearInfoData {
 public:
  static constexpr size_t LogMaxLength = 99;

  ClearInfoDataMain Main;
  std::optional<ClearInfoDataOnStart> OnStart;
  std::optional<ClearInfoDataOnFinish> OnFinish;

  void StartProcessWith(int32_t previousStar, bool isFirstTryLevel, int32_t givenMove,
                        std::optional<std::vector<ClearMissionInfo>> startMissionInfos);
  void FinishProcessWith(WinInfo winInfo, int32_t currentStar, int32_t leftMove,
                         std::optional<std::vector<ClearMissionInfo>> finishMissionInfos, int32_t endScore);
  // Keeps the stage name of the moment and an end as it stands (CANCEL while moves are
  // left, FAIL otherwise).
  void PauseProcessWith(int32_t currentStar, int32_t leftMove, std::optional<std::vector<ClearMissionInfo>> currentMissionInfos,
                        int32_t endScore);
  // Keeps the stage name of the moment and, without an end yet, a CANCEL end now.
  void PauseProcessWith();

  // "Clearinfo" (and, for long item texts, the two item events after it).
  void SendLog() const;
  void SendNarrownessLog(WinInfo winInfo) const;

  // "name_prev_cur" per mission joined with "/"; "" unless both lists match in length.
  static std::string MakeMissionInfo(const std::optional<std::vector<ClearMissionInfo>>& prev,
                                     const std::optional<std::vector<ClearMissionInfo>>& cur);
  static std::vector<std::string> GetSplitString(const std::string& origin);

  std::optional<std::string> StageName() const;
  std::string Narrowness() const;
  float PlayTime() const;
  int32_t ClearState() const;
  std::string StarInfo() const;
  int32_t ScoreInfo() const;
  std::string MoveInfo() const;
  std::string UsedItemsText() const;
  std::string InventoryItemsText() const;
  // The fifteen texts of "Clearinfo", before long item texts turn into "next".
  std::vector<std::string> Texts() const;

  // The engine's scaled play time now.
  static float PlayTimeNow();
};

}  // namespace SvcModule::CommonLog
