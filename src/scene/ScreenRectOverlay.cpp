#include "src/scene/ScreenRectOverlay.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace scene {

using engine::Vec3;

ScreenRectOverlay::ScreenRectOverlay(std::string name, float farAway, float cameraDepth)
    : name_(std::move(name)), farAway_(farAway), cameraDepth_(cameraDepth) {}

// The objects die with the App; one still alive goes with its owner.
ScreenRectOverlay::~ScreenRectOverlay() {
  if (root_) engine::Object::Destroy(root_.get());
}

void ScreenRectOverlay::Ensure() {
  if (root_ && camera_ && quad_) return;
  engine::Object* root = engine::Object::Create(name_);
  engine::Object::DontDestroyOnLoad(root);
  root->transform().SetPosition(Vec3(farAway_, farAway_, 0));
  engine::Object* camObject = engine::Object::Create("cam", root);
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->depth = cameraDepth_;
  cam->clearColor = false;
  engine::Object* quadObject = engine::Object::Create("quad", root);
  auto* quad = quadObject->AddComponent<engine::MeshRenderer>();
  quad->triangles = {0, 1, 2, 0, 2, 3};
  root_ = root;
  camera_ = cam;
  quad_ = quad;
}

void ScreenRectOverlay::Draw(const engine::Rect& r, engine::Color color) {
  Ensure();
  if (!root_->activeSelf()) root_->SetActive(true);
  // One world unit per screen pixel; the rectangle's top-left origin turned to bottom-left.
  const float sh = static_cast<float>(engine::Screen::height());
  camera_->orthographicSize = sh / 2;
  camera_->transform().SetLocalPosition(Vec3(static_cast<float>(engine::Screen::width()) / 2, sh / 2, -10));
  const float x0 = r.x, x1 = r.x + r.width, y0 = sh - (r.y + r.height), y1 = sh - r.y;
  quad_->vertices = {Vec3(x0, y0, 0), Vec3(x0, y1, 0), Vec3(x1, y1, 0), Vec3(x1, y0, 0)};
  quad_->SetColor(color);
}

void ScreenRectOverlay::Hide() {
  if (root_ && root_->activeSelf()) root_->SetActive(false);
}

bool ScreenRectOverlay::visible() const { return root_ && root_->activeSelf(); }

}  // namespace scene
