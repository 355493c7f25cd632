#pragma once
// The pretend store sheet: what the stand-in shows in place of the phone store's own
// purchase sheet. It names the product and its price, says plainly that nothing is
// charged, and answers with the player's Buy or Cancel. It sits above every other view
// (its own camera, far from the game's world) and swallows taps around it.
#include <functional>

#include "engine/core/Math.h"
#include "sdk/purchasing/PurchasingTypes.h"

namespace engine {
class Camera;
}

namespace sdk::purchasing {

class StoreSheet {
 public:
  static constexpr const char* kObjectName = "PurchasingStoreSheet";
  static constexpr const char* kNothingCharged = "Nothing is charged: this is a stand-in for the app store.";

  // Shows the sheet in the current App; `onAnswer(true)` for Buy, false for Cancel, once.
  // A sheet already up is answered as cancelled first; without an App the answer is
  // false at once.
  static void Show(const Product& product, std::function<void(bool bought)> onAnswer);
  static bool IsShown();
  // Where the sheet's buttons are, for taps through its camera.
  static engine::Camera* camera();
  static engine::Vec3 ButtonPoint(bool buy);
};

}  // namespace sdk::purchasing
