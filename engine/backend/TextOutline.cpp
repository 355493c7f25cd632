#include "engine/backend/TextOutline.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

Image OutlineMask(const Image& text, int radius) {
  Image out;
  if (text.empty() || radius <= 0) return out;
  out.width = text.width + 2 * radius;
  out.height = text.height + 2 * radius;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  std::vector<std::pair<int, int>> disc;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius + radius) disc.push_back({dx, dy});
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // This pixel of the outline over the text's pixel (x - radius, y - radius).
      uint32_t best = 0;
      for (auto [dx, dy] : disc) {
        const int sx = x - radius + dx, sy = y - radius + dy;
        if (sx < 0 || sy < 0 || sx >= text.width || sy >= text.height) continue;
        best = std::max(best, text.At(sx, sy) >> 24);
        if (best == 255) break;
      }
      out.pixels[static_cast<size_t>(y) * out.width + x] = (best << 24) | 0x00FFFFFFu;
    }
  }
  return out;
}

}  // namespace engine
