#pragma once
// The advertising manager as the screens and the start-up chain see it: a module
// context that makes the App's manager, whether an interstitial may show for a zone (a
// scene or popup name) and direction, the show itself, and the banner's height. This is
// the least form; the manager proper (zones, intervals, mediation) replaces its insides
// and keeps these calls. The test hooks stand where the zone rules will be.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/platform/IModuleContext.h"
#include "src/scene/AdGate.h"

namespace store {

using InterstitialResult = scene::InterstitialResult;

class AdManager final : public platform::IModuleContext, public std::enable_shared_from_this<AdManager> {
 public:
  using Gate = std::function<bool(const std::string& zone, bool isEnter)>;
  using CloseCallback = std::function<void(InterstitialResult)>;

  // The manager of the current App once it exists; nullptr before.
  static AdManager* Instance();
  // Makes the current App's manager (or returns the one it has).
  static AdManager& CreateInstance();

  // Fifth in the start-up chain: this (made with std::make_shared) becomes the App's manager.
  void Initialize() override;

  // False unless the gate allows the zone and direction. A one-shot skip, when set, is
  // cleared by this call and the answer is false.
  bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter);
  // When not possible: onClose(NOT_POSSIBLE_TO_SHOW) on the next frame. Otherwise the
  // interstitial "shows" and onClose(closeResult) follows after closeAfterFrames frames.
  // onClose is always called (an empty one is allowed).
  void ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose);
  // The standard banner's height on this screen: 50 density-independent pixels.
  int GetBannerHeightInPixel() const;
  // No interstitial for the next `seconds` of real time (a purchase, a grace period).
  void SkipInterstitial(float seconds);

  // The mode word's kinds: banner 1, interstitial 16, video 256; 273 takes all three.
  static constexpr int32_t kModeBanner = 1, kModeInterstitial = 16, kModeVideo = 256, kModeAll = 273;
  // Starts the banner and interstitials (the kinds of `m`); a second Run before Stop is
  // refused with an assertion.
  void Run(int32_t m);
  // Ends the banner; a warning when not running.
  void Stop();
  bool Running() const { return running_; }
  int32_t mode() const { return mode_; }

  // ---- stand-in settings and records ----
  Gate interstitialGate;  // empty: never
  bool skipOnce = false;
  int closeAfterFrames = 1;
  InterstitialResult closeResult = InterstitialResult::CLOSED;
  struct Shown {
    std::string zone;
    bool isEnter;
  };
  std::vector<Shown> shown;  // every interstitial actually shown, in order
  std::vector<Shown> asked;  // every IsPossibleToShowInterstitial question, in order
  double skipUntil = 0;       // real time since start before which none shows
  std::vector<float> skips;   // every SkipInterstitial, in order
  std::vector<int32_t> runs;  // every Run that started, its mode word, in order

 private:
  bool running_ = false;
  int32_t mode_ = kModeAll;
};

}  // namespace store
