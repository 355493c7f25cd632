#pragma once
// Anchors for the screens' top and bottom bars that stay clear of the banner
// advertisement and of the screen's safe area, measured through the main camera. A
// payer (or the owner of "adfree") sees no banner, so the bottom anchor is the view's
// bottom edge. The measures are taken by Init and kept until it runs again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace scene {

class JewelBannerAnchor : public engine::Component {
 public:
  void Init();
  // Put the object's local y on the anchor, keeping its x and z.
  void SetTopPosition(engine::Object* top) const;
  void SetBottomPosition(engine::Object* bottom) const;
  // The view's width and the height above the banner.
  engine::Vec2 GetScreenSize();
  // The spacing that fits a whole number of rows between the two masks.
  static float GetWidgetInterval(const engine::Object* topMask, const engine::Object* bottomMask,
                                 float originalwidgetInterval);

  float GetBannerPositionY();
  float GetTopPositionY() const;

  engine::Vec2 totalpoint{0, 0};
  float bannerHeightToWorldPointY = 0;
  float bottomPositionY = 0;
  float topPositionY = 0;

 private:
  // Screen pixels to world lengths through the main camera's vertical view.
  static float PixelsToWorld(float pixels);
};

}  // namespace scene
