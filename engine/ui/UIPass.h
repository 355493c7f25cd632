#pragma once
// The interface pass of one App. At the end of every frame (before the end-of-frame
// waits, and again right before drawing, so that what end-of-frame work changed is
// drawn too) it sizes and places every root canvas (its scaler first), lays out each
// canvas tree, and brings every graphic's renderer up to date in hierarchy order. It
// also runs the graphics' colour fades, and owns the camera that draws overlay canvases.
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class Graphic;

class UIPass final : public AppService {
 public:
  static constexpr int kHookOrder = -1000;  // before the end-of-frame waits and the back ends' drawing
  // Overlay canvases live far from the game's world, where no other camera looks.
  static constexpr float kOverlayOriginX = 100000;
  // A built-in collection with a plain white sprite: what an image without a sprite shows.
  static constexpr const char* kBuiltInCollection = "engine.ui";
  static constexpr const char* kWhiteSprite = "white";

  explicit UIPass(App& app);
  ~UIPass() override;
  static UIPass& Current();

  void Register(Canvas* canvas);
  void AddFade(Graphic* graphic);
  // The whole pass, now.
  void Run();
  int passes() const { return passes_; }

  Camera* overlayCamera();
  // Makes sure the built-in collection is loaded.
  static void EnsureBuiltInSprites();

  struct DrawnCanvas {
    Ref<Canvas> canvas;
    std::vector<Ref<Graphic>> graphics;  // in draw order: later ones are on top
  };
  // Root canvases of the last pass, topmost first (overlay ones over camera ones, then by
  // sorting order), with the graphics each drew.
  const std::vector<DrawnCanvas>& drawn() const { return drawn_; }

 private:
  std::vector<Canvas*> RootCanvases();
  void AdvanceFades();

  App& app_;
  int endOfFrameHook_ = 0, drawHook_ = 0, fadeHook_ = 0;
  int passes_ = 0;
  bool running_ = false;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Graphic>> fades_;
  std::vector<DrawnCanvas> drawn_;
  Ref<Object> overlayCameraObject_;
};

}  // namespace engine::ui
