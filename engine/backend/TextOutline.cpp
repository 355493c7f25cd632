#include "engine/backend/TextOutline.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// Rows are worked on in blocks of this many bytes, every buffer padded to a whole block,
// so the compiler turns each block's loop into a few vector instructions.
constexpr int kBlock = 32;

int RoundUp(int n) { return (n + kBlock - 1) / kBlock * kBlock; }

// dst[i] = max(dst[i], a[i], b[i]) for the blocks covering [0, n).
void MaxOf3(uint8_t* __restrict dst, const uint8_t* __restrict a, const uint8_t* __restrict b, int n) {
  for (int i = 0; i < n; i += kBlock)
    for (int j = 0; j < kBlock; ++j) dst[i + j] = std::max(dst[i + j], std::max(a[i + j], b[i + j]));
}

// dst[i] = max(dst[i], a[i]) for the blocks covering [0, n).
void MaxOf2(uint8_t* __restrict dst, const uint8_t* __restrict a, int n) {
  for (int i = 0; i < n; i += kBlock)
    for (int j = 0; j < kBlock; ++j) dst[i + j] = std::max(dst[i + j], a[i + j]);
}

}  // namespace

// An outline pixel is the most opaque text pixel within the disc dx² + dy² <= r² + r
// around it. The disc is a stack of rows, the one at height d spanning ±half[d]; so each
// text row is first grown sideways by every half-width in turn (each from the one before,
// one pixel wider on each side), and each grown copy is laid onto the outline rows at the
// heights whose half-width it is. Every step is an exact maximum, so the pixels are the
// ones the disc itself gives, at a cost of about 3r row passes per text row instead of
// r² per pixel.
Image OutlineMask(const Image& text, int radius) {
  Image out;
  if (text.empty() || radius <= 0) return out;
  const int r = radius;
  const int w = text.width, h = text.height;
  out.width = w + 2 * r;
  out.height = h + 2 * r;

  std::vector<int> half(static_cast<size_t>(r) + 1);
  for (int d = 0; d <= r; ++d) {
    int x = r;
    while (x * x + d * d > r * r + r) --x;
    half[static_cast<size_t>(d)] = x;
  }

  // The text row in `padded` sits 2r in, with zeros around it (a pixel outside the text
  // adds nothing to a maximum), so `grown`'s pixel x reads padded[x + r ± k] unchecked.
  const int stride = RoundUp(out.width);
  std::vector<uint8_t> padded(static_cast<size_t>(stride + 2 * r + kBlock), 0);
  std::vector<uint8_t> grown(static_cast<size_t>(stride + kBlock), 0);
  std::vector<uint8_t> mask(static_cast<size_t>(stride) * out.height + kBlock, 0);

  for (int sy = 0; sy < h; ++sy) {
    const uint32_t* row = &text.pixels[static_cast<size_t>(sy) * w];
    int first = w, last = -1;
    for (int x = 0; x < w; ++x) {
      const uint8_t a = static_cast<uint8_t>(row[x] >> 24);
      padded[static_cast<size_t>(x + 2 * r)] = a;
      if (a) {
        first = std::min(first, x);
        last = x;
      }
    }
    if (last < 0) continue;  // a blank row grows nothing
    // The outline columns this row can reach: [first, last + 2r].
    const int x0 = first, n = last + 2 * r + 1 - first;
    uint8_t* g = grown.data() + x0;
    const uint8_t* p = padded.data() + x0 + r;
    std::fill(grown.begin(), grown.end(), uint8_t{0});
    MaxOf2(g, p, n);
    int d = r;  // half[] only grows as d falls
    for (int k = 0;; ++k) {
      if (k > 0) MaxOf3(g, p - k, p + k, n);
      for (; d >= 0 && half[static_cast<size_t>(d)] == k; --d) {
        MaxOf2(mask.data() + static_cast<size_t>(sy + r - d) * stride + x0, g, n);
        if (d > 0) MaxOf2(mask.data() + static_cast<size_t>(sy + r + d) * stride + x0, g, n);
      }
      if (d < 0) break;
    }
    std::fill(padded.begin(), padded.end(), uint8_t{0});
  }

  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* m = mask.data() + static_cast<size_t>(y) * stride;
    uint32_t* o = &out.pixels[static_cast<size_t>(y) * out.width];
    for (int x = 0; x < out.width; ++x) o[x] = (static_cast<uint32_t>(m[x]) << 24) | 0x00FFFFFFu;
  }
  return out;
}

}  // namespace engine
