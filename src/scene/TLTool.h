#pragma once
// Screen density and the conversions between screen pixels, millimetres and world
// lengths seen through an orthographic camera.
namespace engine {
class Camera;
}

namespace scene {

// The parts of a canvas scaler the pixel rate reads.
struct CanvasScalerInfo {
  float referenceWidth = 0;
  float referenceHeight = 0;
  float matchWidthOrHeight = 0;
};

class TLTool {
 public:
  static constexpr float kDefaultDPI = 160;

  // The screen's density; 160, with a note logged, when the device reports none.
  static float GetScreenDPI();
  static float ConvertPixelToMillimeter(const engine::Camera* camera, float pixel);
  static float ConvertPixelToWorldLength(const engine::Camera* camera, float pixel);
  static float ConvertMillimeterToWorldLength(const engine::Camera* camera, float millimeter);
  // Screen pixels per reference pixel of a canvas that matches on height.
  static float GetRateCanvasPixel(const CanvasScalerInfo* scaler);
};

}  // namespace scene
