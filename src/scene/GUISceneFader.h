#pragma once
// A colour laid over the whole screen, above everything else, faded by routines. Scene
// changes fade it to opaque black and back to clear.
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/foundation/core/SingletonBehaviour.h"
#include "src/foundation/toolkit/Texture2D.h"
#include "src/scene/ScreenRectOverlay.h"

namespace scene {

class GUISceneFader : public foundation::SingletonBehaviour<GUISceneFader> {
 public:
  // What the cover pass draws in a frame: a label over `rect` (screen pixels, origin at
  // the top left) in `color`, at GUI depth `depth`.
  struct GuiLabel {
    engine::Rect rect;
    engine::Color color;
    int depth = 0;
  };

  engine::Color fadeColor{0, 0, 0, 0.3f};
  // The cover's background: a plain opaque black picture made at start.
  std::optional<foundation::Texture2D> backgroundStyle;

  // Towards clear.
  void FadeIn(float sec);
  // Towards black with `alpha`.
  void FadeOut(float sec, float alpha);
  // Blends fadeColor to black with `alpha` over `totalTime` seconds of game time, one
  // step a frame; with no time at all the colour stays as it is.
  engine::Routine CoChangeFadeColor(float alpha, float totalTime);

  // This frame's cover, or nothing when the colour is fully clear.
  std::optional<GuiLabel> OnGUI() const;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void DrawOverlay(const std::optional<GuiLabel>& label);

  // Above every other camera.
  std::unique_ptr<ScreenRectOverlay> cover_ = std::make_unique<ScreenRectOverlay>("GUISceneFader.cover", 1.0e6f, 1000.0f);
};

}  // namespace scene
