#pragma once
#include "src/foundation/widgets/ICameraCapture.h"

namespace foundation {

// Draws through the engine's offscreen renderer at the texture's size, with every other
// camera switched off for the moment. The offscreen renderer serves App::Screenshot
// while it draws and leaves it unset after, so this suits headless runs; a windowed
// back end installs its own capture.
class OffscreenCameraCapture : public ICameraCapture {
 public:
  bool Render(engine::Camera& camera, Texture2D& into) override;
};

}  // namespace foundation
