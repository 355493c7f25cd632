#pragma once
// A cell grid of bytes indexed by column x first and row y second; reads outside give 0.
#include <cstdint>
#include <vector>

namespace TLCommon {

class ByteGrid {
 public:
  ByteGrid() = default;
  ByteGrid(int width, int height, uint8_t fill = 0)
      : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
        cells_(static_cast<size_t>(width_) * height_, fill) {}

  int width() const { return width_; }    // xmax
  int height() const { return height_; }  // ymax
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  uint8_t Get(int x, int y) const { return Inside(x, y) ? cells_[Index(x, y)] : 0; }
  // Writes outside the grid are ignored.
  void Set(int x, int y, uint8_t v) {
    if (Inside(x, y)) cells_[Index(x, y)] = v;
  }
  bool operator==(const ByteGrid&) const = default;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(x) * height_ + y; }
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> cells_;
};

}  // namespace TLCommon
