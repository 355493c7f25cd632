// The text outline of the largest title text, "Start playing" laid out at 256 px with a
// 26-pixel outline, beside a plain separable dilation of the same coverage by a square of
// the same reach (each row's running maxima, then each column's, at three comparisons a
// pixel whatever the reach): the yardstick of what growing a picture by that many pixels
// costs at the least.
// Goal: the outline at most twice the plain separable dilation's median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/TextOutline.h"

namespace {

constexpr int kRadius = 26;

const engine::Image& Title() {
  static engine::FontLibrary fonts;
  static const engine::Image text = fonts.Render("Sans", 256, "Start playing", 0, engine::TextAlignment::Center, 1, true);
  return text;
}

// Running maxima over every window of `k` values of `in` (van Herk / Gil-Werman): the
// maxima from each block's start and from each block's end, two lookups a window.
void WindowMaxima(const uint8_t* in, int n, int k, std::vector<uint8_t>& ahead, std::vector<uint8_t>& behind, uint8_t* out) {
  for (int i = 0; i < n; ++i) ahead[static_cast<size_t>(i)] = i % k ? std::max(ahead[static_cast<size_t>(i - 1)], in[i]) : in[i];
  for (int i = n - 1; i >= 0; --i)
    behind[static_cast<size_t>(i)] = i % k != k - 1 && i + 1 < n ? std::max(behind[static_cast<size_t>(i + 1)], in[i]) : in[i];
  for (int i = 0; i + k <= n; ++i) out[i] = std::max(behind[static_cast<size_t>(i)], ahead[static_cast<size_t>(i + k - 1)]);
}

// The coverage grown by a (2r + 1)-pixel square, one byte a pixel: each row grown sideways,
// then each column up and down.
std::vector<uint8_t> SquareDilation(const engine::Image& text, int r) {
  const int w = text.width, h = text.height, ow = w + 2 * r, oh = h + 2 * r, k = 2 * r + 1;
  const int longest = std::max(ow, oh) + 2 * r;
  std::vector<uint8_t> line(static_cast<size_t>(longest), 0), ahead(line.size()), behind(line.size());
  std::vector<uint8_t> across(static_cast<size_t>(ow) * h);
  for (int y = 0; y < h; ++y) {
    // The row 2r in, zeros around it.
    for (int x = 0; x < w; ++x) line[static_cast<size_t>(x + 2 * r)] = static_cast<uint8_t>(text.At(x, y) >> 24);
    WindowMaxima(line.data(), w + 4 * r, k, ahead, behind, &across[static_cast<size_t>(y) * ow]);
  }
  std::vector<uint8_t> column(static_cast<size_t>(oh));
  std::vector<uint8_t> result(static_cast<size_t>(ow) * oh);
  std::fill(line.begin(), line.end(), uint8_t{0});
  for (int x = 0; x < ow; ++x) {
    for (int y = 0; y < h; ++y) line[static_cast<size_t>(y + 2 * r)] = across[static_cast<size_t>(y) * ow + x];
    WindowMaxima(line.data(), h + 4 * r, k, ahead, behind, column.data());
    for (int y = 0; y < oh; ++y) result[static_cast<size_t>(y) * ow + x] = column[static_cast<size_t>(y)];
  }
  return result;
}

void BM_TextOutline(benchmark::State& state) {
  const engine::Image& text = Title();
  for (auto _ : state) benchmark::DoNotOptimize(engine::OutlineMask(text, kRadius));
  state.counters["pixels"] = static_cast<double>(text.width) * text.height;
}

void BM_PlainSeparableDilation(benchmark::State& state) {
  const engine::Image& text = Title();
  for (auto _ : state) benchmark::DoNotOptimize(SquareDilation(text, kRadius));
  state.counters["pixels"] = static_cast<double>(text.width) * text.height;
}

BENCHMARK(BM_TextOutline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSeparableDilation)->Unit(benchmark::kMillisecond);

}  // namespace
