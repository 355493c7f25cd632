#pragma once
// Anchors for the screens' top and bottom bars that stay clear of the banner
// advertisement and of the screen's safe area, measured through the main camera. A
// payer (or the owner of "adfree") sees no banner, so the bottom anchor is the view's
// bottom edge. The measures are taken by Init and kept until it runs again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace scene {

class JewelBannerAnchor : public engine::Component {
 public:
  void Init();
  // Measures through `camera` (a screen whose camera is not the main one, or whose view
  // differs from it); the main camera when null.
  void Init(engine::Camera* camera);
  // Put the object's local y on the anchor, keeping its x and z.
  void SetTopPosition(engine::Object* top) const;
  void SetBottomPosition(engine::Object* bottom) const;
  // The view's width and the height above the banner.
  engine::Vec2 GetScreenSize();
  // The spacing that fits a whole number of rows between the two masks.
  static float GetWidgetInterval(const engine::Object* topMask, const engine::Object* bottomMask,
                                 float originalwidgetInterval);

  float GetBannerPositionY();
  // The world y, through `cam`, just above the banner and the safe area's bottom inset
  // (the view's bottom edge for a player who sees no banner); `bannerTop` receives the
  // banner's top alone. For a popup, whose camera is not the screen's.
  static float AboveBanner(engine::Camera* cam, float* bannerTop = nullptr);
  float GetTopPositionY() const;

  engine::Vec2 totalpoint{0, 0};
  float bannerHeightToWorldPointY = 0;
  float bottomPositionY = 0;
  float topPositionY = 0;

 private:
  // The camera of the last Init, else the main one.
  engine::Camera* Measuring() const;
  // Screen pixels to world lengths through that camera's vertical view.
  float PixelsToWorld(float pixels) const;
  engine::Ref<engine::Camera> camera_;
};

}  // namespace scene
