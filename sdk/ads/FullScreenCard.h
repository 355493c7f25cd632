#pragma once
// What the stand-in puts in the window for a full-screen ad: a card that says plainly
// it stands in for an advertisement, counts down, and has a close button. A rewarded
// card earns its reward when the countdown ends. It sits above every other view (its own
// camera, far from the game's world) and swallows taps around it.
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace sdk::ads {

class FullScreenCard {
 public:
  static constexpr const char* kObjectName = "MobileAdsCard";

  // `owner` identifies the ad (for Dismiss). `onCountdownEnd` runs once when the count
  // reaches 0, `onClose` once when the player closes the card.
  static void Show(const void* owner, bool rewarded, double countdown, std::function<void()> onCountdownEnd,
                   std::function<void()> onClose);
  // Removes the owner's card without a close (the ad was destroyed).
  static void Dismiss(const void* owner);
  static bool IsShown();
  // The close button, as the player would press it.
  static void Close();
  // The countdown text now on the card ("" without a card).
  static std::string CountdownText();
  static engine::Camera* camera();
  static engine::Vec3 CloseButtonPoint();
};

}  // namespace sdk::ads
