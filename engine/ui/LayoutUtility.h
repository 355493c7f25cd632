#pragma once
// The sizes an object's layout elements ask for, combined: per size, the highest
// priority element with an opinion wins, the largest value among equals. An object
// without any opinion asks for 0 (and flexes 0); preferred is never below min.
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  // True when an element of the object asks to be left out of its parent's layout.
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine::ui
