// Canvases reach the picture through the back ends' one draw path: images where their
// rectangles are, shadows under them, texts at their alignment point, masks clipping.
#include "engine/backend/tests/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

using engine::ui::Canvas;
using UiImage = engine::ui::Image;
using engine::ui::RectTransform;

class CanvasPixelTest : public RenderFixture {
 protected:
  Canvas* canvas = nullptr;
  void SetUp() override {
    canvas = Object::Create("Canvas")->AddComponent<Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 5;
  }
  // A rectangle in canvas units (= screen pixels), centred at (x, y) from the screen's centre.
  RectTransform* Box(const char* name, Object* parent, float x, float y, Vec2 size) {
    auto* r = Object::Create(name, parent)->AddComponent<RectTransform>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition({x, y});
    return r;
  }
  // The pixel at a screen point (origin bottom-left).
  static uint32_t Px(const engine::Image& img, int x, int y) { return img.At(x, img.height - 1 - y) & 0xFFFFFFu; }
};

TEST_F(CanvasPixelTest, ImagesAndTheirShadowsLandOnTheirRectangles) {
  // Plain rectangles: a shadow tints the graphic's sprite, so a white one shows its colour.
  auto* red = Box("Red", canvas->gameObject(), -20, 40, {30, 20})->gameObject()->AddComponent<UiImage>();
  red->SetColor({1, 0, 0, 1});
  auto* shadow = red->gameObject()->AddComponent<engine::ui::Shadow>();
  shadow->effectColor = {0, 0, 1, 1};
  shadow->effectDistance = {6, -6};
  auto* sprite = Box("Sprite", canvas->gameObject(), 20, -40, {10, 10})->gameObject()->AddComponent<UiImage>();
  sprite->SetSprite("test", "green");
  auto img = ([&] {
    t.Step();
    return Shot();
  })();
  // Red spans x 15..45, y 130..150 of the 100 x 200 screen; its shadow 6 right and 6 down.
  EXPECT_EQ(Px(img, 20, 145), kRed);
  EXPECT_EQ(Px(img, 40, 135), kRed) << "the image covers its shadow";
  EXPECT_EQ(Px(img, 48, 127), kBlue);
  EXPECT_EQ(Px(img, 12, 145), kBlack);
  EXPECT_EQ(Px(img, 70, 60), kGreen);
}

TEST_F(CanvasPixelTest, AMaskClipsWhatLiesUnderIt) {
  RectTransform* view = Box("View", canvas->gameObject(), 0, 0, {40, 40});
  view->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* big = Box("Big", view->gameObject(), 0, 0, {80, 80})->gameObject()->AddComponent<UiImage>();
  big->SetSprite("test", "green");
  t.Step();
  auto img = Shot();
  EXPECT_EQ(Px(img, 50, 100), kGreen);
  EXPECT_EQ(Px(img, 75, 100), kBlack) << "outside the mask";
  view->SetSizeDelta({60, 40});  // the clip follows the rectangle
  t.Step();
  img = Shot();
  EXPECT_EQ(Px(img, 75, 100), kGreen);
}

TEST_F(CanvasPixelTest, TextIsDrawnFromItsAlignmentPoint) {
  RectTransform* r = Box("Label", canvas->gameObject(), 0, 0, {90, 60});
  auto* text = r->gameObject()->AddComponent<engine::ui::Text>();
  text->SetText("MMMM");
  text->fontSize = 16;
  text->alignment = TextAnchor::UpperLeft;
  t.Step();
  auto img = Shot();
  // The rectangle spans x 5..95, y 70..130: ink sits in its upper-left corner only.
  int upperLeft = 0, lowerRight = 0;
  for (int y = 110; y < 130; ++y)
    for (int x = 5; x < 40; ++x) upperLeft += Px(img, x, y) != kBlack;
  for (int y = 70; y < 100; ++y)
    for (int x = 60; x < 95; ++x) lowerRight += Px(img, x, y) != kBlack;
  EXPECT_GT(upperLeft, 20);
  EXPECT_EQ(lowerRight, 0);
}

}  // namespace
}  // namespace engine::test
