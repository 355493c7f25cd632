#pragma once
// The two screen shapes the account popups are laid out for, and the canvas size each
// shape is designed at.
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/Math.h"

namespace engine::ui {
class CanvasScaler;
}

namespace account {

class PopupScreenShape {
 public:
  // "landscape" for the two landscape orientations, "portrait" for the two portrait
  // ones; any other orientation logs the assertion "<owner>.ConvertOrientationToNoDirectionName
  // invalid orientation: <orientation>" and counts as portrait.
  static std::string NoDirectionName(engine::ScreenOrientation orientation, const std::string& owner);
  // 1136 by 640 in landscape, 640 by 1136 in every other orientation.
  static engine::Vec2 ReferenceResolution(engine::ScreenOrientation orientation);
  // Sets the scaler to the current orientation's size; asserts (log only) without a scaler.
  static void Apply(engine::ui::CanvasScaler* scaler, const std::string& owner);
};

}  // namespace account
