#include "src/scene/kit/JewelBannerAnchor.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/AdGate.h"
#include "src/scene/TLTool.h"

namespace scene {

namespace {
engine::Camera* MainCamera() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) SvcPlatform::Diagnostics::Debugger::LogError("JewelBannerAnchor : no main camera; the anchors stay at 0");
  return cam;
}
}  // namespace

engine::Camera* JewelBannerAnchor::Measuring() const {
  if (engine::Camera* cam = camera_.get()) return cam;
  return MainCamera();
}

float JewelBannerAnchor::PixelsToWorld(float pixels) const {
  const engine::Camera* cam = Measuring();
  const int screenHeight = engine::Screen::height();
  if (!cam || screenHeight <= 0) return 0;
  return pixels * (2 * cam->orthographicSize) / static_cast<float>(screenHeight);
}

void JewelBannerAnchor::Init() { Init(nullptr); }

void JewelBannerAnchor::Init(engine::Camera* camera) {
  camera_ = engine::Ref<engine::Camera>(camera);
  engine::Camera* cam = Measuring();
  if (!cam) return;
  const engine::Rect view = cam->WorldRect();
  totalpoint = {view.width, view.height};
  bottomPositionY = GetBannerPositionY();
  topPositionY = GetTopPositionY();
}

float JewelBannerAnchor::GetBannerPositionY() {
  if (AdGate::PlayerIsRich() || AdGate::PlayerItemCount("adfree") > 0) return -std::fabs(totalpoint.y) / 2;
  engine::Camera* cam = Measuring();
  if (!cam) return 0;
  return AboveBanner(cam, &bannerHeightToWorldPointY);
}

float JewelBannerAnchor::AboveBanner(engine::Camera* cam, float* bannerTop) {
  if (!cam) return 0;
  // The camera is centred on its position, so its view starts half a height below it.
  const float base = cam->transform().position().y - cam->WorldRect().height / 2;
  if (AdGate::PlayerIsRich() || AdGate::PlayerItemCount("adfree") > 0) return base;
  const float margin = TLTool::ConvertMillimeterToWorldLength(cam, 0);
  const float banner = TLTool::ConvertPixelToWorldLength(cam, static_cast<float>(AdGate::BannerHeight()));
  const float top = margin + banner + base;
  if (bannerTop) *bannerTop = top;
  const int screenHeight = engine::Screen::height();
  const float inset = screenHeight > 0 ? engine::Screen::safeArea().y * (2 * cam->orthographicSize) / static_cast<float>(screenHeight) : 0;
  return top + inset;
}

float JewelBannerAnchor::GetTopPositionY() const {
  const engine::Rect safe = engine::Screen::safeArea();
  const float topInset = static_cast<float>(engine::Screen::height()) - (safe.height + safe.y);
  return std::fabs(totalpoint.y) / 2 - PixelsToWorld(topInset);
}

void JewelBannerAnchor::SetTopPosition(engine::Object* top) const {
  if (!top) return;
  engine::Vec3 p = top->transform().localPosition();
  top->transform().SetLocalPosition({p.x, topPositionY, p.z});
}

void JewelBannerAnchor::SetBottomPosition(engine::Object* bottom) const {
  if (!bottom) return;
  engine::Vec3 p = bottom->transform().localPosition();
  bottom->transform().SetLocalPosition({p.x, bottomPositionY, p.z});
}

engine::Vec2 JewelBannerAnchor::GetScreenSize() {
  const engine::Camera* cam = Measuring();
  if (!cam) return {};
  const engine::Rect view = cam->WorldRect();
  return {view.width, view.y + view.height - GetBannerPositionY()};
}

float JewelBannerAnchor::GetWidgetInterval(const engine::Object* topMask, const engine::Object* bottomMask,
                                           float originalwidgetInterval) {
  if (!topMask || !bottomMask || !(originalwidgetInterval > 0)) return originalwidgetInterval;
  const float d = std::fabs(topMask->transform().localPosition().y - 2) +
                  std::fabs(bottomMask->transform().localPosition().y);
  return d / (std::floor(d / originalwidgetInterval) + 1);
}

}  // namespace scene
