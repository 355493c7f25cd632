#include "src/analytics/actionevent/CV30Events.h"

#include "src/analytics/Constants.h"

namespace analytics {

namespace E = Constants::AEO_CV30_Events;

CV30Event::CV30Event(std::string key) : key_(std::move(key)) {
  static const std::string suffix = "_CV30";
  relatedKey_ = key_.size() > suffix.size() && key_.ends_with(suffix) ? key_.substr(0, key_.size() - suffix.size()) : key_;
}

ClearLevelCV30Event::ClearLevelCV30Event() : CV30Event(E::CLEAR_LEVEL) {}
ContinueCV30Event::ContinueCV30Event() : CV30Event(E::CONTINUE) {}
GainCoinPriceCV30Event::GainCoinPriceCV30Event() : CV30Event(E::GAIN_COIN_PRICE) {}
InterstitialCV30Event::InterstitialCV30Event() : CV30Event(E::INTERSTITIAL) {}
PlayTimeCV30Event::PlayTimeCV30Event() : CV30Event(E::PLAY_TIME) {}
PurchaseCV30Event::PurchaseCV30Event() : CV30Event(E::PURCHASE) {}
SessionCV30Event::SessionCV30Event() : CV30Event(E::SESSION) {}
UseCoinPriceCV30Event::UseCoinPriceCV30Event() : CV30Event(E::USE_COIN_PRICE) {}
VideoCV30Event::VideoCV30Event() : CV30Event(E::VIDEO) {}

}  // namespace analytics
