#pragma once
// Children in one row (horizontal) or one column (vertical), `spacing` apart. A group
// that controls the children's size along an axis gives each one its asked-for size,
// between min and preferred as the room allows, and shares what is left over by the
// children's flexible sizes (force-expand counts every child as flexible). A group that
// does not control it keeps each child's own size and only places it.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
};

}  // namespace engine::ui
