#pragma once
// The offer-funnel log ("Chanceinfo") of one offer: opened when the offer shows, told
// the player's choice, ended with the choice's outcome, then sent once. A repeating
// offer closed without a choice sends nothing. Calls after the end change nothing.
//
//   ChanceInfoLogger chance("playscene", How::LACK_OF_COIN, false);
//   chance.ChanceClassfication(Classification::REWARD, "continue_popup");
//   chance.EndProcessWith("success");                 // the video's outcome
//   // or, for a purchase: chance.EndProcessWith(PurchaseResult{out.ok, store::ReasonName(out.reason)});
//
// Registered for the app's pause from construction to its end. Main thread.
#include <map>
#include <memory>
#include <string>

#include "src/analytics/commonlog/ChanceInfo.h"
#include "src/analytics/commonlog/ChanceInfoMaker.h"
#include "src/analytics/commonlog/ICommonLogger.h"

namespace SvcModule::CommonLog {

// What the funnel reads of a store purchase's result: whether it went through, and the
// store's failure reason by name ("UserCancelled").
struct PurchaseResult {
  bool ok = false;
  std::string reason;
};

class ChanceInfoLogger : public ICommonLogger {
 public:
  ChanceInfoLogger(std::string where, How how, bool isRepeat);
  ~ChanceInfoLogger() override;
  ChanceInfoLogger(const ChanceInfoLogger&) = delete;
  ChanceInfoLogger& operator=(const ChanceInfoLogger&) = delete;

  void ChanceClassfication(Classification classification, const std::string& detailLocation);
  void EndProcessWith(const std::string& userCondition);
  void EndProcessWith(const PurchaseResult& purchaseOutput);
  void OnApplicationPause(bool isPaused) override;
  void CheckTimeForSendLogAndUnregister();
  ChanceInfo Manufacture() const;
  void SendLogOf(const ChanceInfo& chanceInfo) const;

  std::string CustomContent;

  Classification CurrentState() const { return currentState_; }
  ChanceTimeStamp CurrentTimeOn() const { return currentTimeOn_; }
  bool IsChanceState() const { return currentState_ == Classification::CHANCE; }
  bool IsEndTime() const { return currentTimeOn_ == ChanceTimeStamp::END; }
  bool IsDoneTime() const { return currentTimeOn_ == ChanceTimeStamp::DONE; }
  bool IsProcessing() const {
    return currentTimeOn_ == ChanceTimeStamp::OPEN || currentTimeOn_ == ChanceTimeStamp::START;
  }
  // One maker of each kind.
  std::map<Classification, std::unique_ptr<ChanceInfoMaker>> MakerOf;

 private:
  ChanceInfoMaker* Maker(Classification c) const;

  bool isRepeat_;
  std::string where_;
  Classification currentState_ = Classification::CHANCE;
  ChanceTimeStamp currentTimeOn_ = ChanceTimeStamp::OPEN;
  bool registered_ = false;
};

// The funnel logger of an interstitial offer; it adds nothing of its own.
class IntertitialChanceInfoLogger final : public ChanceInfoLogger {
 public:
  using ChanceInfoLogger::ChanceInfoLogger;
};

}  // namespace SvcModule::CommonLog
