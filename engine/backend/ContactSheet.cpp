#include "engine/backend/ContactSheet.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/FontLibrary.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
constexpr int kGap = 24, kCaption = 44, kCaptionPx = 26;
constexpr uint32_t kBackdrop = 0xFF2B2238u;

// Straight-alpha `top` over an opaque pixel.
uint32_t Over(uint32_t top, uint32_t under) {
  const uint32_t a = top >> 24;
  auto mix = [a](uint32_t t, uint32_t u) { return (t * a + u * (255 - a) + 127) / 255; };
  return 0xFF000000u | mix(top >> 16 & 255, under >> 16 & 255) << 16 | mix(top >> 8 & 255, under >> 8 & 255) << 8 |
         mix(top & 255, under & 255);
}

Image Shrunk(const Image& image, int width, int height) {
  Image out;
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) {
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      std::memcpy(&out.pixels[static_cast<size_t>(y) * width], static_cast<uint8_t*>(to->pixels) + y * to->pitch,
                  static_cast<size_t>(width) * 4);
  }
  if (from) SDL_FreeSurface(from);
  if (to) SDL_FreeSurface(to);
  return out;
}
}  // namespace

Image MakeContactSheet(const std::vector<std::pair<std::string, Image>>& pictures, int cellWidth) {
  std::vector<std::pair<std::string, Image>> cells;
  int cellHeight = 0;
  for (const auto& [caption, image] : pictures) {
    if (image.empty()) continue;
    const int h = std::max(1, image.height * cellWidth / image.width);
    cells.emplace_back(caption, Shrunk(image, cellWidth, h));
    cellHeight = std::max(cellHeight, h);
  }
  Image sheet;
  if (cells.empty()) return sheet;
  sheet.width = kGap + static_cast<int>(cells.size()) * (cellWidth + kGap);
  sheet.height = kGap + cellHeight + kCaption + kGap / 2;
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, kBackdrop);
  FontLibrary fonts;
  if (auto map = Resources::TryLoadText("fonts/fonts.json")) fonts.LoadMap(*map);
  auto put = [&](const Image& image, int left, int top, bool blend) {
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const int sx = left + x, sy = top + y;
        if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) continue;
        uint32_t& p = sheet.pixels[static_cast<size_t>(sy) * sheet.width + sx];
        p = blend ? Over(image.At(x, y), p) : (image.At(x, y) | 0xFF000000u);
      }
  };
  for (size_t i = 0; i < cells.size(); ++i) {
    const int left = kGap + static_cast<int>(i) * (cellWidth + kGap);
    put(cells[i].second, left, kGap, false);
    const Image caption = fonts.Render("Sans Bold", kCaptionPx, cells[i].first, cellWidth, TextAlignment::Center);
    if (!caption.empty())
      put(caption, left + (cellWidth - caption.width) / 2, kGap + cellHeight + (kCaption - caption.height) / 2, true);
  }
  return sheet;
}

}  // namespace engine
