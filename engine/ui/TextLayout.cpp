#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/TextMesh.h"

namespace engine::ui {

namespace {
bool Wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60);
}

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
}  // namespace

float TextLayout::LineWidth(const TextMesh& style, const std::u32string& line) {
  float w = 0;
  for (char32_t c : line) w += style.size * (Wide(c) ? 1.0f : 0.55f);
  return w;
}

float TextLayout::LineHeight(const TextMesh& style) { return style.size; }

std::vector<TextLine> TextLayout::Lines(const TextMesh& style) {
  return BreakTextLines(utf8::Decode(style.text), style.wrapWidth,
                        [&style](const std::u32string& s) { return LineWidth(style, s); });
}

Vec2 TextLayout::BlockSize(const TextMesh& style) {
  auto lines = Lines(style);
  float widest = 0;
  for (auto& l : lines) widest = std::max(widest, LineWidth(style, l.text));
  float n = static_cast<float>(std::max<size_t>(1, lines.size()));
  return {widest, LineHeight(style) * (1 + (n - 1) * style.lineSpacing)};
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
