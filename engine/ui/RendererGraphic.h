#pragma once
// A graphic drawn by one kind of renderer on its object: the subclass says how its
// renderer is shaped (Shape); drawing, shadow copies and colour follow from that.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

template <class R>
class RendererGraphic : public Graphic {
 public:
  Renderer* renderer() const override { return renderer_.get(); }
  void UpdateRenderer() override {
    if (R* r = renderer_.get()) {
      Shape(*r, {0, 0});
      r->SetColor(drawnColor());
      r->SetSharedMaterial(material);
    }
  }
  Renderer* AddCopyRenderer() override { return gameObject()->template AddComponent<R>(); }
  void ShapeCopy(Renderer* copy, Vec2 offset, Color color) const override {
    if (auto* r = dynamic_cast<R*>(copy)) {
      Shape(*r, offset);
      r->SetColor(color);
      r->SetSharedMaterial(material);
    }
  }

 protected:
  void CreateRenderer() override { renderer_ = gameObject()->template AddComponent<R>(); }
  // What the renderer shows, `offset` (canvas units) away from where the graphic is.
  virtual void Shape(R& renderer, Vec2 offset) const = 0;
  R* ownRenderer() const { return renderer_.get(); }

 private:
  Ref<R> renderer_;
};

}  // namespace engine::ui
