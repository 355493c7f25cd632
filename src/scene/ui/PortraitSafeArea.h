#pragma once
// Keeps the safe area no wider than maxScreenWidth : maxScreenHeight (3:4), centred,
// and asks for a new fit whenever the screen size changes.
#include "src/scene/ui/AbstractSafeAreaExtension.h"

namespace SvcModule::Utility {

class PortraitSafeArea : public AbstractSafeAreaExtension {
 public:
  float maxScreenWidth = 3;
  float maxScreenHeight = 4;
  int previousWidth = 0;
  int previousHeight = 0;

  bool NeedUpdate() override;
  void ChangeSafeAreaInPixel(engine::Rect&) override {}
  void ChangeSafeAreaInRatio(engine::Rect& safeArea) override;
};

}  // namespace SvcModule::Utility
