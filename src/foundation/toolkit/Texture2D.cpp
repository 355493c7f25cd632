/*
 * Converts between float colours and 8-bit channels and reads or replaces a picture's pixels.
 * Reinitialize sets the row-major store to width times height entries. The bulk setters keep that
 * length by refusing any other count.
 */
#include "src/foundation/toolkit/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace foundation {

Color32 Color32::FromColor(engine::Color c) {
  // Clamping first keeps the rounded value within 0 to 255, so the cast can't wrap; 0.5 gives
  // 127.5, which lround takes up to 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Texture2D::Texture2D(int width, int height, bool mipmap) { Reinitialize(width, height, mipmap); }

void Texture2D::Reinitialize(int width, int height, bool mipmap) {
  // A negative side becomes 0, so the product below can't turn into a huge unsigned count.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  mipmap_ = mipmap;
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32{});
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  if (pixels.size() != pixels_.size()) return false;
  pixels_ = pixels;
  return true;
}

std::vector<engine::Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  std::vector<engine::Color> out;
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) return out;
  out.reserve(static_cast<size_t>(w) * h);
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) out.push_back(GetPixel32(col, row).ToColor());
  return out;
}

bool Texture2D::SetPixels(const std::vector<engine::Color>& pixels) {
  if (pixels.size() != pixels_.size()) return false;
  std::transform(pixels.begin(), pixels.end(), pixels_.begin(), Color32::FromColor);
  return true;
}

}  // namespace foundation
