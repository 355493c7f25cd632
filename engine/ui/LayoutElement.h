#pragma once
// Sizes given by hand for layout, over what the object's graphics would ask for; -1
// leaves a size to them. ignoreLayout keeps the object out of its parent's group.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignore = false;
  float minW = -1, minH = -1, preferredW = -1, preferredH = -1, flexibleW = -1, flexibleH = -1;
  int priority = 1;

  void Awake() override;

  float minWidth() const override { return minW; }
  float preferredWidth() const override { return preferredW; }
  float flexibleWidth() const override { return flexibleW; }
  float minHeight() const override { return minH; }
  float preferredHeight() const override { return preferredH; }
  float flexibleHeight() const override { return flexibleH; }
  int layoutPriority() const override { return priority; }
  bool ignoreLayout() const override { return ignore; }
};

}  // namespace engine::ui
