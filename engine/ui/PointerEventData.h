#pragma once
// What the event system knows about the pointer, handed to every handler it calls.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace engine::ui {

class Graphic;

struct RaycastResult {
  Ref<Object> gameObject;  // the graphic's object; empty when nothing was hit
  Ref<Graphic> graphic;
  Camera* eventCamera = nullptr;
  int depth = -1;
  Vec2 screenPosition;
  Vec3 worldPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 delta;          // since the last frame
  Vec2 pressPosition;  // where the press began
  double clickTime = 0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<Object> pointerEnter;     // the object under the pointer
  Ref<Object> pointerPress;     // the object that took the press
  Ref<Object> rawPointerPress;  // the object hit by the press, handler or not
  Ref<Object> pointerDrag;      // the object that takes drags

  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
