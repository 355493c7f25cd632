#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Camera* RectTransformUtility::ResolveCamera(const RectTransform* rect, Camera* camera) {
  if (camera || !rect) return camera;
  Canvas* canvas = rect->gameObject()->GetComponentInParent<Canvas>();
  if (canvas) canvas = canvas->rootCanvas();
  if (canvas && canvas->isOverlay()) return canvas->renderCamera();
  return nullptr;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPx,
                                                              Camera* camera, Vec3& worldPoint) {
  if (!rect) return false;
  Camera* cam = ResolveCamera(rect, camera);
  float z = rect->transform().position().z;
  if (cam) {
    Vec3 w = cam->ScreenToWorldPoint({screenPx.x, screenPx.y, 0});
    worldPoint = {w.x, w.y, z};
  } else {
    worldPoint = {screenPx.x, screenPx.y, z};
  }
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPx,
                                                              Camera* camera, Vec2& localPoint) {
  Vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPx, camera, world)) return false;
  localPoint = rect->transform().InverseTransformPoint(world).xy();
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPx, Camera* camera) {
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPx, camera, local)) return false;
  Rect r = rect->rect();
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

Vec2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vec3 worldPoint) {
  return camera ? camera->WorldToScreenPoint(worldPoint).xy() : worldPoint.xy();
}

}  // namespace engine::ui
