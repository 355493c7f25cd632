#pragma once
// Sets the scale factor of the root canvas on the same object: a fixed one, or one that
// scales a reference resolution to the screen, matching its width, its height or a
// blend of both on a log scale (0 width, 1 height), or expanding / shrinking so that the
// whole reference area fits / fills.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vec2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;

  // The factor for a canvas over `screen` pixels.
  float ScaleFor(Vec2 screen) const;
  // Applies it to the canvas; the interface pass calls it before placing the canvas.
  void Handle();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
