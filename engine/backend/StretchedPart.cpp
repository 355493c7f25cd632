#include "engine/backend/StretchedPart.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kBits = 7;          // the filter's weights run 0..128
constexpr int kOne = 1 << kBits;
constexpr int kMaxSide = 65535;   // the filter's own limit

// Where the filter samples for output pixel i of `count` from `sourceCount` texels: the
// two texels and the weight of the second. The filter's fixed point: 16 fractional bits,
// the first centre rounded as it rounds it, edges held to the end texels.
struct Tap {
  int first, second, weight;
};
std::vector<Tap> Taps(int sourceCount, int count, int from, int to, bool clampSecond) {
  const int64_t step = (int64_t{sourceCount} << 16) / count;
  const int64_t start = ((step * 32768 + 0x8000) >> 16) - 32768;
  std::vector<Tap> taps;
  taps.reserve(static_cast<size_t>(to - from));
  for (int i = from; i < to; ++i) {
    const int64_t fp = start + i * step;
    if (fp < 0) {
      taps.push_back({0, clampSecond ? 0 : std::min(1, sourceCount - 1), 0});
      continue;
    }
    const int index = static_cast<int>(fp >> 16);
    if (index > sourceCount - 2) {
      // Columns take the last two texels fully weighted to the second; rows take the last.
      if (clampSecond) taps.push_back({sourceCount - 1, sourceCount - 1, 0});
      else taps.push_back({std::max(0, sourceCount - 2), sourceCount - 1, kOne});
      continue;
    }
    taps.push_back({index, index + 1, static_cast<int>((fp >> (16 - kBits)) & (kOne - 1))});
  }
  return taps;
}
}  // namespace

bool StretchedPart(const PixelsView& source, const PixelBox& from, int width, int height, const PixelBox& part,
                   std::vector<uint32_t>& out) {
  if (!source.pixels || from.width <= 0 || from.height <= 0 || width <= 0 || height <= 0 || width > kMaxSide ||
      height > kMaxSide || from.width > kMaxSide || from.height > kMaxSide)
    return false;
  if (from.x < 0 || from.y < 0 || from.x + from.width > source.width || from.y + from.height > source.height)
    return false;
  if (part.width <= 0 || part.height <= 0 || part.x < 0 || part.y < 0 || part.x + part.width > width ||
      part.y + part.height > height)
    return false;
  const std::vector<Tap> columns = Taps(from.width, width, part.x, part.x + part.width, false);
  const std::vector<Tap> rows = Taps(from.height, height, part.y, part.y + part.height, true);
  out.resize(static_cast<size_t>(part.width) * part.height);
  uint32_t* o = out.data();
  // Rows first, keeping their full precision, then columns: the order and rounding of
  // the renderer's vector path.
  std::vector<uint16_t> blended(static_cast<size_t>(from.width) * 4);
  for (const Tap& r : rows) {
    const uint8_t* top = reinterpret_cast<const uint8_t*>(source.pixels + static_cast<size_t>(from.y + r.first) * source.pitch + from.x);
    const uint8_t* bottom = reinterpret_cast<const uint8_t*>(source.pixels + static_cast<size_t>(from.y + r.second) * source.pitch + from.x);
    const int wb = r.weight, wt = kOne - r.weight;
    // Only the texels this part's columns read.
    const int lo = columns.front().first, hi = columns.back().second;
    for (int k = lo * 4; k < (hi + 1) * 4; ++k) blended[static_cast<size_t>(k)] = static_cast<uint16_t>(top[k] * wt + bottom[k] * wb);
    for (const Tap& c : columns) {
      const uint16_t* a = &blended[static_cast<size_t>(c.first) * 4];
      const uint16_t* b = &blended[static_cast<size_t>(c.second) * 4];
      const int wr = c.weight, wl = kOne - c.weight;
      uint32_t pixel = 0;
      for (int ch = 0; ch < 4; ++ch) {
        const uint32_t v = std::min<uint32_t>(255, static_cast<uint32_t>(a[ch] * wl + b[ch] * wr) >> (2 * kBits));
        pixel |= v << (8 * ch);
      }
      *o++ = pixel;
    }
  }
  return true;
}

}  // namespace engine
