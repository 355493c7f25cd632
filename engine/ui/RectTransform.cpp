#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"

namespace engine::ui {

namespace {
// Children with a rectangle, in order; a child without one ends the chain below it
// (its own children measure against nothing).
template <class Fn>
void ForEachChildRect(const Object* o, Fn&& fn) {
  for (Transform* child : o->transform().children())
    if (RectTransform* r = RectTransform::Of(child->gameObject())) fn(r);
}
}  // namespace

RectTransform* RectTransform::Of(const Object* o) { return o ? o->GetComponent<RectTransform>() : nullptr; }

RectTransform* RectTransform::Ensure(Object* o) {
  if (!o) return nullptr;
  if (auto* r = Of(o)) return r;
  return o->AddComponent<RectTransform>();
}

void RectTransform::Awake() {
  Vec3 local = transform().localPosition();
  written_ = local.xy();
  anchoredPosition_ = written_ - AnchorReference();
}

RectTransform* RectTransform::parentRect() const {
  Object* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? Of(p) : nullptr;
}

Vec2 RectTransform::parentSize() const {
  RectTransform* p = parentRect();
  return p ? p->size() : Vec2{};
}

Vec2 RectTransform::size() const {
  Vec2 ps = parentSize();
  return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() const {
  Vec2 local = transform().localPosition().xy();
  if (local == written_) return;
  anchoredPosition_ = local - AnchorReference();
  written_ = local;
}

void RectTransform::Apply() {
  Vec2 ref = AnchorReference();
  Vec3 local = transform().localPosition();
  Vec2 want = ref + anchoredPosition_;
  if (want.x != local.x || want.y != local.y) transform().SetLocalPosition({want.x, want.y, local.z});
  written_ = want;
}

void RectTransform::BeginChange() {
  Sync();
  ForEachChildRect(gameObject(), [](RectTransform* c) { c->BeginChange(); });
}

void RectTransform::EndChange() {
  Apply();
  ForEachChildRect(gameObject(), [](RectTransform* c) { c->EndChange(); });
}

void RectTransform::Refresh() {
  Sync();
  Apply();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Sync();
  anchoredPosition_ = v;
  Apply();  // children hang off the rectangle, which only moved: they move with it
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  BeginChange();
  anchorMin_ = min;
  anchorMax_ = max;
  EndChange();
}

void RectTransform::SetPivot(Vec2 v) {
  if (v == pivot_) return;
  BeginChange();
  pivot_ = v;
  EndChange();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  if (v == sizeDelta_) return;
  BeginChange();
  sizeDelta_ = v;
  EndChange();
}

Vec2 RectTransform::offsetMin() const {
  Vec2 ap = anchoredPosition();
  return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  Vec2 ap = anchoredPosition();
  return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  if (d == Vec2{}) return;
  BeginChange();
  sizeDelta_ -= d;
  anchoredPosition_ += Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
  EndChange();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  if (d == Vec2{}) return;
  BeginChange();
  sizeDelta_ += d;
  anchoredPosition_ += Vec2{d.x * pivot_.x, d.y * pivot_.y};
  EndChange();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  int a = static_cast<int>(axis);
  Vec2 d = sizeDelta_;
  At(d, a) = s - At(parentSize(), a) * (At(anchorMax_, a) - At(anchorMin_, a));
  SetSizeDelta(d);
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
  Rect r = rect();
  out[0] = {r.x, r.y, 0};
  out[1] = {r.x, r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  GetLocalCorners(out);
  Affine2D m = transform().LocalToWorld();
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(out[i]);
}

}  // namespace engine::ui
