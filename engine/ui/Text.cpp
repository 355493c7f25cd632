#include "engine/ui/Text.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

void Text::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  shown_ = ParseTextLinks(text_, links_);
}

void Text::Shape(TextMesh& m, Vec2 shift) const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  int a = static_cast<int>(alignment);
  int col = a % 3, row = a / 3;
  m.text = shown_;
  m.font = font;
  m.size = fontSize;
  m.anchor = alignment;
  m.alignment = col == 0 ? TextAlignment::Left : col == 1 ? TextAlignment::Center : TextAlignment::Right;
  m.wrapWidth = wrap && r.width > 0 ? r.width : 0;
  m.lineSpacing = lineSpacing;
  m.offset = {r.x + r.width * 0.5f * static_cast<float>(col) + shift.x,
              r.yMax() - r.height * 0.5f * static_cast<float>(row) + shift.y};
}

bool Text::Measured::Matches(const TextMesh& m) const {
  return m.text == text && m.font == font && m.size == size && m.wrapWidth == wrap && m.lineSpacing == spacing &&
         m.sharedMaterial().get() == material;
}

Vec2 Text::MeasureBlock(const TextMesh& style, Measured& cache) const {
  if (!cache.Matches(style)) {
    cache = {style.text, style.font, style.size, style.wrapWidth, style.lineSpacing, style.sharedMaterial().get(),
             TextLayout::BlockSize(style)};
  }
  return cache.block;
}

float Text::preferredWidth() const {
  TextMesh style;
  Shape(style, {0, 0});
  style.SetSharedMaterial(material);
  style.wrapWidth = 0;
  return MeasureBlock(style, unwrapped_).x;
}

float Text::preferredHeight() const {
  TextMesh style;
  Shape(style, {0, 0});
  style.SetSharedMaterial(material);
  return MeasureBlock(style, wrapped_).y;
}

int Text::FindIntersectingLink(Vec2 screenPx, Camera* camera) const {
  if (links_.empty()) return -1;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPx, camera, local)) return -1;
  TextMesh style;
  Shape(style, {0, 0});
  style.SetSharedMaterial(material);
  for (size_t i = 0; i < links_.size(); ++i)
    for (const Rect& box : TextLayout::SpanRects(style, links_[i].begin, links_[i].end))
      if (local.x >= box.x && local.x <= box.xMax() && local.y >= box.y && local.y <= box.yMax())
        return static_cast<int>(i);
  return -1;
}

std::string Text::LinkAt(Vec2 screenPx, Camera* camera) const {
  int i = FindIntersectingLink(screenPx, camera);
  return i < 0 ? std::string() : links_[static_cast<size_t>(i)].id;
}

}  // namespace engine::ui
