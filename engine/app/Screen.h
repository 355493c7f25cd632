#pragma once
// The screen of the current App: size in pixels, density, the safe area (the part not
// covered by notches and rounded corners; the whole screen unless a back end or test
// sets one) and orientation (portrait when taller than wide, unless set).
#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();  // pixels, origin bottom-left
  static void SetSafeArea(Rect area);
  static void ResetSafeArea();  // back to the whole screen
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation o);

  // Which turns automatic rotation may make.
  static bool autorotateToPortrait();
  static bool autorotateToPortraitUpsideDown();
  static bool autorotateToLandscapeLeft();
  static bool autorotateToLandscapeRight();
  static void SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);
};

}  // namespace engine
