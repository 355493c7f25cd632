#pragma once
// Screen points and rectangles. A null camera means "the canvas's own": an overlay
// canvas is seen through the interface pass's overlay camera; anything else without a
// camera reads screen pixels as world units.
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

class RectTransformUtility {
 public:
  // The point of the rectangle's plane under `screenPx`, in its local units; false when
  // there is no rectangle.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPx, Camera* camera,
                                                 Vec2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPx, Camera* camera,
                                                 Vec3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPx, Camera* camera);
  static Vec2 WorldToScreenPoint(Camera* camera, Vec3 worldPoint);
  // The camera a null camera stands for when looking at `rect`.
  static Camera* ResolveCamera(const RectTransform* rect, Camera* camera);
};

}  // namespace engine::ui
