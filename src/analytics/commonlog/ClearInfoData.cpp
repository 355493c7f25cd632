#include "src/analytics/commonlog/ClearInfoData.h"

#include "engine/core/App.h"
#include "src/analytics/commonlog/CoffertonStage.h"
#include "src/analytics/commonlog/Constants.h"
#include "src/analytics/commonlog/LogHelper.h"
#include "src/analytics/commonlog/LogText.h"
#include "src/analytics/commonlog/StoreAccess.h"

namespace SvcModule::CommonLog {

float ClearInfoData::PlayTimeNow() {
  auto* app = engine::App::TryCurrent();
  return app ? static_cast<float>(app->time().time) : 0.0f;
}

void ClearInfoData::StartProcessWith(int32_t previousStar, bool isFirstTryLevel, int32_t givenMove,
                                     std::optional<std::vector<ClearMissionInfo>> startMissionInfos) {
  OnStart = ClearInfoDataOnStart{previousStar, isFirstTryLevel, givenMove, std::move(startMissionInfos), PlayTimeNow()};
}

void ClearInfoData::FinishProcessWith(WinInfo winInfo, int32_t currentStar, int32_t leftMove,
                                      std::optional<std::vector<ClearMissionInfo>> finishMissionInfos, int32_t endScore) {
  OnFinish = ClearInfoDataOnFinish{winInfo, currentStar, leftMove, std::move(finishMissionInfos), endScore, PlayTimeNow()};
}

void ClearInfoData::PauseProcessWith(int32_t currentStar, int32_t leftMove,
                                     std::optional<std::vector<ClearMissionInfo>> currentMissionInfos, int32_t endScore) {
  Main.stageName = CoffertonStage::StageName();
  FinishProcessWith(leftMove > 0 ? WinInfo::CANCEL : WinInfo::FAIL, currentStar, leftMove, std::move(currentMissionInfos),
                    endScore);
}

void ClearInfoData::PauseProcessWith() {
  Main.stageName = CoffertonStage::StageName();
  if (!OnFinish) {
    OnFinish = ClearInfoDataOnFinish{};
    OnFinish->winInfo = WinInfo::CANCEL;
    OnFinish->playEnd = PlayTimeNow();
  }
}

std::optional<std::string> ClearInfoData::StageName() const {
  if (Main.stageName) return Main.stageName;
  return CoffertonStage::StageName();
}

std::string ClearInfoData::Narrowness() const { return Main.narrowness.value_or(""); }

float ClearInfoData::PlayTime() const { return OnStart && OnFinish ? OnFinish->playEnd - OnStart->playStart : 0.0f; }

int32_t ClearInfoData::ClearState() const { return OnFinish ? static_cast<int32_t>(OnFinish->winInfo) : -1; }

std::string ClearInfoData::StarInfo() const {
  const int32_t previous = !OnStart || OnStart->IsLastLv ? -1 : OnStart->previousStar;
  const int32_t current = OnFinish ? OnFinish->currentStar : -1;
  return std::to_string(previous) + "_" + std::to_string(current);
}

int32_t ClearInfoData::ScoreInfo() const { return OnFinish ? OnFinish->endScore : 0; }

std::string ClearInfoData::MoveInfo() const {
  if (!OnStart || !OnFinish) return "0_0_0_0";
  const int32_t given = OnStart->givenMove, earned = Main.earnMoveCount, left = OnFinish->leftMove;
  return std::to_string(given) + "_" + std::to_string(earned) + "_" + std::to_string(given + earned - left) + "_" +
         std::to_string(left);
}

std::string ClearInfoData::MakeMissionInfo(const std::optional<std::vector<ClearMissionInfo>>& prev,
                                           const std::optional<std::vector<ClearMissionInfo>>& cur) {
  if (!prev || !cur || prev->size() != cur->size()) return "";
  std::vector<std::string> parts;
  for (size_t i = 0; i < prev->size(); ++i)
    parts.push_back((*prev)[i].Name + "_" + std::to_string((*prev)[i].Count) + "_" + std::to_string((*cur)[i].Count));
  return LogText::Join(parts, "/");
}

std::vector<std::string> ClearInfoData::GetSplitString(const std::string& origin) {
  return LogText::Split(origin, LogMaxLength);
}

std::string ClearInfoData::UsedItemsText() const { return LogText::Join(Main.usedItems, "/"); }

std::string ClearInfoData::InventoryItemsText() const {
  std::vector<std::string> parts;
  for (const auto& id : Main.inventoryItems) parts.push_back(id + "_" + std::to_string(StoreAccess::GetItemCount(id)));
  return LogText::Join(parts, "/");
}

std::vector<std::string> ClearInfoData::Texts() const {
  const std::string missions =
      !OnStart || !OnFinish ? "NULL"
                            : LogText::Left(MakeMissionInfo(OnStart->startMissionInfo, OnFinish->finishMissionInfos),
                                            LogMaxLength);
  return {std::to_string(ClearState()),
          LogText::Fixed(PlayTime()),
          StageName().value_or("NULL"),
          StarInfo(),
          Narrowness(),
          MoveInfo(),
          missions,
          std::to_string(Main.continueCount),
          Main.failReason.value_or(""),
          std::to_string(ScoreInfo()),
          Main.assetBundleVersion.value_or(""),
          Main.dynamicDifficulty.value_or(""),
          UsedItemsText(),
          InventoryItemsText(),
          Main.customData};
}

void ClearInfoData::SendLog() const {
  std::vector<std::string> texts = Texts();
  const std::string used = texts[12], inventory = texts[13];
  const bool split = LogText::Length(used) >= LogMaxLength + 1 || LogText::Length(inventory) >= LogMaxLength + 1;
  if (split) texts[12] = texts[13] = "next";
  LogHelper::Log(Constants::ClearInfoEventName, texts);
  if (!split) return;
  const std::string stage = texts[2];
  for (const auto& [event, text] : {std::pair{"Clearinfo_usedItems", used}, std::pair{"Clearinfo_inventoryItems", inventory}}) {
    std::vector<std::string> pieces{stage};
    for (auto& piece : GetSplitString(text)) pieces.push_back(std::move(piece));
    LogHelper::Log(event, pieces);
  }
}

void ClearInfoData::SendNarrownessLog(WinInfo winInfo) const {
  LogHelper::Log(Constants::ClearInfoNarrownessEventName,
                 {std::to_string(static_cast<int32_t>(winInfo)), std::to_string(Main.continueCount),
                  StageName().value_or("NULL"), Narrowness()});
}

}  // namespace SvcModule::CommonLog
