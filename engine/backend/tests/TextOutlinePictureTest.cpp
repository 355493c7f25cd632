// The text outline against the plain definition it must reproduce to the byte: every
// outline pixel is the most opaque text pixel within the disc dx² + dy² <= r² + r around
// it, out to `r` pixels past every edge. Laid-out texts in the three scripts at several
// sizes and radii, and drawn shapes that put coverage where a faster form slips: on the
// image's edges and corners, in a lone pixel, in thin strips, in grey levels that are not
// fully opaque, in blank rows between inked ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/TextOutline.h"

namespace engine {
namespace {

// The definition, pixel by pixel over the whole disc.
Image DiscOutline(const Image& text, int radius) {
  Image out;
  if (text.empty() || radius <= 0) return out;
  out.width = text.width + 2 * radius;
  out.height = text.height + 2 * radius;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  std::vector<std::pair<int, int>> disc;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius + radius) disc.push_back({dx, dy});
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      uint32_t best = 0;
      for (auto [dx, dy] : disc) {
        const int sx = x - radius + dx, sy = y - radius + dy;
        if (sx < 0 || sy < 0 || sx >= text.width || sy >= text.height) continue;
        best = std::max(best, text.At(sx, sy) >> 24);
        if (best == 255) break;
      }
      out.pixels[static_cast<size_t>(y) * out.width + x] = (best << 24) | 0x00FFFFFFu;
    }
  return out;
}

Image Blank(int w, int h) {
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<size_t>(w) * h, 0x00FFFFFFu);
  return img;
}
void Put(Image& img, int x, int y, uint32_t alpha) {
  img.pixels[static_cast<size_t>(y) * img.width + x] = (alpha << 24) | 0x00FFFFFFu;
}

// Where two outlines differ: "" when they are the same picture.
std::string Difference(const Image& want, const Image& got) {
  if (want.width != got.width || want.height != got.height)
    return "size " + std::to_string(got.width) + "x" + std::to_string(got.height) + ", not " +
           std::to_string(want.width) + "x" + std::to_string(want.height);
  int wrong = 0;
  std::string first;
  for (int y = 0; y < want.height; ++y)
    for (int x = 0; x < want.width; ++x)
      if (want.At(x, y) != got.At(x, y) && wrong++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(got.At(x, y) >> 24) +
                ", not " + std::to_string(want.At(x, y) >> 24);
  return wrong ? std::to_string(wrong) + " pixels differ, first " + first : "";
}

struct Shape {
  const char* name;
  std::function<Image()> make;
};

// Drawn coverage; the picture's edges are part of most of them.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"nothing inked", [] { return Blank(7, 5); }},
      {"one opaque pixel", [] {
         Image i = Blank(1, 1);
         Put(i, 0, 0, 255);
         return i;
       }},
      {"a faint lone pixel", [] {
         Image i = Blank(3, 3);
         Put(i, 1, 1, 37);
         return i;
       }},
      {"the four corners in four greys", [] {
         Image i = Blank(9, 6);
         Put(i, 0, 0, 255);
         Put(i, 8, 0, 200);
         Put(i, 0, 5, 100);
         Put(i, 8, 5, 1);
         return i;
       }},
      {"a one-pixel column fading down", [] {
         Image i = Blank(1, 40);
         for (int y = 0; y < 40; ++y) Put(i, 0, y, static_cast<uint32_t>(y * 6));
         return i;
       }},
      {"a one-pixel row fading across", [] {
         Image i = Blank(70, 1);
         for (int x = 0; x < 70; ++x) Put(i, x, 0, static_cast<uint32_t>(255 - x * 3));
         return i;
       }},
      {"two inked rows far apart", [] {
         Image i = Blank(20, 30);
         for (int x = 3; x < 17; ++x) Put(i, x, 0, 90), Put(i, x, 29, 180);
         return i;
       }},
      {"a frame along every edge", [] {
         Image i = Blank(15, 11);
         for (int x = 0; x < 15; ++x) Put(i, x, 0, 255), Put(i, x, 10, 128);
         for (int y = 0; y < 11; ++y) Put(i, 0, y, 64), Put(i, 14, y, 250);
         return i;
       }},
      {"grey noise", [] {
         Image i = Blank(23, 17);
         std::mt19937 random(7);
         for (int y = 0; y < 17; ++y)
           for (int x = 0; x < 23; ++x)
             if (random() % 3 == 0) Put(i, x, y, random() % 256);
         return i;
       }},
      {"an opaque block with a grey rim", [] {
         Image i = Blank(12, 12);
         for (int y = 0; y < 12; ++y)
           for (int x = 0; x < 12; ++x) Put(i, x, y, x < 2 || y < 2 || x > 9 || y > 9 ? 140 : 255);
         return i;
       }},
  };
  return shapes;
}

class DrawnOutlineTest : public ::testing::TestWithParam<int> {};

TEST_P(DrawnOutlineTest, EveryShapeMatchesTheDisc) {
  const int radius = GetParam();
  for (const Shape& shape : Shapes()) {
    const Image text = shape.make();
    EXPECT_EQ(Difference(DiscOutline(text, radius), OutlineMask(text, radius)), "") << shape.name;
  }
}
INSTANTIATE_TEST_SUITE_P(Radii, DrawnOutlineTest, ::testing::Values(1, 2, 3, 5, 8, 13, 26, 32));

TEST(DrawnOutlineTest, NoRadiusOrNoTextIsNoOutline) {
  const Image dot = Shapes()[1].make();
  EXPECT_TRUE(OutlineMask(dot, 0).empty());
  EXPECT_TRUE(OutlineMask(dot, -3).empty());
  EXPECT_TRUE(OutlineMask(Image{}, 4).empty());
}

struct LaidOutText {
  const char* text;
  int px;
  bool bold;
  int radius;
};
void PrintTo(const LaidOutText& c, std::ostream* out) {
  *out << '"' << c.text << "\" at " << c.px << " px" << (c.bold ? " bold" : "") << ", radius " << c.radius;
}

class TextOutlinePictureTest : public ::testing::TestWithParam<LaidOutText> {
 protected:
  static FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
  }
};

TEST_P(TextOutlinePictureTest, TheOutlineIsTheDiscsToTheByte) {
  const LaidOutText& c = GetParam();
  const Image text = Fonts().Render("Sans", c.px, c.text, 0, TextAlignment::Center, 1, c.bold);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(Difference(DiscOutline(text, c.radius), OutlineMask(text, c.radius)), "");
}
std::string CaseName(const ::testing::TestParamInfo<LaidOutText>& info) {
  return std::to_string(info.index) + "_" + std::to_string(info.param.px) + "px_r" + std::to_string(info.param.radius);
}
INSTANTIATE_TEST_SUITE_P(
    Texts, TextOutlinePictureTest,
    ::testing::Values(LaidOutText{"Start playing", 24, false, 3}, LaidOutText{"Start playing", 40, true, 6},
                      LaidOutText{"Wg.", 11, false, 1}, LaidOutText{"Level 12", 30, true, 2},
                      LaidOutText{"はじめる", 26, false, 5}, LaidOutText{"시작해요", 22, true, 9},
                      LaidOutText{"W", 16, false, 32}, LaidOutText{"!", 48, true, 26},
                      LaidOutText{"Ready?\nGo", 20, false, 4}),
    CaseName);

}  // namespace
}  // namespace engine
