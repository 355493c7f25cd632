// A copy that reaches past the screen or past its clip shows exactly the pixels it shows
// when drawn whole on a larger screen, and costs only what shows of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/ProcessMemory.h"
#include "engine/testing/TestApp.h"

namespace engine::test {
namespace {

// Detail everywhere, so a picture shifted or resampled differently by one texel shows.
const char* kDetailed = R"({
  "pixelsPerUnit": 10,
  "colors": { "a": "#e02040", "b": "#20c060", "c": "#3050f0", "d": "#f0e020" },
  "sprites": {
    "detail": { "size": [16, 12], "layers": [
      { "shape": "rect", "fill": "@a" },
      { "shape": "rect", "center": [0.3, 0.6], "size": [0.35, 0.5], "fill": "@b" },
      { "shape": "circle", "center": [0.7, 0.35], "size": [0.4, 0.5], "fill": "@c" },
      { "shape": "rect", "center": [0.85, 0.85], "size": [0.2, 0.2], "fill": "@d" } ] }
  }
})";

constexpr int kWidth = 100, kHeight = 200;  // the screen under test, 20 pixels a unit
constexpr int kMargin = 1000;               // pixels the larger screen has beyond it on every side

struct Drawn {
  Vec3 at;
  Vec2 size;
  bool flipped = false;  // mirrored left to right
  bool text = false;     // a text instead of the sprite
  bool clipped = false;  // under a clip of world -1..1.4 by -2..1.3
};

// The scene drawn on a screen `margin` pixels larger on every side, at 20 pixels a unit.
Image Draw(const Drawn& d, int margin) {
  TestAppOptions o;
  o.screenWidth = kWidth + 2 * margin;
  o.screenHeight = kHeight + 2 * margin;
  TestApp t(o);
  HeadlessRenderer renderer(t.app());
  SpriteLibrary::Current().AddCollection("cut", kDetailed);
  Object* cam = Object::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = (kHeight / 2.0f + margin) / 20;
  camera->backgroundColor = Color{0.1f, 0.1f, 0.1f, 1};
  Object* parent = Object::Create("parent");
  if (d.clipped) parent->AddComponent<ClipRect>()->rect = {-1, -2, 2.4f, 3.3f};
  Object* o2 = Object::Create("drawn", parent);
  o2->transform().SetPosition(d.at);
  if (d.flipped) o2->transform().SetLocalScale({-1, 1, 1});
  if (d.text) {
    auto* text = o2->AddComponent<TextMesh>();
    text->text = "Wide text";
    text->size = d.size.y;
  } else {
    auto* s = o2->AddComponent<SpriteRenderer>();
    s->SetSprite("cut", "detail");
    s->size = d.size;
  }
  return renderer.Capture();
}

Image Crop(const Image& big, int margin) {
  Image out;
  out.width = kWidth;
  out.height = kHeight;
  out.pixels.resize(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) out.pixels[static_cast<size_t>(y) * kWidth + x] = big.At(x + margin, y + margin);
  return out;
}

TEST(CutCopyPixelTest, ACopyPastTheScreenOrItsClipShowsWhatItShowsDrawnWhole) {
  const struct {
    const char* name;
    Drawn drawn;
  } cases[] = {
      {"past the left edge", {{-2.53f, 0.31f, 0}, {3.1f, 2.3f}}},
      {"past the right edge", {{2.41f, -1.27f, 0}, {3.7f, 1.9f}}},
      {"past the top", {{0.13f, 4.61f, 0}, {2.2f, 3.3f}}},
      {"past the bottom", {{-0.37f, -4.77f, 0}, {1.7f, 2.9f}}},
      {"past every edge", {{0.07f, 0.11f, 0}, {31.3f, 47.9f}}},
      {"far past the left, a thin strip showing", {{-26.1f, 0.21f, 0}, {47.3f, 1.3f}}},
      {"mirrored past the left edge", {{-2.47f, 0.33f, 0}, {3.3f, 2.1f}, true}},
      {"a text past the right edge", {{1.8f, 0.4f, 0}, {0, 1.1f}, false, true}},
      {"past its clip on the left", {{-1.6f, 0.2f, 0}, {2.1f, 1.3f}, false, false, true}},
      {"past its clip on the right", {{1.9f, -0.5f, 0}, {1.9f, 1.1f}, false, false, true}},
      {"past its clip above", {{0.3f, 1.6f, 0}, {1.3f, 1.7f}, false, false, true}},
      {"past its clip below", {{-0.2f, -2.3f, 0}, {1.1f, 1.9f}, false, false, true}},
      {"past its clip everywhere", {{0.1f, -0.3f, 0}, {7.3f, 9.1f}, false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Image cut = Draw(c.drawn, 0);
    const Image whole = Crop(Draw(c.drawn, kMargin), kMargin);
    ASSERT_EQ(cut.width, kWidth);
    ASSERT_EQ(cut.height, kHeight);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (cut.At(x, y) != whole.At(x, y) && differing++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(differing, 0) << "first at " << firstX << ", " << firstY;
  }
}

TEST(CutCopyPixelTest, ACopyFarLargerThanTheScreenCostsOnlyWhatShows) {
  // 60,000 by 20,000 pixels drawn: made whole, its picture would take 4.8 GB.
  const size_t before = engine::test::PeakResidentBytes();
  // Placed so the screen shows the plain ground near its left edge.
  const Image shot = Draw({{1400, 300, 0}, {3000, 1000}}, 0);
  const size_t grown = engine::test::PeakResidentBytes() - before;
  EXPECT_LT(grown, size_t{64} << 20) << "bytes";
  ASSERT_EQ(shot.width, kWidth);
  // Somewhere in the middle of the red ground, well away from the other shapes.
  EXPECT_EQ(shot.At(50, 100) & 0xFFFFFFu, 0xE02040u);
}

}  // namespace
}  // namespace engine::test
