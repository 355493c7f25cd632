#include "src/analytics/actionevent/PriceEvents.h"

#include "engine/prefs/Prefs.h"
#include "src/analytics/Constants.h"
#include "src/foundation/core/Debugger.h"

namespace analytics {

namespace E = Constants::AEO_Events;

PriceActionEvent::PriceActionEvent(std::string key, int threshold, bool assertPositive)
    : LifetimeActionEvent(std::move(key), CallResponsibility::PLATFORM, {threshold}, true), assertPositive_(assertPositive) {}

float PriceActionEvent::TotalPrice() const { return engine::Prefs::GetFloat(Key() + "_TotalPrice", 0); }

void PriceActionEvent::SetTotalPrice(float total) {
  engine::Prefs::SetFloat(Key() + "_TotalPrice", total);
  engine::Prefs::Save();
}

void PriceActionEvent::AddPrice(float price) {
  if (assertPositive_) SvcPlatform::Diagnostics::Debugger::Assert(price > 0.0f, "must price > 0f, check coin's unit price");
  const float total = TotalPrice() + price;
  SetTotalPrice(total);
  const float hundredths = total * 100.0f;
  // A total past the counter's range stays at its top instead of wrapping.
  SetValue(hundredths >= 2147483520.0f ? 2147483647 : static_cast<int>(hundredths));
}

GainCoinPriceEvent::GainCoinPriceEvent() : PriceActionEvent(E::GAIN_COIN_PRICE, 500, true) {}
UseCoinPriceEvent::UseCoinPriceEvent() : PriceActionEvent(E::USE_COIN_PRICE, 250, true) {}
PurchaseEvent::PurchaseEvent() : PriceActionEvent(E::PURCHASE, 99, false) {}

}  // namespace analytics
