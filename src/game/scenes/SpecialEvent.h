#pragma once
// The time windows of the special offers: the valentine background and pack, the
// starter pack's two days, and the weekend sale. They read the device clock, not the
// game clock.
#include "src/foundation/datetime/DateTime.h"

namespace game {

class SpecialEvent {
 public:
  static constexpr const char* kStarterPackPurchased = "STARTERPACK_PURCHASED";
  static constexpr const char* kStarterPackTime = "STARTERPACK_TIME";
  static const foundation::DateTime valentineBegin;
  static const foundation::DateTime valentineEnd;

  // True at every start; the level map clears it once it offered the event popup.
  static bool isVaildShowPopup();
  static void SetIsVaildShowPopup(bool value);

  static bool IsActiveValentineBackground();
  // Level 36 unlocked, within the valentine window.
  static bool IsActiveValentinePack();
  // Level 11 unlocked, not bought, and less than two days since the first query.
  static bool IsActiveStarterPack();
  // Saturday or Sunday by the device clock.
  static bool IsWeekendSale();
};

}  // namespace game
