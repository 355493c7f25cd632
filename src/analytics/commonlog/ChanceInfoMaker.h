#pragma once
// One stage of the offer funnel: the offer itself (ChanceMaker) and each way the player
// may take it (a rewarded video, an interstitial, a purchase, spending coins). A maker
// times its stage, keeps its part of the record and copies that part into the record
// sent. A start accepts only the record kind its stage begins with; an end only EndOut.
#include "src/analytics/commonlog/ChanceClock.h"
#include "src/analytics/commonlog/ChanceInfo.h"

namespace SvcModule::CommonLog {

class ChanceInfoMaker {
 public:
  explicit ChanceInfoMaker(Classification type) : type(type) {}
  virtual ~ChanceInfoMaker() = default;

  virtual void BuildUp(ChanceInfo& info) const = 0;
  virtual void StartProcess(const IChanceInformative& info) = 0;
  virtual void EndProcess(const IChanceInformative& info) = 0;
  virtual void OnApplicationPause(bool /*isPaused*/) {}

  Classification type;
  ChanceInfo chanceInfo;
  ChanceClock clock;

 protected:
  // Starts the clock and writes the classification and the status "fail".
  void Begin();
  // Stops the clock; the holding time, the user's condition, and "success" when it says so.
  void EndHolding(const IChanceInformative& info);
};

class ChanceMaker final : public ChanceInfoMaker {
 public:
  ChanceMaker() : ChanceInfoMaker(Classification::CHANCE) {}
  void BuildUp(ChanceInfo& info) const override;
  void StartProcess(const IChanceInformative& info) override;
  void EndProcess(const IChanceInformative& info) override;
  // The offer's time stops while the app is in the background.
  void OnApplicationPause(bool isPaused) override;
};

// Reward and coin choices share their shape.
class RewardMaker : public ChanceInfoMaker {
 public:
  RewardMaker() : ChanceInfoMaker(Classification::REWARD) {}
  void BuildUp(ChanceInfo& info) const override;
  void StartProcess(const IChanceInformative& info) override;
  void EndProcess(const IChanceInformative& info) override;

 protected:
  explicit RewardMaker(Classification type) : ChanceInfoMaker(type) {}
};

class UseCoinMaker final : public RewardMaker {
 public:
  UseCoinMaker() : RewardMaker(Classification::USECOIN) {}
};

class IapMaker final : public ChanceInfoMaker {
 public:
  IapMaker() : ChanceInfoMaker(Classification::IAP) {}
  void BuildUp(ChanceInfo& info) const override;
  void StartProcess(const IChanceInformative& info) override;
  void EndProcess(const IChanceInformative& info) override;
};

class InterstitialMaker final : public ChanceInfoMaker {
 public:
  InterstitialMaker() : ChanceInfoMaker(Classification::INTERSTITIAL) {}
  void BuildUp(ChanceInfo& info) const override;
  void StartProcess(const IChanceInformative& info) override;
  void EndProcess(const IChanceInformative& info) override;
};

}  // namespace SvcModule::CommonLog
