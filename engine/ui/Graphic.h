#pragma once
// Base of everything an interface tree draws. A graphic fills its rectangle through a
// renderer component it keeps on its own object (so both back ends draw it through the
// one draw path), in its colour times a tint that selectables fade between states. The
// interface pass brings the renderer up to date each frame and orders it by hierarchy.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

// Something above a graphic that limits where it can be hit (a mask).
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPx, Camera* eventCamera) const = 0;
};

class Graphic : public Component, public ILayoutElement {
 public:
  bool raycastTarget = true;
  // The named look its renderer (and its effects' copies) are drawn with; none: plain.
  std::shared_ptr<Material> material;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // The tint over the colour (white at rest); setting it stops a running fade.
  Color canvasColor() const { return tint_; }
  void SetCanvasColor(Color c);
  // Fades the tint to `target` over `duration` seconds (at once for 0), in unscaled
  // time when `ignoreTimeScale`; without useAlpha the alpha stays, without useRGB the
  // colour does.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  bool isFading() const { return fading_; }
  // One frame of a running fade; false once it has ended.
  bool AdvanceFade(double deltaTime, double unscaledDeltaTime);

  // What the renderer shows: the colour times the tint.
  Color drawnColor() const { return color_ * tint_; }
  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Its place in the draw order of the last interface pass (later is on top); -1 when
  // it was not drawn.
  int depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }

  // Whether a pointer at `screenPx` seen through `eventCamera` lands on it: inside its
  // rectangle and let through by every filter above it.
  virtual bool Raycast(Vec2 screenPx, Camera* eventCamera) const;

  // The renderer it draws with, and what the interface pass calls to update it.
  virtual Renderer* renderer() const = 0;
  virtual void UpdateRenderer() = 0;
  // A second renderer on the object drawing the same shape, for effects (shadows).
  virtual Renderer* AddCopyRenderer() = 0;
  virtual void ShapeCopy(Renderer* copy, Vec2 offset, Color color) const = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Subclasses make their renderer here (inside Awake).
  virtual void CreateRenderer() = 0;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  Color fadeFrom_, fadeTo_;
  double fadeElapsed_ = 0, fadeDuration_ = 0;
  bool fadeUnscaled_ = true;
  bool fading_ = false;
  int depth_ = -1;
};

}  // namespace engine::ui
