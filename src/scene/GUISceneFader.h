#pragma once
// A colour laid over the whole screen, above everything else, faded by routines. Scene
// changes fade it to opaque black and back to clear.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/foundation/core/SingletonBehaviour.h"
#include "src/foundation/toolkit/Texture2D.h"

namespace engine {
class Object;
class MeshRenderer;
class Camera;
}  // namespace engine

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
  void EnsureOverlay();
  void DrawOverlay(const std::optional<GuiLabel>& label);

  // The cover is drawn by a camera of its own that sees only a quad set far away from
  // the game's content, so no other camera shows it.
  engine::Ref<engine::Object> overlay_;
  engine::Ref<engine::Camera> overlayCamera_;
  engine::Ref<engine::MeshRenderer> overlayQuad_;
};

}  // namespace scene
