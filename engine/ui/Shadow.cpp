#include "engine/ui/Shadow.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Shadow::ModifyDrawing(Graphic& graphic, int& order) {
  if (!copy_) {
    copy_ = graphic.AddCopyRenderer();
    UpdateVisibility();
  }
  Renderer* copy = copy_.get();
  if (!copy) return;
  copy->sortingOrder = order++;
  Color c = effectColor;
  if (useGraphicAlpha) c.a *= graphic.color().a;
  graphic.ShapeCopy(copy, effectDistance, c * graphic.canvasColor());
}

void Shadow::UpdateVisibility() {
  Renderer* r = copy_.get();
  if (!r) return;
  auto* graphic = GetComponent<Graphic>();
  r->SetEnabled(isActiveAndEnabled() && graphic && graphic->isActiveAndEnabled());
}

void Shadow::OnEnable() { UpdateVisibility(); }

void Shadow::OnDisable() { UpdateVisibility(); }

void Shadow::OnDestroy() {
  if (Renderer* r = copy_.get(); r && !gameObject()->isDestroying()) Object::Destroy(r);
}

}  // namespace engine::ui
