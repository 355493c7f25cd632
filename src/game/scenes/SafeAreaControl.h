#pragma once
// Keeps an interface root clear of the screen's safe-area inset: at the bottom (isBottom)
// the object moves up by the bottom inset, otherwise down by the top inset, converted to
// world units through the main camera. It measures again whenever the ad manager starts
// or stops.
#include "engine/core/Component.h"

namespace game {

class SafeAreaControl : public engine::Component {
 public:
  bool isBottom = false;
  float posy = 0;       // the last offset, world units
  bool isAdsOn = false;  // the ad manager's running flag when last seen

  void OnEnable() override;
  void Update() override;
  void Refresh();
};

}  // namespace game
