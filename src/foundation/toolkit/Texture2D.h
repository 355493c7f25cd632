#pragma once
// A CPU-side RGBA32 picture: what the texture helpers work on. Pixel (0, 0) is the
// bottom-left corner and rows count upward. Writes change the memory copy only; Apply
// marks them uploaded for drawing.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace foundation {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
  static Color32 FromColor(engine::Color c);
  engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture2D {
 public:
  Texture2D() = default;
  Texture2D(int width, int height, bool mipmap = false);

  int width() const { return width_; }
  int height() const { return height_; }
  bool mipmap() const { return mipmap_; }
  // How often the picture was uploaded; tests see whether a helper applied its writes.
  int applyCount() const { return applyCount_; }

  // Row by row from the bottom, each row left to right.
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // Sizes that do not match the picture are refused (false, nothing changed).
  bool SetPixels32(const std::vector<Color32>& pixels);
  // The block at (x, y) of w x h as float colours; a block outside the picture is
  // refused (empty result / false).
  std::vector<engine::Color> GetPixels(int x, int y, int w, int h) const;
  bool SetPixels(const std::vector<engine::Color>& pixels);
  Color32 GetPixel32(int x, int y) const { return pixels_.at(static_cast<size_t>(y) * width_ + x); }
  void SetPixel32(int x, int y, Color32 c) { pixels_.at(static_cast<size_t>(y) * width_ + x) = c; }
  // New size, content cleared to transparent black.
  void Reinitialize(int width, int height, bool mipmap = false);
  void Apply() { ++applyCount_; }

 private:
  int width_ = 0;
  int height_ = 0;
  bool mipmap_ = false;
  int applyCount_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace foundation
