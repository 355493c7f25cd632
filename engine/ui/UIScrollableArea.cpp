#include "engine/ui/UIScrollableArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputService.h"
#include "engine/input/Physics.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/IAutoScrollBar.h"
#include "engine/ui/UIScrollbar.h"

namespace engine::ui {

namespace {
constexpr float kPullResistance = 0.5f;   // share of the finger's way the content follows past an end
constexpr float kSpringSeconds = 0.1f;    // how fast pulled content springs back
constexpr float kDeceleration = 0.135f;   // of the glide, per second
constexpr float kRestSpeed = 0.05f;       // world units per second below which the glide stops

UIScrollableArea::ScrollBarFactory& Factory() {
  static UIScrollableArea::ScrollBarFactory factory;
  return factory;
}

bool IsUnder(const Object* o, const Object* root) {
  for (const Object* p = o; p; p = p->parent())
    if (p == root) return true;
  return false;
}
}  // namespace

void UIScrollableArea::SetAutoScrollBarFactory(ScrollBarFactory factory) { Factory() = std::move(factory); }

float UIScrollableArea::range() const { return std::max(0.0f, contentLength_ - visibleAreaLength_); }

void UIScrollableArea::Start() {
  started_ = true;
  if (autoScrollBar_) MakeAutoScrollBar();
  SetRaw(raw_, false);
}

void UIScrollableArea::OnEnable() {
  UIItem* item = backgroundUIItem.get();
  if (!item) return;
  boundItem_ = item;
  downId_ = item->OnDown.Add([this] { OnBackgroundDown(); });
  releaseId_ = item->OnRelease.Add([this] { OnBackgroundRelease(); });
}

void UIScrollableArea::OnDisable() {
  if (UIItem* item = boundItem_.get()) {
    item->OnDown.Remove(downId_);
    item->OnRelease.Remove(releaseId_);
  }
  boundItem_ = nullptr;
  pressed_ = false;
  velocity_ = springSpeed_ = 0;
  if (swiping_) EndSwipe();
}

void UIScrollableArea::SetValue(float v) {
  v = Clamp01(v);
  velocity_ = springSpeed_ = 0;
  if (swiping_ && !pressed_) EndSwipe();
  SetRaw(v, true);
}

void UIScrollableArea::SetVisibleAreaLength(float length) {
  if (length == visibleAreaLength_) return;
  visibleAreaLength_ = length;
  LengthsChanged();
}

void UIScrollableArea::SetContentLength(float length) {
  if (length == contentLength_) return;
  contentLength_ = length;
  LengthsChanged();
}

void UIScrollableArea::SetAutoScrollBar(bool on) {
  autoScrollBar_ = on;
  if (on && started_) MakeAutoScrollBar();
}

void UIScrollableArea::MakeAutoScrollBar() {
  for (Transform* child : transform().children())
    if (child->gameObject()->name() == "AutoScrollBar") return;  // made already
  if (!Factory()) {
    Console::LogWarning("UIScrollableArea " + name() + ": no automatic scroll bar is installed; none is made");
    return;
  }
  Object* bar = Object::Create("AutoScrollBar", gameObject());
  UIScrollbar* made = Factory()(bar);
  if (!made) {
    Object::DestroyImmediate(bar);
    return;
  }
  scrollBar = made;
  if (auto* a = dynamic_cast<IAutoScrollBar*>(made)) a->InitScrollBar(visibleAreaLength_, contentLength_);
  made->SetRawScrollPercent(raw_);
}

void UIScrollableArea::LengthsChanged() {
  SetRaw(raw_, false);
  if (auto* a = dynamic_cast<IAutoScrollBar*>(scrollBar.get()); a && autoScrollBar_)
    a->UpdateScrollBar(visibleAreaLength_, contentLength_);
}

void UIScrollableArea::PlaceContent() {
  Object* content = contentContainer.get();
  if (!content) return;
  Vec3 p = content->transform().localPosition();
  if (scrollAxes == Axes::XAxis)
    p.x = -raw_ * range();
  else
    p.y = raw_ * range();
  content->transform().SetLocalPosition(p);
}

void UIScrollableArea::SetRaw(float raw, bool announce) {
  float before = value_;
  raw_ = raw;
  value_ = Clamp01(raw);
  PlaceContent();
  if (UIScrollbar* bar = scrollBar.get()) bar->SetRawScrollPercent(raw_);
  if (announce && value_ != before) OnScroll.Invoke(this);
}

Camera* UIScrollableArea::SwipeCamera() const {
  if (Camera* c = viewCamera.get()) return c;
  if (Camera* c = pressCamera_.get()) return c;
  // The camera the press came through: the topmost whose ray at the pointer meets the
  // area (its background item or anything under it), else the topmost that shows it.
  Vec2 p = App::Current().Service<InputService>().pointerPosition();
  auto cams = Camera::AllCameras();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    Camera* cam = *it;
    if (!cam->pixelRect().Contains(p)) continue;
    for (const RaycastHit& hit : Physics::RaycastAll(*cam, p, cam->cullingMask))
      if (hit.collider && IsUnder(hit.collider->gameObject(), gameObject())) return cam;
  }
  Vec3 at = transform().position();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    if ((*it)->Sees(gameObject()->layer) && (*it)->WorldRect().Contains(at.xy())) return *it;
  return nullptr;
}

bool UIScrollableArea::PointerAlongAxis(float& along) const {
  Camera* cam = SwipeCamera();
  if (!cam) return false;
  Vec2 p = App::Current().Service<InputService>().pointerPosition();
  Vec3 local = transform().InverseTransformPoint(cam->ScreenToWorldPoint({p.x, p.y, 0}));
  along = scrollAxes == Axes::XAxis ? local.x : local.y;
  return true;
}

void UIScrollableArea::OnBackgroundDown() {
  pressFromChild_ = false;
  BeginPress();
}

void UIScrollableArea::OnBackgroundRelease() { EndPress(); }

void UIScrollableArea::BeginPress() {
  if (!allowSwipeScrolling || !(contentLength_ > visibleAreaLength_) || pressed_) return;
  float along;
  if (!PointerAlongAxis(along)) return;
  pressed_ = true;
  pressCamera_ = SwipeCamera();
  pressAlong_ = along;
  pressRaw_ = lastRaw_ = raw_;
  pressScreen_ = App::Current().Service<InputService>().pointerPosition();
  velocity_ = springSpeed_ = 0;
}

void UIScrollableArea::EndPress() {
  pressed_ = false;
  pressCamera_ = nullptr;
}

void UIScrollableArea::EndSwipe() {
  swiping_ = false;
  if (auto* a = dynamic_cast<IAutoScrollBar*>(scrollBar.get()); a && autoScrollBar_) a->AnimateHide();
}

void UIScrollableArea::Update() {
  auto& in = App::Current().Service<InputService>();
  float dt = static_cast<float>(Time::unscaledDeltaTime());
  if (!pressed_ && in.pointerPressedThisFrame() && contentContainer) {
    UIItem* item = App::Current().Service<UIManager>().pressedItem();
    if (item && item != backgroundUIItem.get() && IsUnder(item->gameObject(), contentContainer.get())) {
      pressFromChild_ = true;
      BeginPress();
    }
  }
  if (pressed_ && !in.pointerHeld()) EndPress();
  if (pressed_) {
    float along;
    if (!PointerAlongAxis(along)) return;
    if (!swiping_) {
      Vec2 moved = in.pointerPosition() - pressScreen_;
      if (Vec2::Dot(moved, moved) < kSwipeThresholdPx * kSwipeThresholdPx) return;
      swiping_ = true;
      if (pressFromChild_) App::Current().Service<UIManager>().CancelPress();
      if (auto* a = dynamic_cast<IAutoScrollBar*>(scrollBar.get()); a && autoScrollBar_) a->AnimateShow();
    }
    float r = range();
    float moved = r > 0 ? (along - pressAlong_) / r : 0;
    float raw = scrollAxes == Axes::XAxis ? pressRaw_ - moved : pressRaw_ + moved;
    float inside = Clamp01(raw);
    raw = inside + (raw - inside) * kPullResistance;
    if (dt > 0) velocity_ = Lerp(velocity_, (raw - lastRaw_) / dt, std::min(1.0f, dt * 10));
    lastRaw_ = raw;
    SetRaw(raw, true);
    return;
  }
  if (!swiping_ || !(dt > 0)) return;
  float raw = raw_;
  float inside = Clamp01(raw);
  if (raw != inside) {
    velocity_ = 0;
    raw = SmoothDamp(raw, inside, springSpeed_, kSpringSeconds, dt);
    if (std::fabs(raw - inside) * std::max(range(), 1.0f) < 1e-4f) raw = inside;
  } else {
    velocity_ *= std::pow(kDeceleration, dt);
    raw += velocity_ * dt;
  }
  SetRaw(raw, true);
  if (raw_ == Clamp01(raw_) && std::fabs(velocity_) * range() < kRestSpeed) {
    velocity_ = springSpeed_ = 0;
    EndSwipe();
  }
}

}  // namespace engine::ui
