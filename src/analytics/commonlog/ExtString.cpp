#include "src/analytics/commonlog/ExtString.h"

namespace SvcModule::CommonLog {

std::string ExtString::ToLowerString(Classification c) {
  switch (c) {
    case Classification::REWARD: return "reward";
    case Classification::INTERSTITIAL: return "interstitial";
    case Classification::IAP: return "iap";
    case Classification::CHANCE: return "chance";
    case Classification::USECOIN: return "usecoin";
  }
  return std::to_string(static_cast<int32_t>(c));
}

std::string ExtString::ToLowerString(How how) {
  switch (how) {
    case How::NONE: return "none";
    case How::START_EXPOSURE: return "start_exposure";
    case How::EVENT_EXPOSURE: return "event_exposure";
    case How::LACK_OF_COIN: return "lack_of_coin";
    case How::ICON_TOUCH: return "icon_touch";
  }
  return std::to_string(static_cast<int32_t>(how));
}

}  // namespace SvcModule::CommonLog
