#pragma once
// How a camera's picture is taken for RenderTextureCamera: the engine draws whole
// frames, so taking one camera on demand is a service the game installs.
#include "engine/render/Camera.h"
#include "src/foundation/toolkit/Texture2D.h"

namespace foundation {

class ICameraCapture {
 public:
  virtual ~ICameraCapture() = default;
  // Draws `camera` alone (it may be disabled) into `into`, which is already
  // into.width() x into.height(); false when nothing could be drawn.
  virtual bool Render(engine::Camera& camera, Texture2D& into) = 0;
};

}  // namespace foundation
