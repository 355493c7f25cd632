#include "engine/backend/TurnedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// The columns x of [0, count) where lo <= start + x * step < hi.
void Span(double start, double step, double lo, double hi, int count, int& from, int& to) {
  if (std::fabs(step) < 1e-12) {
    from = start >= lo && start < hi ? 0 : count;
    to = count;
    return;
  }
  double a = (lo - start) / step, b = (hi - start) / step;
  if (a > b) std::swap(a, b);
  // Strictly inside on both sides, so that rounding never reads a texel past an edge.
  from = static_cast<int>(std::clamp(std::ceil(a), 0.0, static_cast<double>(count)));
  to = static_cast<int>(std::clamp(std::ceil(b), 0.0, static_cast<double>(count)));
}

// The covered columns of one row, relative to the box, and the picture point of its first
// pixel's centre.
std::pair<int, int> RowSpan(const Affine2D& toPicture, int width, int height, const PixelBox& box, int row, double& u0,
                            double& v0) {
  const double sx = box.x + 0.5, sy = box.y + row + 0.5;
  u0 = toPicture.a * sx + toPicture.c * sy + toPicture.tx;
  v0 = toPicture.b * sx + toPicture.d * sy + toPicture.ty;
  int ua, ub, va, vb;
  Span(u0, toPicture.a, 0, width, box.width, ua, ub);
  Span(v0, toPicture.b, 0, height, box.width, va, vb);
  return {std::max(ua, va), std::min(ub, vb)};
}

uint32_t Tinted(uint32_t p, const uint8_t t[4]) {
  const uint32_t a = (p >> 24) * t[3] / 255, r = ((p >> 16) & 255) * t[0] / 255;
  const uint32_t g = ((p >> 8) & 255) * t[1] / 255, b = (p & 255) * t[2] / 255;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

void DrawTurnedPicture(const PixelsView& picture, const Affine2D& toScreen, const PixelBox& box, const uint8_t tint[4],
                       std::vector<uint32_t>& out) {
  out.assign(static_cast<size_t>(std::max(0, box.width)) * std::max(0, box.height), 0u);
  if (!picture.pixels || picture.width <= 0 || picture.height <= 0 || box.width <= 0 || box.height <= 0) return;
  const Affine2D toPicture = toScreen.Inverse();
  const bool white = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
  const double du = toPicture.a, dv = toPicture.b;
  constexpr double kOne = 65536.0;
  const int32_t stepU = static_cast<int32_t>(std::lround(du * kOne)), stepV = static_cast<int32_t>(std::lround(dv * kOne));
  for (int row = 0; row < box.height; ++row) {
    double u0, v0;
    const auto [from, to] = RowSpan(toPicture, picture.width, picture.height, box, row, u0, v0);
    if (from >= to) continue;
    int32_t u = static_cast<int32_t>(std::lround((u0 + from * du) * kOne));
    int32_t v = static_cast<int32_t>(std::lround((v0 + from * dv) * kOne));
    uint32_t* line = &out[static_cast<size_t>(row) * box.width];
    for (int x = from; x < to; ++x, u += stepU, v += stepV) {
      const int tx = std::clamp(u >> 16, 0, picture.width - 1), ty = std::clamp(v >> 16, 0, picture.height - 1);
      const uint32_t p = picture.pixels[static_cast<size_t>(ty) * picture.pitch + tx];
      line[x] = white ? p : Tinted(p, tint);
    }
  }
}

std::vector<std::pair<int, int>> TurnedRows(int pictureWidth, int pictureHeight, const Affine2D& toScreen,
                                            const PixelBox& box) {
  std::vector<std::pair<int, int>> rows(static_cast<size_t>(std::max(0, box.height)), {0, 0});
  if (pictureWidth <= 0 || pictureHeight <= 0 || box.width <= 0) return rows;
  const Affine2D toPicture = toScreen.Inverse();
  for (int row = 0; row < box.height; ++row) {
    double u0, v0;
    const auto [from, to] = RowSpan(toPicture, pictureWidth, pictureHeight, box, row, u0, v0);
    rows[static_cast<size_t>(row)] = {box.x + from, box.x + to};
  }
  return rows;
}

}  // namespace engine
