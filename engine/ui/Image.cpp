#include "engine/ui/Image.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPass.h"

namespace engine::ui {

namespace {
const SpriteDef* FindSprite(const std::string& collection, const std::string& sprite) {
  if (sprite.empty() || !App::TryCurrent()) return nullptr;
  return SpriteLibrary::Current().Find(collection, sprite).sprite;
}
}  // namespace

Vec2 Image::nativeSize() const {
  const SpriteDef* def = FindSprite(collection, sprite);
  if (!def) return {};
  float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
  return {def->width / k, def->height / k};
}

void Image::SetNativeSize() {
  Vec2 n = nativeSize();
  RectTransform* rt = rectTransform();
  if (!rt || !(n.x > 0 && n.y > 0)) return;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(n);
}

void Image::Shape(SpriteRenderer& r, Vec2 offset) const {
  RectTransform* rt = rectTransform();
  Rect box = rt ? rt->rect() : Rect{};
  box.x += offset.x;
  box.y += offset.y;
  const SpriteDef* def = FindSprite(collection, sprite);
  if (def) {
    r.collection = collection;
    r.spriteName = sprite;
  } else {
    UIPass::EnsureBuiltInSprites();
    r.collection = UIPass::kBuiltInCollection;
    r.spriteName = UIPass::kWhiteSprite;
  }
  bool hasBorder = def && (def->border[0] > 0 || def->border[1] > 0 || def->border[2] > 0 || def->border[3] > 0);
  r.drawMode = !def                                  ? SpriteRenderer::DrawMode::Simple
               : type == Type::Sliced && hasBorder ? SpriteRenderer::DrawMode::Sliced
               : type == Type::Tiled               ? SpriteRenderer::DrawMode::Tiled
                                                   : SpriteRenderer::DrawMode::Simple;
  r.pixelsPerUnit = def ? (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1) : 0;
  if (def && preserveAspect && (type == Type::Simple || type == Type::Filled) && box.width > 0 && box.height > 0) {
    float spriteRatio = static_cast<float>(def->width) / static_cast<float>(def->height);
    float boxRatio = box.width / box.height;
    Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
    if (spriteRatio > boxRatio) {
      float h = box.width / spriteRatio;
      box.y += (box.height - h) * pivot.y;
      box.height = h;
    } else {
      float w = box.height * spriteRatio;
      box.x += (box.width - w) * pivot.x;
      box.width = w;
    }
  }
  r.clipRect = {0, 0, 1, 1};
  if (!(box.width > 0 && box.height > 0)) {
    // A size of zero would mean "the sprite's own size" to the renderer: draw nothing.
    r.size = {1, 1};
    r.clipRect = {0, 0, 0, 0};
    return;
  }
  r.size = {box.width, box.height};
  r.anchor = {-box.x / box.width, -box.y / box.height};
  if (def && type == Type::Filled) {
    float f = Clamp01(fillAmount);
    bool fromEnd = fillOrigin == 1;
    r.clipRect = fillMethod == FillMethod::Horizontal ? Rect{fromEnd ? 1 - f : 0, 0, f, 1}
                                                      : Rect{0, fromEnd ? 1 - f : 0, 1, f};
  }
}

}  // namespace engine::ui
