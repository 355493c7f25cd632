#include "src/scene/GUISceneFader.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "src/foundation/ext/TLTool.h"

namespace scene {

using engine::Color;
using engine::Vec3;

namespace {
constexpr float kOverlayFarAway = 1.0e6f;
constexpr float kOverlayCameraDepth = 1000;
}  // namespace

void GUISceneFader::Start() {
  backgroundStyle = SvcModule::Core::TLTool::CreateDummyTexture(32, 32, Color::black());
}

void GUISceneFader::FadeIn(float sec) { engine::StartRoutine(this, CoChangeFadeColor(0, sec)); }

void GUISceneFader::FadeOut(float sec, float alpha) { engine::StartRoutine(this, CoChangeFadeColor(alpha, sec)); }

engine::Routine GUISceneFader::CoChangeFadeColor(float alpha, float totalTime) {
  const Color from(0, 0, 0, fadeColor.a);
  const Color to(0, 0, 0, alpha);
  float elapsed = 0;
  while (elapsed < totalTime) {
    elapsed += static_cast<float>(engine::Time::deltaTime());
    float f = engine::Clamp01(elapsed / totalTime);
    fadeColor = f >= 1 ? to : Color::Lerp(from, to, f);
    co_await engine::NextFrame();
  }
}

std::optional<GUISceneFader::GuiLabel> GUISceneFader::OnGUI() const {
  if (fadeColor.a <= 0) return std::nullopt;
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  return GuiLabel{engine::Rect{-10, -10, w + 10, h + 10}, fadeColor, -1000};
}

void GUISceneFader::LateUpdate() { DrawOverlay(OnGUI()); }

void GUISceneFader::OnDestroy() {
  if (overlay_) engine::Object::Destroy(overlay_.get());
}

void GUISceneFader::EnsureOverlay() {
  if (overlay_ && overlayCamera_ && overlayQuad_) return;
  engine::Object* root = engine::Object::Create("GUISceneFader.cover");
  engine::Object::DontDestroyOnLoad(root);
  root->transform().SetPosition(Vec3(kOverlayFarAway, kOverlayFarAway, 0));
  engine::Object* camObject = engine::Object::Create("cam", root);
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->depth = kOverlayCameraDepth;
  cam->clearColor = false;
  engine::Object* quadObject = engine::Object::Create("quad", root);
  auto* quad = quadObject->AddComponent<engine::MeshRenderer>();
  quad->triangles = {0, 1, 2, 0, 2, 3};
  overlay_ = root;
  overlayCamera_ = cam;
  overlayQuad_ = quad;
}

void GUISceneFader::DrawOverlay(const std::optional<GuiLabel>& label) {
  if (!label) {
    if (overlay_ && overlay_->activeSelf()) overlay_->SetActive(false);
    return;
  }
  EnsureOverlay();
  if (!overlay_->activeSelf()) overlay_->SetActive(true);
  // One world unit per screen pixel; the label's top-left origin turned to bottom-left.
  float sh = static_cast<float>(engine::Screen::height());
  overlayCamera_->orthographicSize = sh / 2;
  overlayCamera_->transform().SetLocalPosition(
      Vec3(static_cast<float>(engine::Screen::width()) / 2, sh / 2, -10));
  const engine::Rect& r = label->rect;
  float x0 = r.x, x1 = r.x + r.width, y0 = sh - (r.y + r.height), y1 = sh - r.y;
  overlayQuad_->vertices = {Vec3(x0, y0, 0), Vec3(x0, y1, 0), Vec3(x1, y1, 0), Vec3(x1, y0, 0)};
  overlayQuad_->SetColor(label->color);
}

}  // namespace scene
