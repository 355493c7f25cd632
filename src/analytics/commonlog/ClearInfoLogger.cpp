#include "src/analytics/commonlog/ClearInfoLogger.h"

#include <algorithm>

#include "src/analytics/commonlog/ClearInfoDataSerializer.h"
#include "src/analytics/commonlog/CoffertonStage.h"
#include "src/analytics/commonlog/CommonLogEventSender.h"
#include "src/analytics/commonlog/LogText.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Guid.h"

namespace SvcModule::CommonLog {

using SvcPlatform::Diagnostics::Debugger;

ClearInfoLogger::ClearInfoLogger() { SendSavedLog(); }

ClearInfoLogger::~ClearInfoLogger() {
  if (registered_) CommonLogEventSender::Unregister(this);
}

void ClearInfoLogger::SendSavedLog() {
  if (!ClearInfoDataSerializer::HasSavedLog()) return;
  Debugger::Verbose("SendSavedLog Start");
  if (auto saved = ClearInfoDataSerializer::LoadSavedLog()) saved->SendLog();
  else Debugger::Warning("SendSavedLog: Cannot Load!!!");
  ClearInfoDataSerializer::RemoveSavedLog();
}

void ClearInfoLogger::StartProcessWith(int32_t previousStar, bool isFirstTryLevel, int32_t givenMove,
                                       Missions startMissionInfos) {
  phase_ = ClearTimeStamp::PLAYING;
  CoffertonStage::SetSession(platform::Guid::NewText());
  clearInfoData_.StartProcessWith(previousStar, isFirstTryLevel, givenMove, std::move(startMissionInfos));
  if (!registered_) registered_ = CommonLogEventSender::Register(this);
}

void ClearInfoLogger::StartProcessWith(const std::string&, int32_t previousStar, bool isFirstTryLevel, int32_t givenMove,
                                       Missions startMissionInfos) {
  StartProcessWith(previousStar, isFirstTryLevel, givenMove, std::move(startMissionInfos));
}

void ClearInfoLogger::SetFailReason(const std::string& reason) { clearInfoData_.Main.failReason = reason; }
void ClearInfoLogger::SetNarrowness(float value) { clearInfoData_.Main.narrowness = LogText::Fixed(value); }

void ClearInfoLogger::SendNarrowness(WinInfo winInfo, float narrowness) {
  SetNarrowness(narrowness);
  clearInfoData_.SendNarrownessLog(winInfo);
}

void ClearInfoLogger::SetDynamicDifficulty(const std::string& text) { clearInfoData_.Main.dynamicDifficulty = text; }
void ClearInfoLogger::SetAssetBundleVersion(const std::string& text) { clearInfoData_.Main.assetBundleVersion = text; }
void ClearInfoLogger::SetCustom(const std::string& text) { clearInfoData_.Main.customData = text; }
void ClearInfoLogger::AddUsedItem(const std::string& itemId) { clearInfoData_.Main.usedItems.push_back(itemId); }

void ClearInfoLogger::AddInventoryItem(const std::string& itemId) {
  auto& items = clearInfoData_.Main.inventoryItems;
  if (std::find(items.begin(), items.end(), itemId) == items.end()) items.push_back(itemId);
}

void ClearInfoLogger::OnEarnMoveCount(int32_t moveCount) { clearInfoData_.Main.earnMoveCount += moveCount; }
void ClearInfoLogger::OnContinue() { ++clearInfoData_.Main.continueCount; }

void ClearInfoLogger::PauseProcessWith(int32_t currentStar, int32_t leftMove, Missions currentMissionInfos,
                                       int32_t endScore) {
  clearInfoData_.PauseProcessWith(currentStar, leftMove, std::move(currentMissionInfos), endScore);
  ClearInfoDataSerializer::SaveLog(clearInfoData_);
}

void ClearInfoLogger::FinishProcessWith(WinInfo winInfo, int32_t currentStar, int32_t leftMove,
                                        Missions finishMissionInfos, int32_t endScore) {
  phase_ = ClearTimeStamp::FINISHING;
  clearInfoData_.FinishProcessWith(winInfo, currentStar, leftMove, std::move(finishMissionInfos), endScore);
  clearInfoData_.SendLog();
  phase_ = ClearTimeStamp::DONE;
  CoffertonStage::SetSession(std::nullopt);
  if (registered_) CommonLogEventSender::Unregister(this);
  registered_ = false;
}

void ClearInfoLogger::SaveOpenRecord() {
  clearInfoData_.PauseProcessWith();
  ClearInfoDataSerializer::SaveLog(clearInfoData_);
}

void ClearInfoLogger::OnApplicationPause(bool isPaused) {
  if (isPaused) SaveOpenRecord();
  else ClearInfoDataSerializer::RemoveSavedLog();
}

// A window closed in the middle of a level never pauses first: the open record is kept
// as a pause keeps it, and the next level start reports it.
void ClearInfoLogger::OnApplicationQuit() { SaveOpenRecord(); }

}  // namespace SvcModule::CommonLog
