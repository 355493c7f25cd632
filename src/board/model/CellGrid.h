#pragma once
// A two-dimensional array indexed [x, y], x the column. Reads and writes outside the grid
// are caller errors: they are logged and go to a scratch slot instead of memory they do
// not own, so a bad cell reads as empty and a write to one is lost.
#include <cstdint>
#include <string>
#include <vector>

#include "src/foundation/toolkit/Point.h"

namespace board {

void ReportCellOutOfRange(const char* what, int32_t x, int32_t y, int32_t width, int32_t height);

template <class T>
class CellGrid {
 public:
  CellGrid() = default;
  CellGrid(int32_t width, int32_t height, const T& fill = T{})
      : width_(width), height_(height), cells_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  // No grid yet (before the board's first Init).
  bool empty() const { return cells_.empty(); }
  bool Contains(int32_t x, int32_t y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  bool Contains(foundation::Point p) const { return Contains(p.x, p.y); }

  T& operator()(int32_t x, int32_t y) {
    if (!Contains(x, y)) return Scratch(x, y);
    return cells_[Index(x, y)];
  }
  const T& operator()(int32_t x, int32_t y) const {
    if (!Contains(x, y)) return Scratch(x, y);
    return cells_[Index(x, y)];
  }
  T& operator[](foundation::Point p) { return (*this)(p.x, p.y); }
  const T& operator[](foundation::Point p) const { return (*this)(p.x, p.y); }

  // Unchecked, for loops that stay inside the grid.
  T& At(int32_t x, int32_t y) { return cells_[Index(x, y)]; }
  const T& At(int32_t x, int32_t y) const { return cells_[Index(x, y)]; }
  // The cells column after column, cell (x, y) at x * height + y.
  const T* data() const { return cells_.data(); }

 private:
  size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(x) * static_cast<size_t>(height_) + y; }
  T& Scratch(int32_t x, int32_t y) const {
    ReportCellOutOfRange("CellGrid", x, y, width_, height_);
    scratch_ = T{};
    return scratch_;
  }

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<T> cells_;
  mutable T scratch_{};
};

}  // namespace board
