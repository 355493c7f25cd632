#pragma once
// The screen of the current App: size in pixels, density, the safe area (the part not
// covered by notches and rounded corners; the whole screen unless a back end or test
// sets one) and orientation (portrait when taller than wide, unless set).
#include <optional>

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// A size asked of the window in pixels. The game's logical size stays as it is; only
// the window around it changes.
struct WindowResolution {
  int width = 0, height = 0;
  bool fullscreen = false;
  bool operator==(const WindowResolution&) const = default;
};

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

  // Asks the window of the current App for a new size; the windowed back end applies it
  // on its next pump, a headless run only keeps it. A size below one pixel is refused
  // with a logged error.
  static void SetResolution(int width, int height, bool fullscreen);
  // The last size asked, or nothing when none was.
  static std::optional<WindowResolution> requestedWindow();
};

}  // namespace engine
