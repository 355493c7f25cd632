#pragma once
// Renders the camera beside it into a texture on request; the camera is switched off
// so that it draws nothing by itself.
#include <memory>

#include "engine/core/Component.h"
#include "src/foundation/toolkit/Texture2D.h"
#include "src/foundation/widgets/ICameraCapture.h"

namespace foundation {

class RenderTextureCamera : public engine::Component {
 public:
  bool useFullScreen = false;
  int32_t width = 256;
  int32_t height = 256;
  bool useMipMap = false;

  // Who draws the picture; none installed: each request is logged and gives a
  // transparent texture.
  inline static std::shared_ptr<ICameraCapture> capture;

  // Creation is the first frame, so that the scene has set the fields first.
  void Start() override;
  // A width x height picture of what the camera sees.
  Texture2D BuildTexture2D();
  // The same into `texture2d`, which must be width x height (else logged, unchanged).
  bool BuildTexture2D(Texture2D& texture2d);
  // A render with nothing but the background; the picture is not kept.
  void Clear();

 private:
  bool RenderInto(Texture2D& texture);
};

}  // namespace foundation
