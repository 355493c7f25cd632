// A picture of the interface kit at phone size, kept beside the build as
// interface-kit.png: a carousel of level-grid pages with its item icons on a canvas, and
// a toolkit list being swiped, with its automatic scroll bar showing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Templates.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScrollableArea.h"
#include "src/scene/ui/ButtonGraphics.h"
#include "src/scene/ui/HorizontalScrollRectSnap.h"
#include "src/scene/ui/IScrollRectLevel.h"
#include "src/scene/ui/ScrollRectLevel.h"
#include "src/scene/ui/SelectableEffectShadow.h"
#include "src/scene/ui/UIScrollbarExt.h"

namespace scene::test {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

class Numbers : public engine::Component, public SvcModule::IScrollRectLevel {
 public:
  void OnUpdatePage(int, RectTransform*) override {}
  void OnUpdateLevel(int page, int level, RectTransform* target) override {
    auto* label = target->gameObject()->transform().Find("Number")->gameObject()->GetComponent<engine::ui::Text>();
    label->SetText(std::to_string(page * 12 + level + 1));
  }
};

TEST(InterfaceKitPictureTest, ALevelGridCarouselAndASwipedListWithItsScrollBar) {
  engine::test::TestApp t;
  engine::HeadlessRenderer renderer(t.app());
  ASSERT_TRUE(renderer.ok());
  UIScrollbarExt::Install();
  auto* camObject = Object::Create("Main Camera");
  camObject->tag = "MainCamera";
  camObject->transform().SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->orthographicSize = 6.4f;
  cam->backgroundColor = {0.16f, 0.2f, 0.32f, 1};

  // ---- the canvas: a carousel of level pages ----
  auto* canvas = Object::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  auto* scaler = canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {720, 1280};
  auto* view = Object::Create("Carousel", canvas->gameObject())->AddComponent<RectTransform>();
  view->SetSizeDelta({660, 600});
  view->SetAnchoredPosition({0, 300});
  view->gameObject()->AddComponent<engine::ui::Image>()->SetColor({1, 1, 1, 0.08f});
  auto* viewport = Object::Create("Viewport", view->gameObject())->AddComponent<RectTransform>();
  viewport->SetAnchors({0, 0}, {1, 1});
  viewport->SetSizeDelta({0, 0});
  viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->vertical = false;
  scroll->viewport = viewport;
  auto* content = Object::Create("Content", viewport->gameObject())->AddComponent<RectTransform>();
  scroll->content = content;
  auto* snap = view->gameObject()->AddComponent<SvcModule::HorizontalScrollRectSnap>();
  snap->SetActiveIcon({"ui", "score_star_on"});
  snap->SetDeactiveIcon({"ui", "score_star"});
  snap->SetIndicatorInterval(8);
  snap->SetIndicatorOffset(56);  // below the view's lower edge
  snap->SetItemIndicatorAlign(SvcModule::ITEM_INDICATOR_ALIGN::BOTTOM);

  engine::Templates::Register("picture/Page", [](Object* parent) {
    auto* page = Object::Create("Page", parent)->AddComponent<engine::ui::Image>();
    page->SetSprite("ui", "panel");
    page->type = engine::ui::Image::Type::Sliced;
    page->rectTransform()->SetSizeDelta({660, 560});
    return page->gameObject();
  });
  engine::Templates::Register("picture/Level", [](Object* parent) {
    auto* button = Object::Create("Level", parent)->AddComponent<engine::ui::Image>();
    button->SetSprite("ui", "button");
    button->type = engine::ui::Image::Type::Sliced;
    button->rectTransform()->SetSizeDelta({130, 110});
    auto* shadow = button->gameObject()->AddComponent<engine::ui::Shadow>();
    shadow->effectDistance = {0, -6};
    shadow->effectColor = {0, 0, 0, 0.35f};
    auto* number = Object::Create("Number", button->gameObject())->AddComponent<engine::ui::Text>();
    number->rectTransform()->SetAnchors({0, 0}, {1, 1});
    number->rectTransform()->SetSizeDelta({0, 0});
    number->alignment = engine::TextAnchor::MiddleCenter;
    number->fontSize = 44;
    number->font = "Sans Bold";
    number->SetColor({0.36f, 0.2f, 0.05f, 1});
    number->raycastTarget = false;
    button->gameObject()->AddComponent<SvcModule::ButtonGraphics>();
    button->gameObject()->AddComponent<SvcModule::SelectableEffectShadow>();
    return button->gameObject();
  });
  auto* grid = view->gameObject()->AddComponent<SvcModule::ScrollRectLevel>();
  grid->SetEventListener(Object::Create("Numbers")->AddComponent<Numbers>()->gameObject());
  grid->SetPageTemplate("picture/Page");
  grid->SetLevelTemplate("picture/Level");
  t.RunFrames(1);
  grid->Rebuild(3, 3, 4);
  t.RunFrames(3);
  ASSERT_EQ(snap->items().size(), 3u);
  snap->Move(1);
  t.RunFor(0.5);  // glided to the second page

  // ---- the toolkit: a list of rows being swiped, with its automatic bar ----
  Object* listObject = Object::Create("List");
  listObject->transform().SetPosition({-3.2f, -1.7f, 0});
  listObject->AddComponent<engine::ClipRect>()->rect = {0, -4.4f, 6.8f, 4.4f};  // the bar at the edge too
  auto* bg = Object::Create("Background", listObject);
  bg->transform().SetLocalPosition({3.2f, -2.2f, 1});
  bg->AddComponent<engine::BoxCollider>()->size = {6.4f, 4.4f, 1};
  Object* rows = Object::Create("Rows", listObject);
  for (int i = 0; i < 12; ++i) {
    Object* row = Object::Create("Row", rows);
    row->transform().SetLocalPosition({3.1f, -0.5f - 1.0f * i, 0});
    auto* s = row->AddComponent<engine::SpriteRenderer>();
    s->SetSprite("ui", "panel");
    s->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    s->size = {6, 0.9f};
    Object* label = Object::Create("Label", row);
    label->transform().SetLocalPosition({-2.7f, 0, -0.1f});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = "Row " + std::to_string(i + 1);
    text->size = 0.4f;
    text->anchor = engine::TextAnchor::MiddleLeft;
    text->SetColor({0.3f, 0.2f, 0.4f, 1});
  }
  auto* area = listObject->AddComponent<engine::ui::UIScrollableArea>();
  area->contentContainer = rows;
  area->backgroundUIItem = bg->AddComponent<engine::UIItem>();
  area->SetVisibleAreaLength(4.4f);
  area->SetContentLength(12);
  area->SetAutoScrollBar(true);
  area->SetEnabled(false);
  area->SetEnabled(true);
  t.Step();
  engine::test::PointerDown(t, {360, 150});
  for (float y = 170; y <= 350; y += 20) engine::test::PointerMove(t, {360, y});
  t.RunFor(0.3);  // held mid-swipe: the bar has faded in

  const std::string path = std::string(NINEFOLD_BINARY_DIR) + "/interface-kit.png";
  ASSERT_TRUE(t.app().Screenshot(path));
  engine::Image img = engine::LoadPng(path);
  ASSERT_EQ(img.width, 720);
  ASSERT_EQ(img.height, 1280);
  auto pixel = [&](Vec2 screen) { return img.At(static_cast<int>(screen.x), img.height - 1 - static_cast<int>(screen.y)); };
  auto background = pixel({20, 20});
  // The bar: dark, near the right edge where the list is.
  auto* bar = dynamic_cast<UIScrollbarExt*>(area->scrollBar.get());
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->matColor.a, 0.5f);
  Vec2 barAt = engine::test::WorldToScreen(bar->center->transform().position(), cam);
  auto barPixel = pixel(barAt);
  EXPECT_LT(barPixel & 0xFF, background & 0xFF) << "the bar darkens what is under it";
  // A level button of the page that came to rest at the view's centre.
  auto* page = snap->items()[1].get();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(snap->lastIndex(), 1);
  engine::test::PointerUp(t, {360, 350});
  engine::Templates::Unregister("picture/Page");
  engine::Templates::Unregister("picture/Level");
  engine::ui::UIScrollableArea::SetAutoScrollBarFactory(nullptr);
}

}  // namespace
}  // namespace scene::test
