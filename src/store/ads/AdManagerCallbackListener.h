#pragma once
// The holders of the callbacks an adapter calls back through; Create attaches one to
// each ad object, the adapter fills and calls them. Main thread.
#include <functional>

#include "src/store/ads/AdTypes.h"

namespace Tollary::Promotion {

struct AdManagerCallbackListener {
  std::function<void(bool loaded)> OnAdLoad;
  std::function<void()> OnAdShown;
  std::function<void(bool)> OnAdClosed;
  std::function<void(bool)> OnRewarded;
};

struct AdManagerInterstitialCallbackListener {
  std::function<void(bool loaded)> OnAdLoad;
  std::function<void()> OnAdShown;
  std::function<void(InterstitialResult)> OnAdClosed;
};

struct AdManagerVideoCallbackListener {
  std::function<void(bool loaded)> OnAdLoad;
  std::function<void()> OnAdShown;
  std::function<void(bool)> OnAdClosed;
  std::function<void(VideoResult)> OnRewarded;
};

}  // namespace Tollary::Promotion
