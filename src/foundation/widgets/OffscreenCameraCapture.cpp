#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "src/foundation/widgets/OffscreenCameraCapture.h"

namespace foundation {

bool OffscreenCameraCapture::Render(engine::Camera& camera, Texture2D& into) {
  auto* app = engine::App::TryCurrent();
  if (!app || into.width() <= 0 || into.height() <= 0) return false;
  const int screenW = app->screenWidth(), screenH = app->screenHeight();
  std::vector<engine::Camera*> others;
  for (engine::Camera* c : engine::Camera::AllCameras())
    if (c != &camera) others.push_back(c);
  for (engine::Camera* c : others) c->SetEnabled(false);
  const bool wasEnabled = camera.enabled();
  camera.SetEnabled(true);
  app->SetScreenSize(into.width(), into.height());

  engine::Image image;
  {
    engine::HeadlessRenderer renderer(*app);
    if (renderer.ok()) image = renderer.Capture();
  }

  app->SetScreenSize(screenW, screenH);
  camera.SetEnabled(wasEnabled);
  for (engine::Camera* c : others) c->SetEnabled(true);
  if (image.width != into.width() || image.height != into.height()) return false;

  // The image's rows run top to bottom; the texture's from the bottom.
  std::vector<Color32> pixels(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.At(x, image.height - 1 - y);
      pixels[static_cast<size_t>(y) * image.width + x] = {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                                          static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)};
    }
  }
  return into.SetPixels32(pixels);
}

}  // namespace foundation
