#include "src/analytics/commonlog/ChanceInfoMaker.h"

#include "src/analytics/commonlog/ExtString.h"

namespace SvcModule::CommonLog {

void ChanceInfoMaker::Begin() {
  clock.ResetAll();
  clock.WorkOn();
  chanceInfo.classification = ExtString::ToLowerString(type);
  chanceInfo.status = "fail";
}

void ChanceInfoMaker::EndHolding(const IChanceInformative& info) {
  clock.Stop();
  chanceInfo.holdingTime = clock.CalcTime();
  chanceInfo.userCondition = static_cast<const EndOut&>(info).userCondition;
  if (chanceInfo.userCondition == "success") chanceInfo.status = "success";
}

// ---- the offer ----

void ChanceMaker::StartProcess(const IChanceInformative& info) {
  const auto* open = dynamic_cast<const OpenIn*>(&info);
  if (!open) return;
  Begin();
  chanceInfo.how = ExtString::ToLowerString(open->how);
  chanceInfo.where = open->where;
}

void ChanceMaker::EndProcess(const IChanceInformative& info) {
  if (!dynamic_cast<const EndOut*>(&info)) return;
  clock.Stop();
  chanceInfo.chanceTime = clock.CalcTime();
}

void ChanceMaker::BuildUp(ChanceInfo& info) const {
  info.classification = chanceInfo.classification;
  info.status = chanceInfo.status;
  info.how = chanceInfo.how;
  info.where = chanceInfo.where;
  info.chanceTime = chanceInfo.chanceTime;
  info.detailLocation.clear();
  info.userCondition.clear();
  info.holdingTime.clear();
}

void ChanceMaker::OnApplicationPause(bool isPaused) {
  if (isPaused) clock.Stop();
  else clock.WorkOn();
}

// ---- a rewarded video, spending coins ----

void RewardMaker::StartProcess(const IChanceInformative& info) {
  const auto* start = dynamic_cast<const StartIn*>(&info);
  if (!start) return;
  Begin();
  chanceInfo.where = start->where;
  chanceInfo.detailLocation = start->detailLocation;
}

void RewardMaker::EndProcess(const IChanceInformative& info) {
  if (dynamic_cast<const EndOut*>(&info)) EndHolding(info);
}

void RewardMaker::BuildUp(ChanceInfo& info) const {
  info.classification = chanceInfo.classification;
  info.status = chanceInfo.status;
  info.detailLocation = chanceInfo.detailLocation;
  info.holdingTime = chanceInfo.holdingTime;
}

// ---- a purchase ----

void IapMaker::StartProcess(const IChanceInformative& info) {
  const auto* start = dynamic_cast<const StartIn*>(&info);
  if (!start) return;
  Begin();
  chanceInfo.detailLocation = start->detailLocation;
}

void IapMaker::EndProcess(const IChanceInformative& info) {
  if (dynamic_cast<const EndOut*>(&info)) EndHolding(info);
}

void IapMaker::BuildUp(ChanceInfo& info) const {
  info.classification = chanceInfo.classification;
  info.status = chanceInfo.status;
  info.detailLocation = chanceInfo.detailLocation;
  info.holdingTime = chanceInfo.holdingTime;
  info.userCondition = chanceInfo.userCondition;
}

// ---- an interstitial ----

void InterstitialMaker::StartProcess(const IChanceInformative& info) {
  const auto* start = dynamic_cast<const StartIn*>(&info);
  if (!start) return;
  Begin();
  chanceInfo.where = start->where;
  chanceInfo.chanceTime.clear();
  chanceInfo.detailLocation.clear();
}

void InterstitialMaker::EndProcess(const IChanceInformative& info) {
  if (dynamic_cast<const EndOut*>(&info)) EndHolding(info);
}

void InterstitialMaker::BuildUp(ChanceInfo& info) const {
  info.classification = chanceInfo.classification;
  info.how = chanceInfo.how;
  info.status = chanceInfo.status;
  info.where = chanceInfo.where;
  info.userCondition = chanceInfo.userCondition;
  info.holdingTime = chanceInfo.holdingTime;
  info.detailLocation.clear();
  info.chanceTime.clear();
}

}  // namespace SvcModule::CommonLog
