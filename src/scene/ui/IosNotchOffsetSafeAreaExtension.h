#pragma once
// Moves the safe area's edges on a notch device (an iPhone whose safe area is not the
// whole screen): the bottom edge up by bottomRatioOffset, the top edge up by
// topRatioOffset, each in fractions of the screen height.
#include "src/scene/ui/AbstractSafeAreaExtension.h"

namespace SvcModule::Utility {

class IosNotchOffsetSafeAreaExtension : public AbstractSafeAreaExtension {
 public:
  float topRatioOffset = 0;
  float bottomRatioOffset = 0;
  bool fakeDevice = false;  // in the editor: act as a notch device

  static bool IsNotchDevice();
  bool NeedUpdate() override { return false; }
  void ChangeSafeAreaInPixel(engine::Rect&) override {}
  void ChangeSafeAreaInRatio(engine::Rect& safeArea) override;
  // The two moves, on any device.
  void ChangeOffset(engine::Rect& safeArea) const;
};

}  // namespace SvcModule::Utility
