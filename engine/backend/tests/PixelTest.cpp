// What reaches the screen: positions, order, cameras, slicing, clipping, flipping.
#include <unistd.h>

#include <cmath>

#include "engine/backend/tests/RenderFixture.h"
#include "engine/render/GlyphQuery.h"
#include "engine/render/TextMesh.h"

namespace engine::test {
namespace {

class PixelTest : public RenderFixture {};

TEST_F(PixelTest, RedSpriteIsRedWhereItStandsAndNowhereElse) {
  Sprite("red", {1, 2, 0});
  Image img = Shot();
  ASSERT_EQ(img.width, 100);
  ASSERT_EQ(img.height, 200);
  EXPECT_EQ(At(img, camera, {1, 2, 0}), kRed);
  EXPECT_EQ(At(img, camera, {1.4f, 2.4f, 0}), kRed);
  EXPECT_EQ(At(img, camera, {1.6f, 2, 0}), kBlack);
  EXPECT_EQ(At(img, camera, {-1, -2, 0}), kBlack);
}

TEST_F(PixelTest, SmallerZCoversLargerZWhateverTheCreationOrder) {
  struct Case { float redZ, blueZ; uint32_t seen; };
  for (Case c : {Case{0, -1, kBlue}, Case{-1, 0, kRed}, Case{-0.5f, -0.51f, kBlue}}) {
    SCOPED_TRACE(testing::Message() << "red z " << c.redZ << ", blue z " << c.blueZ);
    auto* red = Sprite("red", {0, 0, c.redZ});
    auto* blue = Sprite("blue", {0, 0, c.blueZ});
    EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), c.seen);
    Object::DestroyImmediate(red->gameObject());
    Object::DestroyImmediate(blue->gameObject());
  }
}

TEST_F(PixelTest, SortingOrderBreaksTiesAtEqualZ) {
  auto* red = Sprite("red", {0, 0, 0});
  Sprite("blue", {0, 0, 0});
  red->sortingOrder = 1;
  EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), kRed);
  red->sortingOrder = 0;  // equal: the later one is drawn on top
  EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), kBlue);
}

TEST_F(PixelTest, DeeperCameraDrawsOverShallowerOne) {
  Object* o = Object::Create("Overlay Camera");
  o->transform().SetPosition({0, 0, -10});
  o->layer = 0;
  auto* overlay = o->AddComponent<Camera>();
  overlay->clearColor = false;
  overlay->cullingMask = 1u << 5;
  overlay->depth = 1;
  camera->cullingMask = 1u << 0;
  Sprite("red", {0, 0, 0});                   // layer 0: main camera only
  auto* blue = Sprite("blue", {0, 0, 5});     // farther away, but on the overlay's layer
  blue->gameObject()->layer = 5;
  EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), kBlue);
  overlay->depth = -1;  // now drawn first, and the main camera's clear wipes it
  EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), kRed);
}

TEST_F(PixelTest, ViewportRectConfinesACamera) {
  camera->rect = {0, 0, 1, 0.5f};  // lower half only
  camera->backgroundColor = {0, 1, 0, 1};
  Image img = Shot();
  EXPECT_EQ(img.At(50, 190) & 0xFFFFFF, kGreen);  // bottom rows
  EXPECT_EQ(img.At(50, 10) & 0xFFFFFF, kBlack);   // top rows: nobody draws there
}

TEST_F(PixelTest, SlicedSpriteKeepsItsCornersAtAnySize) {
  // Borders are 10 px at 10 px a unit: one world unit of green at every corner, the
  // blue middle stretched between them.
  for (Vec2 size : {Vec2{3, 3}, Vec2{4, 6}, Vec2{4.8f, 9}}) {
    SCOPED_TRACE(testing::Message() << "size " << size);
    auto* s = Sprite("frame", {0, 0, 0}, size);
    s->drawMode = SpriteRenderer::DrawMode::Sliced;
    Image img = Shot();
    float hx = size.x / 2, hy = size.y / 2;
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
      EXPECT_EQ(At(img, camera, {corner.x * (hx - 0.5f), corner.y * (hy - 0.5f), 0}), kGreen);  // in the corner
      EXPECT_EQ(At(img, camera, {corner.x * (hx - 0.9f), corner.y * (hy - 0.9f), 0}), kGreen);  // still in it
      EXPECT_EQ(At(img, camera, {corner.x * (hx - 1.2f), corner.y * (hy - 1.2f), 0}), kBlue);   // past it
    }
    Object::DestroyImmediate(s->gameObject());
  }
}

TEST_F(PixelTest, ProgressClipHidesTheRestWithoutSquashing) {
  auto* s = Sprite("halves", {0, 0, 0}, {4, 1});  // red left half, blue right half
  s->clipRect = {0, 0, 0.25f, 1};                   // first quarter: all red
  Image img = Shot();
  EXPECT_EQ(At(img, camera, {-1.9f, 0, 0}), kRed);
  EXPECT_EQ(At(img, camera, {-1.1f, 0, 0}), kRed);
  EXPECT_EQ(At(img, camera, {-0.9f, 0, 0}), kBlack);
  s->clipRect = {0, 0, 0.75f, 1};
  img = Shot();
  EXPECT_EQ(At(img, camera, {-0.5f, 0, 0}), kRed);
  EXPECT_EQ(At(img, camera, {0.5f, 0, 0}), kBlue);
  EXPECT_EQ(At(img, camera, {1.5f, 0, 0}), kBlack);
}

TEST_F(PixelTest, FlipAndRotationMirrorTheSprite) {
  struct Case { bool flipX; float angle; uint32_t left, right; };
  for (Case c : {Case{false, 0, kRed, kBlue}, Case{true, 0, kBlue, kRed}, Case{false, 180, kBlue, kRed},
                 Case{true, 180, kRed, kBlue}}) {
    SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << ", angle " << c.angle);
    auto* s = Sprite("halves", {0, 0, 0}, {4, 2});
    s->flipX = c.flipX;
    s->transform().SetLocalEulerAngles({0, 0, c.angle});
    Image img = Shot();
    EXPECT_EQ(At(img, camera, {-1, 0, 0}), c.left);
    EXPECT_EQ(At(img, camera, {1, 0, 0}), c.right);
    Object::DestroyImmediate(s->gameObject());
  }
}

TEST_F(PixelTest, ColourTintsTheSprite) {
  auto* s = Sprite("red", {0, 0, 0});
  s->SetColor({1, 1, 1, 0});
  EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), kBlack);
  s->SetColor({0.5f, 1, 1, 1});
  uint32_t p = At(Shot(), camera, {0, 0, 0});
  EXPECT_NEAR(static_cast<int>(p >> 16), 128, 2);
}

TEST_F(PixelTest, MissingSpriteDrawsAPlaceholderAndLogsItsNameOnce) {
  Sprite("no_such_sprite", {0, 0, 0});
  Image img = Shot();
  Shot();
  EXPECT_NE(At(img, camera, {0, 0, 0}), kBlack);
  EXPECT_EQ(t.log().Count("no_such_sprite"), 1);
  EXPECT_GT(renderer.painter()->stats().placeholders, 0);
}

TEST_F(PixelTest, EmptySpriteNameDrawsNothingAndSaysNothing) {
  Sprite("", {0, 0, 0});
  EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), kBlack);
  EXPECT_EQ(t.log().CountOfType(LogType::Error), 0);
}

TEST_F(PixelTest, TextDrawsInsideItsBox) {
  Object* o = Object::Create("Label");
  auto* text = o->AddComponent<TextMesh>();
  text->text = "HELLO";
  text->size = 1;
  text->SetColor({1, 1, 0, 1});
  text->anchor = TextAnchor::LowerLeft;
  o->transform().SetPosition({-2, 0, 0});
  Image img = Shot();
  int inside = 0, outside = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      if ((img.At(x, y) & 0xFFFFFF) == kBlack) continue;
      Vec3 w = camera->ScreenToWorldPoint({x + 0.5f, img.height - y - 0.5f, 0});
      (w.x >= -2.05f && w.y >= -0.05f && w.y <= 1.35f ? inside : outside)++;
    }
  EXPECT_GT(inside, 40);
  EXPECT_EQ(outside, 0);
}

TEST_F(PixelTest, JapaneseAndKoreanTextFindTheirGlyphs) {
  Object* o = Object::Create("Label");
  auto* text = o->AddComponent<TextMesh>();
  text->size = 1;
  for (const char* s : {"ナイス!", "나이스!"}) {
    text->text = s;
    Image img = Shot();
    int lit = 0;
    for (auto p : img.pixels) lit += (p & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 40) << s;
  }
  EXPECT_FALSE(t.log().Contains("no font has the glyph"));
}

TEST_F(PixelTest, AGlyphNoFontHasIsReportedOnceAndTheRestStillDraws) {
  Object* o = Object::Create("Label");
  auto* text = o->AddComponent<TextMesh>();
  text->size = 1;
  text->text = "A\U0010FFFD";  // a private-use code point no installed font draws
  Image img = Shot();
  Shot();
  int lit = 0;
  for (auto p : img.pixels) lit += (p & 0xFFFFFF) != 0;
  EXPECT_GT(lit, 20);
  EXPECT_EQ(t.log().Count("no font has the glyph U+10FFFD"), 1);
}

TEST_F(PixelTest, TheGlyphQueryAnswersWithTheFontsThatDraw) {
  const struct {
    const char* font;
    char32_t c;
    bool drawn;
  } cases[] = {
      {"Sans", U'A', true},       {"Sans", U'\uC6D0', true},      {"Sans CJK Bold", U'\u5186', true},
      {"Sans", 0x10FFFD, false},  {"Sans CJK", 0x10FFFD, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FontHasGlyph(c.font, c.c), c.drawn) << c.font << " U+" << std::hex << static_cast<unsigned>(c.c);
}

TEST(GlyphQueryTest, WithoutABackEndPrintableCharactersCountAsDrawable) {
  TestApp t;
  EXPECT_TRUE(FontHasGlyph("Sans", U'A'));
  EXPECT_TRUE(FontHasGlyph("Sans", U'\uC6D0'));
  EXPECT_FALSE(FontHasGlyph("Sans", U'\n'));
  EXPECT_FALSE(FontHasGlyph("Sans", 0xFFFD));
}

TEST_F(PixelTest, MalformedUtf8IsDrawnAsReplacementsNotPassedOn) {
  Object* o = Object::Create("Label");
  auto* text = o->AddComponent<TextMesh>();
  text->size = 1;
  text->text = std::string("ok\xff\xfe\xc3", 5);
  Image img = Shot();
  int lit = 0;
  for (auto p : img.pixels) lit += (p & 0xFFFFFF) != 0;
  EXPECT_GT(lit, 20);
  EXPECT_EQ(DecodeUtf8(text->text), (std::u32string{U'o', U'k', 0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST_F(PixelTest, ReplacedCollectionIsRedrawnFromItsNewRecipe) {
  Sprite("red", {0, 0, 0});
  EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), kRed);
  SpriteLibrary::Current().AddCollection(
      "test", R"({"sprites": {"red": {"size": [10, 10], "layers": [{"shape": "rect", "fill": "#00ff00"}]}}})");
  EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), kGreen);
}

TEST_F(PixelTest, UnknownFontFallsBackToSansAndSaysSoOnce) {
  Object* o = Object::Create("Label");
  auto* text = o->AddComponent<TextMesh>();
  text->size = 1;
  text->text = "Hi";
  text->font = "Comic Nonexistent";
  Image img = Shot();
  Shot();
  int lit = 0;
  for (auto p : img.pixels) lit += (p & 0xFFFFFF) != 0;
  EXPECT_GT(lit, 20);
  EXPECT_EQ(t.log().Count("no font named \"Comic Nonexistent\""), 1);
}

TEST_F(PixelTest, BrokenTransformsAreSkippedNotDrawnAcrossTheScreen) {
  const float nan = std::nanf("");
  struct Case { Vec3 position; Vec3 scale; float angle; };
  for (Case c : {Case{{nan, 0, 0}, {1, 1, 1}, 0}, Case{{0, 0, 0}, {1e30f, 1, 1}, 0}, Case{{0, 0, 0}, {1, 1, 1}, nan},
                 Case{{1e20f, 0, 0}, {1, 1, 1}, 30}}) {
    auto* s = Sprite("red", c.position);
    s->transform().SetLocalScale(c.scale);
    s->transform().SetLocalEulerAngles({0, 0, c.angle});
  }
  Sprite("blue", {2, 2, 0});
  Image img = Shot();
  EXPECT_EQ(At(img, camera, {2, 2, 0}), kBlue);
  EXPECT_EQ(At(img, camera, {-1, -3, 0}), kBlack);
}

TEST_F(PixelTest, UnrotatedSpritesTakeTheDirectPath) {
  for (int i = 0; i < 9; ++i) Sprite("red", {-2.0f + 0.5f * i, 0, 0}, {0.5f, 0.5f});
  renderer.Render();
  EXPECT_EQ(renderer.painter()->stats().directCopies, 9);
  EXPECT_EQ(renderer.painter()->stats().geometryCalls, 0);
}

TEST_F(PixelTest, AShortLivedCaptureHandsScreenshotsBack) {
  Sprite("red", {0, 0, 0});
  {
    HeadlessRenderer capture(t.app());
    EXPECT_EQ(At(capture.Capture(), camera, {0, 0, 0}), kRed);
  }
  EXPECT_EQ(At(Shot(), camera, {0, 0, 0}), kRed);  // still handled by the fixture's renderer
}

TEST_F(PixelTest, ScreenshotToABadPathFailsAndSaysSo) {
  EXPECT_FALSE(t.app().Screenshot((dir / "no-such-dir" / "x.png").string()));
  EXPECT_TRUE(t.log().Contains("cannot write"));
  EXPECT_FALSE(std::filesystem::exists(dir / "no-such-dir" / "x.png.part"));
}

}  // namespace
}  // namespace engine::test
