#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/RendererBounds.h"
#include "engine/render/TextMesh.h"

namespace engine::ui {

namespace {
float BlockLeft(const TextMesh& style, float width) {
  int a = static_cast<int>(style.anchor);
  return style.offset.x - width * 0.5f * static_cast<float>(a % 3);
}

float BlockTop(const TextMesh& style, float height) {
  int a = static_cast<int>(style.anchor);
  return style.offset.y + height * 0.5f * static_cast<float>(a / 3);
}

float AlignShare(const TextMesh& style) {
  return style.alignment == TextAlignment::Left ? 0 : style.alignment == TextAlignment::Center ? 0.5f : 1;
}

// The style's measure of one line of `text`, unwrapped.
Vec2 MeasureLine(const TextMesh& style, const std::string& text) {
  TextMesh line;  // a measuring copy; never attached to an object
  line.text = text;
  line.font = style.font;
  line.size = style.size;
  line.SetSharedMaterial(style.sharedMaterial());
  return MeasureText(line);
}
}  // namespace

float TextLayout::LineWidth(const TextMesh& style, const std::u32string& line) {
  return line.empty() ? 0 : MeasureLine(style, utf8::Encode(line)).x;
}

float TextLayout::LineHeight(const TextMesh& style) { return MeasureLine(style, "M").y; }

std::vector<TextLine> TextLayout::Lines(const TextMesh& style) {
  return BreakTextLines(utf8::Decode(style.text), style.wrapWidth,
                        [&style](const std::u32string& s) { return LineWidth(style, s); });
}

Vec2 TextLayout::BlockSize(const TextMesh& style) {
  if (style.text.empty()) return {0, 0};
  return MeasureText(style);
}

std::vector<Rect> TextLayout::SpanRects(const TextMesh& style, size_t begin, size_t end) {
  std::vector<Rect> out;
  if (end <= begin) return out;
  auto lines = Lines(style);
  float widest = 0;
  for (auto& l : lines) widest = std::max(widest, LineWidth(style, l.text));
  float lineH = LineHeight(style);
  float n = static_cast<float>(std::max<size_t>(1, lines.size()));
  float height = lineH * (1 + (n - 1) * style.lineSpacing);
  float left = BlockLeft(style, widest), top = BlockTop(style, height);
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& l = lines[i];
    size_t lb = l.begin, le = l.begin + l.text.size();
    size_t a = std::max(begin, lb), b = std::min(end, le);
    if (a >= b) continue;
    float lineLeft = left + (widest - LineWidth(style, l.text)) * AlignShare(style);
    float x0 = LineWidth(style, l.text.substr(0, a - lb));
    float x1 = LineWidth(style, l.text.substr(0, b - lb));
    float lineTop = top - static_cast<float>(i) * lineH * style.lineSpacing;
    out.push_back({lineLeft + x0, lineTop - lineH, x1 - x0, lineH});
  }
  return out;
}

}  // namespace engine::ui
