#pragma once
// What the scene kit asks of the store and the advertising manager: whether the player
// has paid (payers see no interstitials), how many of an item the wallet holds, whether
// the manager runs yet, the banner's height, whether an interstitial may show for a zone
// (a scene or popup name) and direction, and the show itself. The store sits above the kit, so the kit declares the calls here and the store
// binds them at start-up (store::SceneAdGate::Bind, run by the composition root).
// Unbound, nobody has paid and no interstitial shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace scene {

enum class InterstitialResult { CLICKED = 0, CLOSED = 1, SHOW_FAILED = 2, NOT_POSSIBLE_TO_SHOW = 3, NOT_LOADED = 4 };

class AdGate {
 public:
  using CloseCallback = std::function<void(InterstitialResult)>;

  virtual ~AdGate() = default;
  virtual bool IsRich() = 0;
  virtual int32_t ItemCount(const std::string& /*itemId*/) { return 0; }
  // False until the advertising manager exists.
  virtual bool HasManager() = 0;
  // Screen pixels; asked only while the manager exists.
  virtual int BannerHeightInPixel() { return 0; }
  // Asking may use up a one-shot skip, so two questions can get two answers.
  virtual bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) = 0;
  // onClose is always called, at the earliest on the next frame.
  virtual void ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose) = 0;

  static void Bind(std::shared_ptr<AdGate> gate);
  static void Unbind() { Bind(nullptr); }
  // The player has paid (false when unbound).
  static bool PlayerIsRich();
  // The wallet's count of `itemId` (0 when unbound).
  static int32_t PlayerItemCount(const std::string& itemId);
  // The banner's height, 0 while there is no advertising manager.
  static int BannerHeight();
  // The bound gate while the advertising manager runs; nullptr otherwise.
  static AdGate* Ads();
};

}  // namespace scene
