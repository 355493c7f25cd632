#include "src/store/ads/InterstitialZone.h"

namespace Tollary::Promotion {

const char* WhenName(InterstitialZone::WHEN when) {
  switch (when) {
    case InterstitialZone::WHEN::NONE: return "NONE";
    case InterstitialZone::WHEN::IN: return "IN";
    case InterstitialZone::WHEN::OUT: return "OUT";
  }
  return "";
}

std::string InterstitialZone::ToString() const {
  return "Zone (" + Name + ") When (" + WhenName(When) + ") Interval (" + std::to_string(Interval) + ")";
}

}  // namespace Tollary::Promotion
