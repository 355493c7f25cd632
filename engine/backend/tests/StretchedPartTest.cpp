// A part stretched alone must be bit for bit the renderer's own stretch of the whole, or a
// copy cut at the screen's edge shows a seam or a shifted picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>

#include "engine/backend/StretchedPart.h"

namespace engine {
namespace {

struct Case {
  int sourceWidth, sourceHeight;
  PixelBox from;  // inside the source
  int width, height;
  PixelBox part;  // inside width x height
};

TEST(StretchedPartTest, EqualsTheRenderersStretchOfTheWholeCutToThePart) {
  const Case cases[] = {
      {16, 16, {0, 0, 16, 16}, 40, 40, {0, 0, 40, 40}},        // enlarged, the whole
      {16, 16, {0, 0, 16, 16}, 40, 40, {13, 7, 11, 29}},       // enlarged, an inner part
      {16, 16, {0, 0, 16, 16}, 7, 9, {2, 3, 5, 6}},            // shrunk
      {30, 20, {5, 3, 10, 9}, 123, 77, {0, 0, 1, 77}},         // from a tile of a sheet, first column
      {30, 20, {5, 3, 10, 9}, 123, 77, {122, 76, 1, 1}},       // the last pixel, at the held edge
      {1, 1, {0, 0, 1, 1}, 50, 30, {10, 10, 20, 10}},          // a single texel
      {1, 8, {0, 0, 1, 8}, 33, 64, {0, 5, 33, 50}},            // one texel wide
      {9, 1, {0, 0, 9, 1}, 64, 3, {1, 0, 60, 3}},              // one texel high
      {64, 32, {0, 0, 64, 32}, 20000, 200, {9000, 50, 720, 100}},  // far wider than any screen
      {64, 32, {0, 0, 64, 32}, 65, 33, {0, 0, 65, 33}},        // barely enlarged
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " to " << c.width << "x" << c.height
                                    << " part " << c.part.x << "," << c.part.y << " " << c.part.width << "x"
                                    << c.part.height);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, c.sourceWidth, c.sourceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source && whole);
    for (int y = 0; y < source->h; ++y)
      for (int x = 0; x < source->w; ++x)
        static_cast<uint32_t*>(source->pixels)[y * source->pitch / 4 + x] = random();
    SDL_Rect from{c.from.x, c.from.y, c.from.width, c.from.height};
    ASSERT_EQ(SDL_SoftStretchLinear(source, &from, whole, nullptr), 0) << SDL_GetError();
    std::vector<uint32_t> part;
    const PixelsView view{static_cast<const uint32_t*>(source->pixels), source->w, source->h, source->pitch / 4};
    ASSERT_TRUE(StretchedPart(view, c.from, c.width, c.height, c.part, part));
    int differing = 0;
    for (int y = 0; y < c.part.height; ++y)
      for (int x = 0; x < c.part.width; ++x)
        differing += part[static_cast<size_t>(y) * c.part.width + x] !=
                     static_cast<uint32_t*>(whole->pixels)[(c.part.y + y) * whole->pitch / 4 + c.part.x + x];
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(source);
    SDL_FreeSurface(whole);
  }
}

TEST(StretchedPartTest, RefusesBoxesOutsideTheirPictures) {
  const uint32_t pixels[4] = {1, 2, 3, 4};
  const PixelsView view{pixels, 2, 2, 2};
  std::vector<uint32_t> out;
  const struct {
    PixelBox from;
    int width, height;
    PixelBox part;
  } bad[] = {
      {{0, 0, 3, 2}, 10, 10, {0, 0, 1, 1}},   // source box too wide
      {{-1, 0, 2, 2}, 10, 10, {0, 0, 1, 1}},  // source box left of the picture
      {{0, 0, 2, 2}, 10, 10, {5, 5, 6, 1}},   // part past the right edge
      {{0, 0, 2, 2}, 10, 10, {0, 0, 0, 1}},   // empty part
      {{0, 0, 2, 2}, 0, 10, {0, 0, 1, 1}},    // empty size
      {{0, 0, 2, 2}, 70000, 10, {0, 0, 1, 1}},  // past the filter's limit
  };
  for (const auto& b : bad) EXPECT_FALSE(StretchedPart(view, b.from, b.width, b.height, b.part, out));
}

}  // namespace
}  // namespace engine
