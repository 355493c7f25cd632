#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPass.h"
#include "engine/ui/tests/UiFixture.h"

namespace engine::ui::test {
namespace {

class CanvasTest : public UiTest {
 protected:
  void SetUp() override {
    SpriteLibrary::Current().AddCollection("t", R"({"pixelsPerUnit": 64, "sprites": {
        "box": {"size": [32, 16], "layers": [{"shape": "rect", "fill": "#ff0000"}]},
        "frame": {"size": [30, 30], "border": [10, 10, 10, 10], "layers": [{"shape": "rect", "fill": "#00ff00"}]}}})");
  }
};

TEST_F(CanvasTest, ScalerMatchesTheReferenceResolution) {
  struct Case {
    const char* name;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
  };
  // The 720 x 1280 screen against a 1080 x 1920 reference: 2/3 either way.
  const Case same[] = {{"width", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2.0f / 3},
                       {"height", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 2.0f / 3}};
  for (const Case& c : same) {
    SCOPED_TRACE(c.name);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    t.Step();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5);
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 1080, 1e-2);
    EXPECT_NEAR(canvas->rectTransform()->rect().height, 1920, 1e-2);
    Object::DestroyImmediate(canvas->gameObject());
  }
  // A reference of another shape: width 0.5, height 2 (log blend halfway gives 1).
  CanvasScaler probe;
  probe.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  probe.referenceResolution = {1440, 640};
  probe.matchWidthOrHeight = 0.5f;
  EXPECT_NEAR(probe.ScaleFor({720, 1280}), 1, 1e-5);
  probe.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  EXPECT_NEAR(probe.ScaleFor({720, 1280}), 0.5f, 1e-5);
  probe.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
  EXPECT_NEAR(probe.ScaleFor({720, 1280}), 2, 1e-5);
}

TEST_F(CanvasTest, GraphicsDrawInHierarchyOrderWithTheirShadowsUnderThem) {
  Canvas* canvas = MakeCanvas();
  RectTransform* back = MakeRect("Back", canvas->gameObject(), {300, 300});
  auto* backImage = back->gameObject()->AddComponent<Image>();
  RectTransform* later = MakeRect("Later", canvas->gameObject(), {50, 50});
  auto* laterImage = later->gameObject()->AddComponent<Image>();
  RectTransform* child = MakeRect("Child", back->gameObject(), {40, 20});
  auto* childImage = child->gameObject()->AddComponent<Image>();
  childImage->SetSprite("t", "box");
  auto* shadow = child->gameObject()->AddComponent<Shadow>();
  shadow->effectDistance = {3, -2};
  t.Step();

  // Sorting orders follow the walk: back, the child's shadow, the child, later.
  EXPECT_LT(backImage->renderer()->sortingOrder, childImage->renderer()->sortingOrder);
  EXPECT_LT(childImage->renderer()->sortingOrder, laterImage->renderer()->sortingOrder);
  auto sprites = child->gameObject()->GetComponents<SpriteRenderer>();
  ASSERT_EQ(sprites.size(), 2u);
  SpriteRenderer* copy = sprites[1];
  EXPECT_EQ(copy->sortingOrder + 1, childImage->renderer()->sortingOrder);
  EXPECT_EQ(copy->color(), Color(0, 0, 0, 0.5f));
  EXPECT_EQ(copy->size, Vec2(40, 20));
  // The copy's sprite point at the transform sits 3 right and 2 down from the image's.
  EXPECT_NEAR((copy->anchor.x - childImage->spriteRenderer()->anchor.x) * 40, -3, 1e-4);
  EXPECT_NEAR((copy->anchor.y - childImage->spriteRenderer()->anchor.y) * 20, 2, 1e-4);
  // Everything is drawn by the overlay camera, the topmost one.
  auto passes = BuildDrawOrder();
  ASSERT_FALSE(passes.empty());
  EXPECT_EQ(passes.back().camera, canvas->renderCamera());

  shadow->SetEnabled(false);
  EXPECT_FALSE(copy->enabled());
  childImage->SetEnabled(false);
  shadow->SetEnabled(true);
  EXPECT_FALSE(copy->enabled()) << "no shadow without its graphic";
}

TEST_F(CanvasTest, ImagesFillTheirRectangleAsTheirTypeSays) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("Img", canvas->gameObject(), {100, 40});
  r->SetPivot({0, 0});
  auto* image = r->gameObject()->AddComponent<Image>();
  image->SetSprite("t", "box");
  Canvas::ForceUpdateCanvases();
  SpriteRenderer* s = image->spriteRenderer();
  EXPECT_EQ(s->size, Vec2(100, 40));
  EXPECT_EQ(s->anchor, Vec2(0, 0));
  EXPECT_EQ(s->pixelsPerUnit, 1);
  EXPECT_EQ(image->nativeSize(), Vec2(32, 16));

  image->preserveAspect = true;  // 2:1 in 2.5:1: narrower, kept at the pivot's side
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(s->size, Vec2(80, 40));

  image->preserveAspect = false;
  image->type = Image::Type::Filled;
  image->fillAmount = 0.25f;
  image->fillOrigin = 1;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(s->clipRect, Rect(0.75f, 0, 0.25f, 1));

  image->type = Image::Type::Sliced;
  image->SetSprite("t", "frame");
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(s->drawMode, SpriteRenderer::DrawMode::Sliced);

  image->SetNativeSize();
  EXPECT_EQ(r->rect().width, 30);

  image->SetSprite("", "");
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(s->collection, UIPass::kBuiltInCollection) << "a plain rectangle without a sprite";

  r->SetSizeDelta({0, 40});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(s->clipRect.width, 0) << "an empty rectangle draws nothing, not the sprite's own size";
}

TEST_F(CanvasTest, TextIsPlacedAtItsAlignmentPointAndWrapsAtTheWidth) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("Label", canvas->gameObject(), {200, 80});
  auto* text = r->gameObject()->AddComponent<Text>();
  text->SetText("Hello <link=\"tos\">terms</link> and <link='pp'>privacy</link>");
  EXPECT_EQ(text->shownText(), "Hello terms and privacy");
  ASSERT_EQ(text->links().size(), 2u);
  EXPECT_EQ(text->links()[0].id, "tos");
  EXPECT_EQ(text->links()[0].begin, 6u);
  EXPECT_EQ(text->links()[0].end, 11u);
  struct Case {
    TextAnchor align;
    Vec2 offset;
    TextAlignment column;
  };
  const Case cases[] = {{TextAnchor::UpperLeft, {-100, 40}, TextAlignment::Left},
                        {TextAnchor::MiddleCenter, {0, 0}, TextAlignment::Center},
                        {TextAnchor::LowerRight, {100, -40}, TextAlignment::Right}};
  for (const Case& c : cases) {
    text->alignment = c.align;
    Canvas::ForceUpdateCanvases();
    TextMesh* m = text->textMesh();
    EXPECT_EQ(m->offset, c.offset);
    EXPECT_EQ(m->alignment, c.column);
    EXPECT_EQ(m->anchor, c.align);
    EXPECT_EQ(m->wrapWidth, 200);
    EXPECT_EQ(m->text, "Hello terms and privacy");
  }
  text->wrap = false;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(text->textMesh()->wrapWidth, 0);
}

TEST_F(CanvasTest, TheLinkUnderAPointIsFoundOnItsLine) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("Label", canvas->gameObject(), {400, 100});
  r->SetPivot({0, 1});
  auto* text = r->gameObject()->AddComponent<Text>();
  text->fontSize = 20;
  text->alignment = TextAnchor::UpperLeft;
  text->SetText("Read <link=\"tos\">terms</link>\nand <link=pp>privacy</link> now");
  Canvas::ForceUpdateCanvases();
  Camera* cam = canvas->renderCamera();
  Vec3 origin = r->transform().position();
  auto screen = [&](float x, float y) { return cam->WorldToScreenPoint(origin + Vec3(x, y, 0)).xy(); };
  // Lines 20 high from the top-left corner; the estimate gives 11 units per Latin letter.
  EXPECT_EQ(text->LinkAt(screen(5 * 11 + 3, -10), nullptr), "tos");
  EXPECT_EQ(text->LinkAt(screen(2 * 11, -10), nullptr), "") << "over \"Read\"";
  EXPECT_EQ(text->LinkAt(screen(4 * 11 + 5, -30), nullptr), "pp");
  EXPECT_EQ(text->LinkAt(screen(5 * 11 + 3, -30), nullptr), "pp");
  EXPECT_EQ(text->LinkAt(screen(13 * 11, -30), nullptr), "") << "over \"now\"";
  EXPECT_EQ(text->FindIntersectingLink(screen(5 * 11 + 3, -50), nullptr), -1) << "below the text";
}

TEST_F(CanvasTest, CameraCanvasesSitInFrontOfTheirCameraAndOverlaysOverEverything) {
  Object* camObject = Object::Create("Cam");
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = 6.4f;
  Canvas* camCanvas = MakeCanvas("CamCanvas");
  camCanvas->renderMode = RenderMode::ScreenSpaceCamera;
  camCanvas->worldCamera = cam;
  Canvas* overlay = MakeCanvas("Overlay");
  overlay->sortingOrder = 5;
  t.Step();
  EXPECT_NEAR(camCanvas->transform().localScale().x, 0.01f, 1e-6);
  EXPECT_EQ(camCanvas->renderCamera(), cam);
  EXPECT_NE(overlay->renderCamera(), cam);
  EXPECT_GT(overlay->renderCamera()->depth, cam->depth);
  auto& drawn = UIPass::Current().drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].canvas.get(), overlay) << "raycasts try the overlay first";
}

}  // namespace
}  // namespace engine::ui::test
