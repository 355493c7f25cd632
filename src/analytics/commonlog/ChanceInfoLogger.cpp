#include "src/analytics/commonlog/ChanceInfoLogger.h"

#include "src/analytics/commonlog/CoffertonStage.h"
#include "src/analytics/commonlog/CommonLogEventSender.h"
#include "src/analytics/commonlog/Constants.h"
#include "src/analytics/commonlog/LogHelper.h"
#include "src/foundation/core/Debugger.h"

namespace SvcModule::CommonLog {

using SvcPlatform::Diagnostics::Debugger;

ChanceInfoLogger::ChanceInfoLogger(std::string where, How how, bool isRepeat) : isRepeat_(isRepeat), where_(std::move(where)) {
  MakerOf[Classification::CHANCE] = std::make_unique<ChanceMaker>();
  MakerOf[Classification::REWARD] = std::make_unique<RewardMaker>();
  MakerOf[Classification::INTERSTITIAL] = std::make_unique<InterstitialMaker>();
  MakerOf[Classification::IAP] = std::make_unique<IapMaker>();
  MakerOf[Classification::USECOIN] = std::make_unique<UseCoinMaker>();
  registered_ = CommonLogEventSender::Register(this);
  if (ChanceInfoMaker* chance = Maker(Classification::CHANCE))
    chance->StartProcess(OpenIn(Classification::CHANCE, how, where_));
  else
    Debugger::Warning("chanceinfo maker is null, DoOpenProcessWith will not progress");
}

ChanceInfoLogger::~ChanceInfoLogger() {
  if (registered_) CommonLogEventSender::Unregister(this);
}

ChanceInfoMaker* ChanceInfoLogger::Maker(Classification c) const {
  auto it = MakerOf.find(c);
  return it == MakerOf.end() ? nullptr : it->second.get();
}

void ChanceInfoLogger::ChanceClassfication(Classification classification, const std::string& detailLocation) {
  if (IsDoneTime()) return;
  currentState_ = classification;
  currentTimeOn_ = ChanceTimeStamp::START;
  ChanceInfoMaker* chance = Maker(Classification::CHANCE);
  if (!chance) {
    Debugger::Warning("chanceinfo maker is null, DoStartProcessWith will not progress");
    return;
  }
  chance->EndProcess(EndOut(Classification::CHANCE, ""));
  if (ChanceInfoMaker* chosen = Maker(classification)) chosen->StartProcess(StartIn(classification, detailLocation));
}

void ChanceInfoLogger::EndProcessWith(const std::string& userCondition) {
  if (IsDoneTime()) return;
  ChanceInfoMaker* maker = Maker(currentState_);
  if (!maker) {
    Debugger::Warning("chanceinfo maker is null, DoEndProcessWith will not progress");
    return;
  }
  maker->EndProcess(EndOut(currentState_, userCondition));
  CheckTimeForSendLogAndUnregister();
}

void ChanceInfoLogger::EndProcessWith(const PurchaseResult& purchaseOutput) {
  EndProcessWith(purchaseOutput.ok ? std::string("success") : purchaseOutput.reason);
}

void ChanceInfoLogger::OnApplicationPause(bool isPaused) {
  if (ChanceInfoMaker* maker = Maker(currentState_)) maker->OnApplicationPause(isPaused);
}

void ChanceInfoLogger::CheckTimeForSendLogAndUnregister() {
  if (IsProcessing() && !(IsChanceState() && isRepeat_)) SendLogOf(Manufacture());
  currentTimeOn_ = ChanceTimeStamp::DONE;
  if (registered_) CommonLogEventSender::Unregister(this);
  registered_ = false;
}

ChanceInfo ChanceInfoLogger::Manufacture() const {
  ChanceInfo info;
  if (currentState_ == Classification::INTERSTITIAL) {
    if (ChanceInfoMaker* m = Maker(Classification::INTERSTITIAL)) m->BuildUp(info);
    return info;
  }
  if (ChanceInfoMaker* chance = Maker(Classification::CHANCE)) chance->BuildUp(info);
  if (!IsChanceState())
    if (ChanceInfoMaker* m = Maker(currentState_)) m->BuildUp(info);
  return info;
}

void ChanceInfoLogger::SendLogOf(const ChanceInfo& c) const {
  LogHelper::Log(Constants::ChanceInfoEventName, {c.classification, c.status, c.how, c.where, c.detailLocation, c.chanceTime,
                                                  c.userCondition, c.holdingTime, CoffertonStage::StageName(), CustomContent});
}

}  // namespace SvcModule::CommonLog
