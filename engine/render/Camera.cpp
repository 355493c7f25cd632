#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
void ScreenSize(float& w, float& h) {
  App* app = App::TryCurrent();
  w = app ? static_cast<float>(std::max(1, app->screenWidth())) : 720.0f;
  h = app ? static_cast<float>(std::max(1, app->screenHeight())) : 1280.0f;
}
}  // namespace

void Camera::Awake() {
  if (auto* reg = RenderRegistry::Of(App::TryCurrent())) reg->Add(this);
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  auto* reg = RenderRegistry::Of(App::TryCurrent());
  if (!reg) return out;
  for (Camera* c : reg->Cameras())
    if (c->isActiveAndEnabled() && !c->isDestroying()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main() {
  auto all = AllCameras();
  for (Camera* c : all)
    if (c->gameObject()->tag == "MainCamera") return c;
  return all.empty() ? nullptr : all.front();
}

Rect Camera::pixelRect() const {
  float w, h;
  ScreenSize(w, h);
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

bool Camera::SeesDepth(float z) const {
  const float ahead = z - transform().position().z;
  return ahead >= nearClip && ahead <= farClip;
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

float Camera::pixelsPerUnit() const {
  Rect p = pixelRect();
  return orthographicSize > 0 ? p.height / (2 * orthographicSize) : 1.0f;
}

Rect Camera::WorldRect() const {
  Vec3 c = transform().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPx) const {
  Rect p = pixelRect();
  Rect w = WorldRect();
  float u = p.width > 0 ? (screenPx.x - p.x) / p.width : 0;
  float v = p.height > 0 ? (screenPx.y - p.y) / p.height : 0;
  return {w.x + u * w.width, w.y + v * w.height, transform().position().z + screenPx.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Rect p = pixelRect();
  Rect w = WorldRect();
  float u = w.width > 0 ? (world.x - w.x) / w.width : 0;
  float v = w.height > 0 ? (world.y - w.y) / w.height : 0;
  return {p.x + u * p.width, p.y + v * p.height, world.z - transform().position().z};
}

}  // namespace engine
