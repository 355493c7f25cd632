#pragma once
// The plug-in stand-in's alert as the window shows it: the title, the message and one
// button per answer (the positive one on the right, or alone in the middle). A tap on a
// button answers the alert as the phone's dialog would; an alert answered another way
// (a test hook, a script, a newer dialog) takes its sheet away at the next frame. It
// sits above every other view (its own camera, far from the game's world) and swallows
// taps around it. Main thread only.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "sdk/native/TollaryExt.h"

namespace engine {
class Camera;
}

namespace sdk::native {

class AlertSheet {
 public:
  static constexpr const char* kObjectName = "NativeAlertSheet";

  // Draws `alert` in the current App, in place of any sheet up; nothing without an App.
  static void Show(const Dialog& alert);
  static bool IsShown();
  static engine::Camera* camera();
  // Where the button that reads `text` is, for taps through the sheet's camera.
  static std::optional<engine::Vec3> ButtonPoint(const std::string& text);
};

}  // namespace sdk::native
