#pragma once
// The kinds, sizes and results the ad manager and its adapters share.
#include <cstdint>
#include <string>

#include "src/scene/AdGate.h"

namespace Tollary::Promotion {

enum class AdType { NONE = 0, INTERSTITIAL = 1, BANNER = 2, VIDEO = 3 };
// PROHIBITED is declared for the adapters' sake; nothing assigns it.
enum class AdAllowedType { PROHIBITED = 0, RESTRICTED = 1, ALL = 2 };
enum class AdSize { None = 0, Banner = 1, MediumRectangle = 2, IABBanner = 3, Leaderboard = 4, SmartBanner = 5, AdaptiveBanner = 6 };
// When the ad manager starts the mediation helper: before its one-frame yield, or after it.
enum class MediationInitTiming { Early = 0, Late = 1 };

// The interstitial's close results are the ones the scene kit already hands its callers.
using InterstitialResult = scene::InterstitialResult;
enum class VideoResult { COMPLETE_SHOW = 0, USER_CANCELED = 1, SHOW_FAILED = 2, NOT_POSSIBLE_TO_SHOW = 3, LOAD_TIMEOUT = 4 };
// The load state of an interstitial or rewarded adapter.
enum class AdStatus { None = 0, Init = 1, Loading = 2, Loaded = 3, Show = 4 };

const char* AdTypeName(AdType type);
const char* AdSizeName(AdSize size);
const char* InterstitialResultName(InterstitialResult result);
const char* VideoResultName(VideoResult result);
const char* AdStatusName(AdStatus status);
// By member name, exactly; false for a name that names no member.
bool ParseAdType(const std::string& name, AdType& out);
bool ParseAdSize(const std::string& name, AdSize& out);

}  // namespace Tollary::Promotion
