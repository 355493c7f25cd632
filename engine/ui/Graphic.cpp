#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPass.h"

namespace engine::ui {

void Graphic::Awake() {
  RectTransform::Ensure(gameObject());
  CreateRenderer();
}

void Graphic::OnEnable() {
  if (Renderer* r = renderer()) r->SetEnabled(true);
  for (auto* e : gameObject()->GetComponents<GraphicEffect>()) e->GraphicVisibilityChanged();
}

void Graphic::OnDisable() {
  if (Renderer* r = renderer()) r->SetEnabled(false);
  depth_ = -1;
  for (auto* e : gameObject()->GetComponents<GraphicEffect>()) e->GraphicVisibilityChanged();
}

void Graphic::OnDestroy() {
  if (Renderer* r = renderer(); r && !gameObject()->isDestroying()) Object::Destroy(r);
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::SetCanvasColor(Color c) {
  tint_ = c;
  fading_ = false;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useAlpha && !useRGB) return;
  Color to = tint_;
  if (useRGB) {
    to.r = target.r;
    to.g = target.g;
    to.b = target.b;
  }
  if (useAlpha) to.a = target.a;
  if (to == tint_) {
    fading_ = false;
    return;
  }
  if (!(duration > 0)) {
    SetCanvasColor(to);
    return;
  }
  fadeFrom_ = tint_;
  fadeTo_ = to;
  fadeElapsed_ = 0;
  fadeDuration_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
  if (!fading_) {
    fading_ = true;
    if (App* app = App::TryCurrent()) app->Service<UIPass>().AddFade(this);
  }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

bool Graphic::AdvanceFade(double deltaTime, double unscaledDeltaTime) {
  if (!fading_) return false;
  fadeElapsed_ += fadeUnscaled_ ? unscaledDeltaTime : deltaTime;
  float t = Clamp01(static_cast<float>(fadeElapsed_ / fadeDuration_));
  tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1) fading_ = false;
  return fading_;
}

bool Graphic::Raycast(Vec2 screenPx, Camera* eventCamera) const {
  if (!isActiveAndEnabled() || !raycastTarget) return false;
  if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPx, eventCamera)) return false;
  for (const Object* o = gameObject(); o; o = o->parent())
    for (auto& c : o->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c.get()); f && !f->IsRaycastLocationValid(screenPx, eventCamera))
        return false;
    }
  return true;
}

}  // namespace engine::ui
