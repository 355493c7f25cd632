#include "src/scene/ui/CanvasConvertUtils.h"

#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace scene {

using engine::Console;
using engine::Vec2;
using engine::Vec3;

Vec2 CanvasConvertUtils::GetCanvasRealSizeRatio(engine::ui::RectTransform* rectTransform) {
  engine::Transform* t = rectTransform ? &rectTransform->transform() : nullptr;
  auto* canvas = GetHighestComponentInHierarchy<engine::ui::Canvas>(t);
  auto* scaler = GetHighestComponentInHierarchy<engine::ui::CanvasScaler>(t);
  if (!canvas || !scaler || !canvas->rectTransform()) {
    Console::LogError("CanvasConvertUtils: no canvas with a scaler above the rectangle");
    return {1, 1};
  }
  Vec2 size = canvas->rectTransform()->size();
  return {size.x / scaler->referenceResolution.x, size.y / scaler->referenceResolution.y};
}

Vec3 CanvasConvertUtils::AdjustCanvasPositionToRealCanvasSize(engine::ui::RectTransform* rectTransform, Vec3 uiPos) {
  float r = GetCanvasRealSizeRatio(rectTransform).y;
  return {uiPos.x / r, uiPos.y / r, uiPos.z / r};
}

Vec3 CanvasConvertUtils::ConvertToCanvasPosition(Vec3 worldPos, engine::ui::Canvas* upperParentCanvas) {
  if (!upperParentCanvas) {
    Console::LogError("CanvasConvertUtils: the canvas is missing");
    return worldPos;
  }
  engine::Camera* cam = upperParentCanvas->worldCamera ? upperParentCanvas->worldCamera.get() : engine::Camera::main();
  if (!cam) {
    Console::LogError("CanvasConvertUtils: the camera is missing");
    return worldPos;
  }
  Vec2 screen = cam->WorldToScreenPoint(worldPos).xy();
  engine::Camera* canvasCamera = upperParentCanvas->isOverlay() ? nullptr : upperParentCanvas->worldCamera.get();
  Vec2 local;
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(upperParentCanvas->rectTransform(), screen,
                                                                       canvasCamera, local);
  float r = GetCanvasRealSizeRatio(upperParentCanvas->rectTransform()).y;
  return {local.x / r, local.y / r, 0};
}

}  // namespace scene
