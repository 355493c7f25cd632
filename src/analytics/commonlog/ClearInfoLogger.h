#pragma once
// The level-result log of one play ("Clearinfo"): made at the level's start (which first
// sends what an earlier play left saved), filled while it runs, sent at its end. While
// the app is in the background, and when it closes, the open record is kept in the
// stored settings, so a play the app never came back to is reported, as a cancel, at
// the next level start.
//
//   ClearInfoLogger log;                       // sends a saved record of an earlier play
//   log.SetAssetBundleVersion("MASTER");
//   CoffertonStage::SetStageName("12");
//   log.StartProcessWith(previousStars or -1, isFirstTry, moveLimit, std::nullopt);
//   log.OnEarnMoveCount(5); log.OnContinue();  // at each continue
//   log.SetNarrowness(0.85f);
//   log.FinishProcessWith(WinInfo::WIN, stars, movesLeft, std::nullopt, score);
//
// Main thread.
#include <optional>
#include <string>
#include <vector>

#include "src/analytics/commonlog/ClearInfoData.h"
#include "src/analytics/commonlog/ICommonLogger.h"

namespace SvcModule::CommonLog {

class ClearInfoLogger final : public ICommonLogger {
 public:
  ClearInfoLogger();
  ~ClearInfoLogger() override;
  ClearInfoLogger(const ClearInfoLogger&) = delete;
  ClearInfoLogger& operator=(const ClearInfoLogger&) = delete;

  using Missions = std::optional<std::vector<ClearMissionInfo>>;

  void StartProcessWith(int32_t previousStar, bool isFirstTryLevel, int32_t givenMove, Missions startMissionInfos);
  // The level text is not used.
  void StartProcessWith(const std::string& levelInfo, int32_t previousStar, bool isFirstTryLevel, int32_t givenMove,
                        Missions startMissionInfos);
  void SetFailReason(const std::string& reason);
  // "0.00" of the value.
  void SetNarrowness(float value);
  // Sets the narrowness and sends "Clearinfo_Narrowness".
  void SendNarrowness(WinInfo winInfo, float narrowness);
  void SetDynamicDifficulty(const std::string& text);
  void SetAssetBundleVersion(const std::string& text);
  void SetCustom(const std::string& text);
  void AddUsedItem(const std::string& itemId);
  void AddInventoryItem(const std::string& itemId);
  void OnEarnMoveCount(int32_t moveCount);
  void OnContinue();
  // Saves an end as it stands (nothing in the game calls it).
  void PauseProcessWith(int32_t currentStar, int32_t leftMove, Missions currentMissionInfos, int32_t endScore);
  void FinishProcessWith(WinInfo winInfo, int32_t currentStar, int32_t leftMove, Missions finishMissionInfos,
                         int32_t endScore);
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
  // Sends and deletes the record an earlier play left saved.
  static void SendSavedLog();

  const ClearInfoData& clearInfoData() const { return clearInfoData_; }
  ClearTimeStamp CurrentPhaseOn() const { return phase_; }
  bool IsProcessing() const { return phase_ != ClearTimeStamp::DONE; }

 private:
  void SaveOpenRecord();

  ClearInfoData clearInfoData_;
  ClearTimeStamp phase_ = ClearTimeStamp::PENDING;
  bool registered_ = false;
};

}  // namespace SvcModule::CommonLog
