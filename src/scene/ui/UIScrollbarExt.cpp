#include "src/scene/ui/UIScrollbarExt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIScrollableArea.h"
#include "src/scene/ObjectExtension.h"
#include "src/scene/TLTool.h"

namespace scene {

using engine::Object;
using engine::Vec3;

namespace {
constexpr float kBarMillimetres = 0.5f;

// A cube seen down the view axis: a unit square around the object's origin.
Object* MakeCube(const char* name, Object* parent, const std::shared_ptr<engine::Material>& look) {
  Object* o = Object::Create(name, parent);
  auto* mesh = o->AddComponent<engine::MeshRenderer>();
  mesh->SetSharedMaterial(look);
  mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return o;
}
}  // namespace

void UIScrollbarExt::Install() {
  engine::ui::UIScrollableArea::SetAutoScrollBarFactory(
      [](Object* bar) -> engine::ui::UIScrollbar* { return bar->AddComponent<UIScrollbarExt>(); });
}

void UIScrollbarExt::Awake() {
  mat = engine::Material::Load(kMaterialName);
  if (!mat) {  // logged: the bar still works with a plain look of its own
    mat = std::make_shared<engine::Material>();
    mat->name = kMaterialName;
  }
  SetColor({0, 0, 0, 0});
}

engine::Camera* UIScrollbarExt::BarCamera() const {
  if (engine::Camera* cam = SvcModule::Core::ObjectExtension::FindCameraForObject(gameObject())) return cam;
  return engine::Camera::main();
}

float UIScrollbarExt::SCROLLBAR_WIDTH() {
  if (_SCROLLBAR_WIDTH == 0) {
    // A failed conversion (no camera yet) is not kept: the next read tries again.
    float w = TLTool::ConvertMillimeterToWorldLength(BarCamera(), kBarMillimetres);
    if (w > 0) _SCROLLBAR_WIDTH = w;
  }
  return _SCROLLBAR_WIDTH;
}

void UIScrollbarExt::SetColor(engine::Color c) {
  matColor = c;
  if (mat) mat->color = c;
}

float UIScrollbarExt::HalfHeight(const Object* cube) {
  return cube ? std::fabs(cube->transform().lossyScale().y) * 0.5f : 0;
}

void UIScrollbarExt::SetBarData(float visible, float content) {
  barLength = visible;
  thumbLength = content == 0 ? 0 : visible / content * visible;
  engine::Camera* cam = BarCamera();
  if (!cam) {
    engine::Console::LogError("UIScrollbarExt: no camera was found for " + name());
    return;
  }
  engine::Rect view = cam->WorldRect();
  Vec3 corner{view.x + view.width - 2 * SCROLLBAR_WIDTH(), view.y, cam->transform().position().z};
  transform().SetPosition(corner);
  rightOffsetX = transform().localPosition().x;
  transform().SetLocalPosition({rightOffsetX, 0, 0});
  thumbImgLength = std::max(visible * 0.1f, thumbLength) * 0.95f;
}

void UIScrollbarExt::CreateThumb() {
  if (transform().childCount() > 0) return;
  Object* thumbObject = Object::Create("Thumb", gameObject());
  thumb = thumbObject;
  Object* pivotObject = Object::Create("Pivot", thumbObject);
  pivot = pivotObject;
  SetColor({0, 0, 0, 0});
  center = MakeCube("Center", pivotObject, mat);
  top = MakeCube("Top", pivotObject, mat);
  bot = MakeCube("Bot", pivotObject, mat);
  UpdateScrollBarAppearance();
}

void UIScrollbarExt::PlaceCaps(float halfLength) {
  if (Object* t = top.get()) t->transform().SetLocalPosition({0, halfLength, 0});
  if (Object* b = bot.get()) b->transform().SetLocalPosition({0, -halfLength, 0});
}

void UIScrollbarExt::UpdateScrollBarAppearance() {
  Object* c = center.get();
  if (!c || !pivot) return;
  float w = SCROLLBAR_WIDTH();
  c->transform().SetLocalScale({w, thumbImgLength, 1});
  c->transform().SetLocalPosition({0, 0, 0});
  for (auto* cap : {top.get(), bot.get()})
    if (cap) cap->transform().SetLocalScale({w, w, w});
  float e = HalfHeight(c);
  PlaceCaps(e);
  pivotPosY = -(e + 0.05f * thumbImgLength / 2);
  pivot->transform().SetLocalPosition({0, pivotPosY, 0});
}

void UIScrollbarExt::ResizeThumb(float flow) {
  Object* c = center.get();
  if (!c || !pivot) return;
  float s = flow < 0 ? 1.0f : -1.0f;
  float ratio = barLength != 0 ? thumbLength / barLength : 0;
  float length = ratio > 0 ? thumbImgLength + s * flow / ratio : 0;
  length = std::clamp(length, 0.0f, thumbImgLength);  // a long pull leaves no thumb, not an inverted one
  c->transform().SetLocalScale({SCROLLBAR_WIDTH(), length, 1});
  c->transform().SetLocalPosition({0, 0, 0});
  PlaceCaps(HalfHeight(c));
  pivot->transform().SetLocalPosition({0, pivotPosY + s * (thumbImgLength - length) * 0.5f, 0});
}

void UIScrollbarExt::Update() {
  float f = rawScrollPercent();
  if (f < -0.0001f) {
    ResizeThumb(f);
    _pulled = true;
  } else if (f > 1.0001f) {
    ResizeThumb(f - 1);
    _pulled = true;
  } else if (_pulled) {
    // Back inside the ends (maybe in one jump): the thumb gets its whole length again.
    ResizeThumb(0);
    _pulled = false;
  }
}

void UIScrollbarExt::UpdateThumbsPosition() {
  Object* c = center.get();
  if (!c) return;
  c->transform().SetLocalPosition({0, 0, 0});
  Vec3 mid = c->transform().position();
  float e = HalfHeight(c);
  if (Object* t = top.get()) t->transform().SetPosition({mid.x, mid.y + e, 0});
  if (Object* b = bot.get()) b->transform().SetPosition({mid.x, mid.y - e, 0});
}

void UIScrollbarExt::InitScrollBar(float visibleAreaLength, float contentLength) {
  SetBarData(visibleAreaLength, contentLength);
  CreateThumb();
}

void UIScrollbarExt::UpdateScrollBar(float visibleAreaLength, float contentLength) {
  SetBarData(visibleAreaLength, contentLength);
  UpdateScrollBarAppearance();
}

void UIScrollbarExt::AnimateShow() {
  engine::tween::KillById(name());
  engine::tween::DOColor(this, {0, 0, 0, 0.5f}, 0.2).SetEase(engine::tween::Ease::Linear).SetId(name());
}

void UIScrollbarExt::AnimateHide() {
  engine::tween::KillById(name());
  engine::tween::DOColor(this, {0, 0, 0, 0}, 0.3)
      .SetDelay(0.35)
      .SetEase(engine::tween::Ease::Linear)
      .SetId(name());
}

}  // namespace scene
