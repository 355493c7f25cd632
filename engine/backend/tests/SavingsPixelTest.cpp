// What a frame keeps from the frames before it never shows: every change reaches the
// screen at once, and a kept picture looks like what it stands for.
#include <functional>

#include "engine/backend/tests/RenderFixture.h"
#include "engine/render/ClipRect.h"
#include "engine/render/TextMesh.h"

namespace engine::test {
namespace {

class SavingsPixelTest : public RenderFixture {
 protected:
  // The frame with every saving (after `frames` frames that let it keep what it can) and
  // the same frame with none; equal pixel for pixel.
  void ExpectSameAsPlain(const char* what) {
    SCOPED_TRACE(what);
    const Image saved = renderer.Capture();
    const Image full = plain.Capture();
    ASSERT_EQ(saved.pixels.size(), full.pixels.size());
    size_t differ = 0;
    for (size_t i = 0; i < saved.pixels.size(); ++i) differ += saved.pixels[i] != full.pixels[i];
    EXPECT_EQ(differ, 0u);
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) renderer.Render();
  }

  HeadlessRenderer plain{t.app(), RenderSavings::None()};
};

TEST_F(SavingsPixelTest, EveryChangeToWhatIsKeptShowsInTheNextFrame) {
  std::vector<SpriteRenderer*> tiles;
  for (int i = 0; i < 12; ++i) tiles.push_back(Sprite(i % 2 ? "red" : "green", {-1.5f + (i % 4), -3.0f + (i / 4) * 1.2f, 1}));
  Object* clipped = Object::Create("clipped");
  clipped->AddComponent<ClipRect>()->rect = {-2, 1, 4, 1};
  Sprite("blue", {0, 1.5f, 0}, {3, 3})->transform().SetParent(&clipped->transform());
  Sprite("blue", {0, 3.5f, -1});  // in front, so the ones behind it can be kept
  Settle();
  EXPECT_GT(renderer.painter()->stats().staticItems, 4) << "the unchanging back is kept";

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"moved", [&] { tiles[0]->transform().SetPosition({0.3f, -2.6f, 1}); }},
      {"recoloured", [&] { tiles[1]->SetColor({0.2f, 0.4f, 1, 1}); }},
      {"another sprite", [&] { tiles[2]->SetSprite("test", "halves"); }},
      {"resized", [&] { tiles[3]->size = {1.6f, 0.7f}; }},
      {"switched off", [&] { tiles[4]->SetEnabled(false); }},
      {"gone", [&] { Object::DestroyImmediate(tiles[5]->gameObject()); }},
      {"clip moved", [&] { clipped->GetComponent<ClipRect>()->rect = {-1, 0.5f, 1, 2}; }},
      {"background", [&] { camera->backgroundColor = {0.3f, 0.1f, 0.2f, 1}; }},
      {"camera moved", [&] { camObject->transform().SetPosition({0.25f, 0.5f, -10}); }},
  };
  for (const Change& c : changes) {
    c.apply();
    ExpectSameAsPlain(c.what);
    Settle();
    ExpectSameAsPlain(c.what);  // and once it is kept again
  }
}

TEST_F(SavingsPixelTest, ALongKeptBackOutlivesChangesInFrontOfIt) {
  std::vector<SpriteRenderer*> tiles;
  for (int i = 0; i < 12; ++i) tiles.push_back(Sprite(i % 2 ? "red" : "green", {-1.5f + (i % 4), -3.0f + (i / 4) * 1.2f, 1}));
  for (int i = 0; i < 40; ++i) renderer.Render();  // long enough to be kept for good
  // One tile moves for a while: what lies behind it stays kept, the rest is drawn.
  for (int i = 0; i < 6; ++i) {
    tiles[4]->transform().SetPosition({-1.5f + 0.05f * i, -1.8f, 1});
    renderer.Render();
  }
  ExpectSameAsPlain("while a tile moves");
  Settle();
  // Then a tile further on changes: the picture is made again from the long-kept back.
  tiles[9]->SetColor({1, 1, 1, 0.5f});
  ExpectSameAsPlain("a tile in front of the long-kept ones");
  EXPECT_GE(renderer.painter()->stats().staticItems, 4);
  tiles[1]->SetSprite("test", "blue");
  ExpectSameAsPlain("a tile among the long-kept ones");
}

TEST_F(SavingsPixelTest, ASpriteMadeAtItsDrawnSizeLooksLikeTheScaledCopyAtEverySize) {
  auto* s = Sprite("halves", {0.1f, 0.2f, 0});
  auto* label = Object::Create("label")->AddComponent<TextMesh>();
  label->transform().SetPosition({0, -2, 0});
  label->text = "Ab";
  for (Vec2 size : {Vec2{2, 1}, Vec2{1.37f, 0.61f}, Vec2{3.3f, 2.05f}, Vec2{0.4f, 0.3f}, Vec2{1.37f, 0.61f}}) {
    s->size = size;
    label->size = size.y;
    ExpectSameAsPlain(("size " + std::to_string(size.x) + " x " + std::to_string(size.y)).c_str());
  }
  // Made at the drawn size once it holds for a second frame, then copied as it is.
  renderer.Render();
  renderer.Render();
  EXPECT_EQ(renderer.painter()->stats().picturesMade, 0);
}

TEST_F(SavingsPixelTest, ATweenedTextSizeReusesAFewLayoutsAndRestsAtItsOwnSize) {
  auto* label = Object::Create("label")->AddComponent<TextMesh>();
  label->text = "Grow";
  int laidOut = 0;
  // From 20 to 60 pixels high over sixty frames: forty sizes, each its own layout if
  // every size were laid out as it is drawn.
  for (int frame = 0; frame <= 60; ++frame) {
    label->size = 1 + frame / 30.0f;
    renderer.Render();
    laidOut += renderer.painter()->stats().textsLaidOut;
  }
  EXPECT_LE(laidOut, 14);
  // Held still, it is laid out once more at its own size, as a painter that only ever saw
  // it at rest lays it out.
  for (int frame = 0; frame < 10; ++frame) renderer.Render();
  ExpectSameAsPlain("at rest after the tween");
  renderer.Render();
  EXPECT_EQ(renderer.painter()->stats().textsLaidOut, 0);
}

}  // namespace
}  // namespace engine::test
