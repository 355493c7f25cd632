#pragma once
// The root of an interface tree. A root canvas sizes and places its own rectangle:
//   ScreenSpaceOverlay  over everything, one canvas unit per screen pixel (divided by the
//                       scale factor), drawn by the interface pass's own overlay camera
//   ScreenSpaceCamera   the same, but in front of `worldCamera` at `planeDistance`, drawn
//                       by that camera (overlay when it has none)
//   WorldSpace          left where it is, at the size it is given, drawn by any camera
// Everything under a canvas is drawn in hierarchy order: later siblings over earlier
// ones, children over their parent. Canvases with a higher sortingOrder draw over lower.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  int sortingOrder = 0;

  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float s);

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  RectTransform* rectTransform() const;
  // The camera that shows this canvas: the overlay camera for overlay canvases (and
  // camera canvases without a camera), else the world camera, else the main camera.
  Camera* renderCamera() const;
  // The camera pointer positions are read through for this canvas; null for none.
  Camera* eventCamera() const { return renderCamera(); }
  bool isOverlay() const;
  // The screen pixels the canvas is laid over (the camera's viewport for camera canvases).
  Rect pixelRect() const;

  // Runs the interface pass now: scalers, canvas placement, layout and drawing state.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;

  // A root canvas's size and place from its mode; the interface pass calls it.
  void UpdatePlacement();

 private:
  float scaleFactor_ = 1;
};

}  // namespace engine::ui
