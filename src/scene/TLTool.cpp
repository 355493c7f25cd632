#include "src/scene/TLTool.h"

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "src/foundation/core/Debugger.h"

namespace scene {

using SvcPlatform::Diagnostics::Debugger;

namespace {
// A missing camera is the one way these conversions fail: our cameras are all
// orthographic.
bool CheckCamera(const engine::Camera* camera) {
  Debugger::Assert(camera != nullptr, "Camera is null");
  return camera != nullptr;
}
}  // namespace

float TLTool::GetScreenDPI() {
  float dpi = engine::Screen::dpi();
  if (dpi == 0) {
    Debugger::Log("This device is not supported. Default DPI Return.");
    dpi = kDefaultDPI;
  }
  return dpi;
}

float TLTool::ConvertPixelToMillimeter(const engine::Camera* camera, float pixel) {
  if (!CheckCamera(camera)) return -1;
  return pixel / (GetScreenDPI() / 25.4f);
}

float TLTool::ConvertPixelToWorldLength(const engine::Camera* camera, float pixel) {
  if (!CheckCamera(camera)) return -1;
  float viewHeight = 2 * camera->orthographicSize;
  float pixelHeight = camera->pixelRect().height;
  if (pixelHeight <= 0) return -1;
  return viewHeight / pixelHeight * pixel;
}

float TLTool::ConvertMillimeterToWorldLength(const engine::Camera* camera, float millimeter) {
  if (!CheckCamera(camera)) return -1;
  return ConvertPixelToWorldLength(camera, 1) * (GetScreenDPI() / 25.4f) * millimeter;
}

float TLTool::GetRateCanvasPixel(const CanvasScalerInfo* scaler) {
  Debugger::Assert(scaler != nullptr, "");
  if (!scaler) return 1;
  Debugger::Assert(scaler->matchWidthOrHeight == 1, "");
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  if (h >= w) return scaler->referenceHeight > 0 ? h / scaler->referenceHeight : 1;
  return scaler->referenceWidth > 0 ? w / scaler->referenceWidth : 1;
}

}  // namespace scene
