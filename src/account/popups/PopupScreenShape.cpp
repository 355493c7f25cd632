/*
 * Turns the screen's orientation into one of the two popup shapes, as a name and as a canvas size.
 * An orientation that is neither portrait nor landscape, such as AutoRotation, still gets a usable
 * answer: "portrait" and 640 by 1136.
 */
#include "src/account/popups/PopupScreenShape.h"

#include "engine/ui/CanvasScaler.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/consent/TLConsentBehaviour.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

std::string PopupScreenShape::NoDirectionName(engine::ScreenOrientation orientation, const std::string& owner) {
  switch (orientation) {
    case engine::ScreenOrientation::Portrait:
    case engine::ScreenOrientation::PortraitUpsideDown: return "portrait";
    case engine::ScreenOrientation::LandscapeLeft:
    case engine::ScreenOrientation::LandscapeRight: return "landscape";
    default: break;
  }
  Debugger::Assert(false, owner + ".ConvertOrientationToNoDirectionName invalid orientation: " +
                              platform::ScreenOrientationName(orientation));
  // The assertion only logs, so execution comes here and the caller still needs a valid shape.
  return "portrait";
}

engine::Vec2 PopupScreenShape::ReferenceResolution(engine::ScreenOrientation orientation) {
  return platform::IsLandscape(orientation) ? engine::Vec2{1136, 640} : engine::Vec2{640, 1136};
}

void PopupScreenShape::Apply(engine::ui::CanvasScaler* scaler, const std::string& owner) {
  Debugger::Assert(scaler != nullptr, owner + ".OnEnable canvas scaler is null");
  // The assertion above does not stop the call, so a null scaler has to be skipped here.
  if (scaler) scaler->referenceResolution = ReferenceResolution(engine::Screen::orientation());
}

}  // namespace account
