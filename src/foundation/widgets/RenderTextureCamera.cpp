#include "src/foundation/widgets/RenderTextureCamera.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/render/Camera.h"

namespace foundation {

void RenderTextureCamera::Start() {
  if (useFullScreen) {
    if (auto* app = engine::App::TryCurrent()) {
      width = app->screenWidth();
      height = app->screenHeight();
    }
  }
  if (auto* cam = GetComponent<engine::Camera>()) cam->SetEnabled(false);
}

bool RenderTextureCamera::RenderInto(Texture2D& texture) {
  auto* cam = GetComponent<engine::Camera>();
  if (!cam) {
    engine::Console::LogError("RenderTextureCamera : no camera on " + gameObject()->name());
    return false;
  }
  if (!capture) {
    engine::Console::LogError("RenderTextureCamera : no camera capture installed");
    return false;
  }
  if (!capture->Render(*cam, texture)) {
    engine::Console::LogError("RenderTextureCamera : the camera could not be drawn");
    return false;
  }
  texture.Apply();
  return true;
}

Texture2D RenderTextureCamera::BuildTexture2D() {
  Texture2D texture(width, height, useMipMap);
  RenderInto(texture);
  return texture;
}

bool RenderTextureCamera::BuildTexture2D(Texture2D& texture2d) {
  if (texture2d.width() != width || texture2d.height() != height) {
    engine::Console::LogError("RenderTextureCamera.BuildTexture2D : the texture is " + std::to_string(texture2d.width()) +
                              " x " + std::to_string(texture2d.height()) + ", not " + std::to_string(width) + " x " +
                              std::to_string(height));
    return false;
  }
  return RenderInto(texture2d);
}

void RenderTextureCamera::Clear() {
  auto* cam = GetComponent<engine::Camera>();
  if (!cam) return;
  const uint32_t mask = cam->cullingMask;
  cam->cullingMask = 0;
  Texture2D discarded(width, height, useMipMap);
  RenderInto(discarded);
  cam->cullingMask = mask;
}

}  // namespace foundation
