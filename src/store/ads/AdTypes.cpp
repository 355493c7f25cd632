#include "src/store/ads/AdTypes.h"

#include <array>
#include <utility>

namespace Tollary::Promotion {
namespace {
constexpr std::array<const char*, 4> kAdTypes{"NONE", "INTERSTITIAL", "BANNER", "VIDEO"};
constexpr std::array<const char*, 7> kAdSizes{"None", "Banner", "MediumRectangle", "IABBanner", "Leaderboard", "SmartBanner",
                                              "AdaptiveBanner"};
constexpr std::array<const char*, 5> kInterstitialResults{"CLICKED", "CLOSED", "SHOW_FAILED", "NOT_POSSIBLE_TO_SHOW",
                                                          "NOT_LOADED"};
constexpr std::array<const char*, 5> kVideoResults{"COMPLETE_SHOW", "USER_CANCELED", "SHOW_FAILED", "NOT_POSSIBLE_TO_SHOW",
                                                   "LOAD_TIMEOUT"};
constexpr std::array<const char*, 5> kStatuses{"None", "Init", "Loading", "Loaded", "Show"};

template <class E, size_t N>
const char* NameIn(const std::array<const char*, N>& names, E value) {
  const auto i = static_cast<size_t>(value);
  return i < N ? names[i] : "";
}

template <class E, size_t N>
bool ParseIn(const std::array<const char*, N>& names, const std::string& name, E& out) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  }
  return false;
}
}  // namespace

const char* AdTypeName(AdType type) { return NameIn(kAdTypes, type); }
const char* AdSizeName(AdSize size) { return NameIn(kAdSizes, size); }
const char* InterstitialResultName(InterstitialResult result) { return NameIn(kInterstitialResults, result); }
const char* VideoResultName(VideoResult result) { return NameIn(kVideoResults, result); }
const char* AdStatusName(AdStatus status) { return NameIn(kStatuses, status); }
bool ParseAdType(const std::string& name, AdType& out) { return ParseIn(kAdTypes, name, out); }
bool ParseAdSize(const std::string& name, AdSize& out) { return ParseIn(kAdSizes, name, out); }

}  // namespace Tollary::Promotion
