#pragma once
// The lifetime counters fed with money: their value is the running total in hundredths
// (5.00 earned in coins, 0.99 spent in purchases, 2.50 spent in coins are the
// thresholds 500, 99 and 250), and only the largest threshold reached is sent.
#include <string>

#include "src/analytics/actionevent/LifetimeActionEvent.h"

namespace analytics {

class PriceActionEvent : public LifetimeActionEvent {
 public:
  // Adds to the stored total (saved at once) and raises the counter to total x 100,
  // truncated.
  void AddPrice(float price);
  float TotalPrice() const;
  void SetTotalPrice(float total);

 protected:
  PriceActionEvent(std::string key, int threshold, bool assertPositive);

 private:
  bool assertPositive_;
};

class GainCoinPriceEvent final : public PriceActionEvent {
 public:
  GainCoinPriceEvent();
};

class UseCoinPriceEvent final : public PriceActionEvent {
 public:
  UseCoinPriceEvent();
  int FirstPostfixValue() const override { return AllowedPostfixes().front(); }
};

class PurchaseEvent final : public PriceActionEvent {
 public:
  PurchaseEvent();
};

}  // namespace analytics
