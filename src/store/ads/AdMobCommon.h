#pragma once
// The rules the three AdMob adapters share: the ad request with its one consent extra,
// the adapter name, and the report of a paid impression.
#include <memory>
#include <string>

#include "src/foundation/core/TaskManager.h"

#include "sdk/ads/AdsTypes.h"
#include "src/store/ads/AdTypes.h"

namespace Tollary::Promotion {

class AdMobCommon {
 public:
  static constexpr const char* kUnknown = "unknown";

  // "npa" "1" only in a consent country without agreement to targeted ads.
  static sdk::ads::AdRequest NewRequest();
  // The configured network's name unless it is "admob" (exactly); then the adapter class
  // the response names. "unknown" when that is empty.
  static std::string AdapterName(const std::string& networkInConfig, const sdk::ads::ResponseInfo& info);
  // The paid impression's reports on the main thread: the (capped) revenue report, then the
  // attribution "impression" event and the totals, in that order. `logFormat` is the
  // log line with {0}..{3}.
  static void ReportPaid(const std::string& logFormat, const char* format, AdType adType, const sdk::ads::AdValue& value,
                         const sdk::ads::ResponseInfo& info, bool rewarded);
  // A float as its shortest invariant text ("0.002").
  static std::string InvariantText(float value);
  // Runs `step` on the adapter after `seconds` of game time, unless it is gone by then.
  template <class T>
  static void After(const std::shared_ptr<T>& adapter, float seconds, void (T::*step)()) {
    std::weak_ptr<T> weak = adapter;
    foundation::TaskManager::DoSecondsAfter(
        [weak, step] {
          if (auto self = weak.lock()) ((*self).*step)();
        },
        seconds);
  }
};

}  // namespace Tollary::Promotion
