#pragma once
// A copy of the graphic on the same object drawn under it, `effectDistance` away (x
// right, y up, canvas units) in `effectColor` (its alpha times the graphic's when
// useGraphicAlpha).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GraphicEffect.h"

namespace engine::ui {

class Shadow : public GraphicEffect {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;

  void ModifyDrawing(Graphic& graphic, int& order) override;
  void GraphicVisibilityChanged() override { UpdateVisibility(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UpdateVisibility();
  Ref<Renderer> copy_;
};

}  // namespace engine::ui
