#pragma once
// Fits its rectangle's anchors to the screen's safe area, as adjusted by the extension
// components on the same object (in component order): once at start, and again whenever
// an extension asks for it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/scene/ui/AbstractSafeAreaExtension.h"

namespace engine::ui {
class RectTransform;
}

namespace SvcModule::Utility {

class ExtensibleSafeArea : public engine::Component {
 public:
  bool fakeNotch = false;  // in the editor: 5 % of the screen height off each end

  void Start() override;
  void Update() override;
  // The fit, now.
  void Apply();

 private:
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  std::vector<engine::Ref<AbstractSafeAreaExtension>> _extensions;
  bool _started = false;
};

}  // namespace SvcModule::Utility
