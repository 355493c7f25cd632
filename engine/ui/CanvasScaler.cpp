#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

float CanvasScaler::ScaleFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0) || !(screen.x > 0 && screen.y > 0)) return 1;
  float rx = screen.x / referenceResolution.x, ry = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(rx, ry);
    case ScreenMatchMode::Shrink: return std::max(rx, ry);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      float w = std::log2(rx), h = std::log2(ry);
      return std::pow(2.0f, Lerp(w, h, Clamp01(matchWidthOrHeight)));
    }
  }
}

void CanvasScaler::Handle() {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) return;
  Rect px = canvas->pixelRect();
  canvas->SetScaleFactor(ScaleFor({px.width, px.height}));
}

void CanvasScaler::Awake() {
  if (!GetComponent<Canvas>()) gameObject()->AddComponent<Canvas>();
}

void CanvasScaler::OnEnable() {
  Handle();
  if (auto* canvas = GetComponent<Canvas>()) canvas->UpdatePlacement();
}

void CanvasScaler::OnDisable() {
  if (auto* canvas = GetComponent<Canvas>()) {
    canvas->SetScaleFactor(1);
    canvas->UpdatePlacement();
  }
}

}  // namespace engine::ui
