#pragma once
// World positions onto an interface canvas, corrected for how the canvas is scaled.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace scene {

class CanvasConvertUtils {
 public:
  // The canvas position (over its real size) of what `worldPos` shows on screen;
  // worldPos unchanged, with an error logged, without a canvas or a camera.
  static engine::Vec3 ConvertToCanvasPosition(engine::Vec3 worldPos, engine::ui::Canvas* upperParentCanvas);
  // uiPos divided by the vertical ratio of the canvas's real size.
  static engine::Vec3 AdjustCanvasPositionToRealCanvasSize(engine::ui::RectTransform* rectTransform,
                                                           engine::Vec3 uiPos);
  // Canvas width and height over the scaler's reference resolution, from the highest
  // canvas and scaler of the rectangle's tree; (1, 1), logged, without them.
  static engine::Vec2 GetCanvasRealSizeRatio(engine::ui::RectTransform* rectTransform);
  // The first T in the subtree of the transform's root, the root included.
  template <class T>
  static T* GetHighestComponentInHierarchy(engine::Transform* transform) {
    if (!transform) return nullptr;
    return transform->root()->gameObject()->GetComponentInChildren<T>();
  }
};

}  // namespace scene
