// Unit conversions, the message plate, press tinting, typed texts and sprite buttons.
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "src/scene/MessageBlock.h"
#include "src/scene/SpriteButton.h"
#include "src/scene/TLTool.h"
#include "src/scene/TextWrap.h"
#include "src/scene/UIColorUpDown.h"

namespace scene {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec3;

TEST(TLToolTest, ConversionsThroughAnOrthographicCamera) {
  engine::test::TestApp t;  // 720 x 1280 pixels at 320 dpi
  auto* cam = Object::Create("cam")->AddComponent<engine::Camera>();
  cam->orthographicSize = 5;
  EXPECT_FLOAT_EQ(TLTool::GetScreenDPI(), 320);
  EXPECT_FLOAT_EQ(TLTool::ConvertPixelToWorldLength(cam, 128), 1);
  EXPECT_FLOAT_EQ(TLTool::ConvertPixelToMillimeter(cam, 320), 25.4f);
  EXPECT_FLOAT_EQ(TLTool::ConvertMillimeterToWorldLength(cam, 25.4f), TLTool::ConvertPixelToWorldLength(cam, 320));
  cam->rect = {0, 0, 1, 0.5f};  // half the screen's height shows the same view
  EXPECT_FLOAT_EQ(TLTool::ConvertPixelToWorldLength(cam, 64), 1);
}

TEST(TLToolTest, AMissingCameraIsAssertedAndGivesMinusOne) {
  engine::test::TestApp t;
  EXPECT_EQ(TLTool::ConvertPixelToMillimeter(nullptr, 10), -1);
  EXPECT_EQ(TLTool::ConvertPixelToWorldLength(nullptr, 10), -1);
  EXPECT_EQ(TLTool::ConvertMillimeterToWorldLength(nullptr, 10), -1);
  EXPECT_EQ(t.log().Count("Camera_is_null"), 3);
}

TEST(TLToolTest, ADeviceWithoutADensityCountsAs160) {
  engine::test::TestApp t;
  engine::AppConfig config;
  config.dpi = 0;
  engine::App noDensity(config);
  EXPECT_FLOAT_EQ(TLTool::GetScreenDPI(), 160);
}

TEST(TLToolTest, CanvasRateFollowsTheLongerSide) {
  engine::test::TestApp t;  // portrait: by height
  CanvasScalerInfo scaler{360, 640, 1};
  EXPECT_FLOAT_EQ(TLTool::GetRateCanvasPixel(&scaler), 2);
  t.app().SetScreenSize(1280, 720);  // landscape: by width
  EXPECT_FLOAT_EQ(TLTool::GetRateCanvasPixel(&scaler), 1280.0f / 360);
  EXPECT_FLOAT_EQ(TLTool::GetRateCanvasPixel(nullptr), 1);
  EXPECT_TRUE(t.log().Contains("[ASSERT]"));
}

struct BlockFixture {
  engine::test::TestApp t;
  engine::Camera* cam = Object::Create("cam")->AddComponent<engine::Camera>();
  Object* root = Object::Create("block");
  MessageBlock* block = root->AddComponent<MessageBlock>();
  engine::SpriteRenderer* plate = nullptr;
  BlockFixture() {
    cam->orthographicSize = 5;
    Object* plane = Object::Create("plane", root);
    plate = plane->AddComponent<engine::SpriteRenderer>();
    plate->SetColor(Color::black());
    Object* circle = Object::Create("circle", root);
    circle->AddComponent<engine::SpriteRenderer>();
    Object* message = Object::Create("message", root);
    message->AddComponent<engine::TextMesh>();
    block->plane = plane;
    block->circle = circle;
    block->message = message;
  }
};

TEST(MessageBlockTest, ShowHangsItBeforeTheCameraScaledToTheView) {
  BlockFixture f;
  f.block->SetText("Connecting");
  EXPECT_EQ(f.block->Text(), "Connecting");
  f.block->Show(f.cam);
  EXPECT_EQ(f.root->parent(), f.cam->gameObject());
  EXPECT_EQ(f.root->transform().localPosition(), Vec3(0, 0, 1));
  const float w = 5.625f;
  EXPECT_EQ(f.block->circle->transform().localScale(), Vec3(w, w, w));
  EXPECT_FLOAT_EQ(f.block->message->transform().localScale().x, w * 0.022500057f);
  EXPECT_FLOAT_EQ(f.block->message->transform().localPosition().y, -0.15f * w);
  EXPECT_EQ(f.block->plane->transform().localScale(), Vec3(w, 10, 1));
  EXPECT_EQ(f.plate->color().a, 0);
  f.t.RunFor(0.4);
  EXPECT_FLOAT_EQ(f.plate->color().a, 0.5f);
  EXPECT_LT(f.block->circle->transform().localEulerAngles().z, 0.0f + 360 * 28);
  EXPECT_GT(f.block->circle->transform().localEulerAngles().z, 0.0f);  // counter-clockwise
}

TEST(MessageBlockTest, HideFadesThePlateThenSwitchesTheBlockOff) {
  BlockFixture f;
  f.block->Show(f.cam);
  f.t.RunFor(0.4);
  f.block->Hide();
  EXPECT_TRUE(f.root->activeSelf());
  f.t.RunFor(0.4);
  EXPECT_EQ(f.plate->color().a, 0);
  EXPECT_FALSE(f.root->activeSelf());
  f.block->SetPlaneColor(Color(1, 0, 0, 1));
  EXPECT_EQ(f.plate->color(), Color(1, 0, 0, 1));
}

TEST(MessageBlockTest, AMissingCameraIsAssertedAndNothingMoves) {
  BlockFixture f;
  f.block->Show(nullptr);
  EXPECT_TRUE(f.t.log().Contains("[ASSERT]"));
  EXPECT_EQ(f.root->parent(), nullptr);
}

struct TintFixture {
  engine::test::TestApp t;
  Object* button = Object::Create("button");
  engine::UIItem* item = button->AddComponent<engine::UIItem>();
  engine::SpriteRenderer* face = button->AddComponent<engine::SpriteRenderer>();
  Object* child = Object::Create("icon", button);
  engine::SpriteRenderer* icon = child->AddComponent<engine::SpriteRenderer>();
  engine::TextMesh* label = Object::Create("label", button)->AddComponent<engine::TextMesh>();
  TintFixture() {
    icon->SetColor(Color(1, 0.8f, 0.6f, 1));
    label->SetColor(Color(0.2f, 0.4f, 1, 1));
    child->SetActive(false);  // inactive parts are tinted too
  }
};

void ExpectColor(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 1e-5);
  EXPECT_NEAR(a.g, b.g, 1e-5);
  EXPECT_NEAR(a.b, b.b, 1e-5);
  EXPECT_NEAR(a.a, b.a, 1e-5);
}

TEST(UIColorUpDownTest, PressingDarkensChildrenByTheDownColourAndTheTargetToIt) {
  TintFixture f;
  auto* tint = f.button->AddComponent<UIColorUpDown>();
  tint->isChildTween = true;
  tint->downColor = Color(0.5f, 0.5f, 0.5f, 1);
  f.t.Step();  // captures at start
  EXPECT_EQ(tint->sprites.size(), 2u);
  EXPECT_EQ(tint->texts.size(), 1u);
  f.item->Press();
  f.t.RunFor(0.3);
  ExpectColor(f.face->color(), Color(0.5f, 0.5f, 0.5f, 1));
  ExpectColor(f.icon->color(), Color(0.5f, 0.4f, 0.3f, 1));
  ExpectColor(f.label->color(), Color(0.1f, 0.2f, 0.5f, 1));
  f.item->Up(true);
  f.t.RunFor(0.3);
  ExpectColor(f.face->color(), Color::white());  // the target's up colour
  ExpectColor(f.icon->color(), Color(1, 0.8f, 0.6f, 1));
  ExpectColor(f.label->color(), Color(0.2f, 0.4f, 1, 1));
}

TEST(UIColorUpDownTest, WithoutChildTweensOnlyTheTargetIsTintedAndAThemeShowsTheUpColour) {
  TintFixture f;
  auto* tint = f.button->AddComponent<UIColorUpDown>();
  tint->downColor = Color(0, 0, 0, 1);
  tint->SetUpColor(Color(0.9f, 0.9f, 0.9f, 1));
  f.t.Step();
  EXPECT_EQ(tint->sprites.size(), 1u);
  EXPECT_EQ(f.face->color(), Color::white());  // captured, not changed
  tint->sprites.clear();
  tint->texts.clear();
  tint->OnChangeTheme();
  EXPECT_EQ(f.face->color(), Color(0.9f, 0.9f, 0.9f, 1));
  f.item->Press();
  f.t.RunFor(0.3);
  ExpectColor(f.face->color(), Color(0, 0, 0, 1));
  ExpectColor(f.icon->color(), Color(1, 0.8f, 0.6f, 1));
  tint->SetEnabled(false);
  f.item->Up(true);
  f.t.RunFor(0.3);
  ExpectColor(f.face->color(), Color(0, 0, 0, 1));  // no longer listening
}

TEST(TextWrapTest, TheMeshIsRewrittenOnlyWhenTheValueChanges) {
  engine::test::TestApp t;
  auto* mesh = Object::Create("score")->AddComponent<engine::TextMesh>();
  TextWrap<int> score(mesh, 3);
  EXPECT_EQ(mesh->text, "3");
  score.SetValue(5);
  EXPECT_EQ(mesh->text, "5");
  mesh->text = "edited";
  score.SetValue(5);  // the same value: the mesh is left alone
  EXPECT_EQ(mesh->text, "edited");
  score.setValue(5);  // always shows
  EXPECT_EQ(mesh->text, "5");

  score.SetCustomConverter([](const int& v) { return "x" + std::to_string(v); });
  score.SetValue(7);
  EXPECT_EQ(mesh->text, "x7");
  score.setValue(8);  // without the converter
  EXPECT_EQ(mesh->text, "8");
  EXPECT_EQ(score.Value(), 8);

  Object::DestroyImmediate(mesh->gameObject());
  score.SetValue(9);  // a mesh gone meanwhile is left alone
  EXPECT_EQ(score.Value(), 9);
  EXPECT_EQ(TextMeshExt::From<int>(nullptr, 1), nullptr);
}

TEST(SpriteButtonTest, StateSpritesAreLookedUpByNameAndHitTestsFindButtons) {
  engine::test::TestApp t;
  engine::SpriteLibrary::Current().AddCollection(
      "buttons", R"({"sprites": {"btn_down": {"size": [4, 4], "layers": []}, "btn_idle": {"size": [4, 4], "layers": []},
                    "btn_up": {"size": [4, 4], "layers": []}}})");
  auto* cam = Object::Create("cam")->AddComponent<engine::Camera>();
  cam->transform().SetPosition({0, 0, -10});
  Object* a = Object::Create("a");
  a->AddComponent<engine::SpriteRenderer>()->collection = "buttons";
  a->AddComponent<engine::BoxCollider>();
  auto* button = a->AddComponent<SpriteButton>();
  button->SetButtonDownSprite("btn_down");
  button->SetButtonUpSprite("btn_up");
  button->SetButtonPressedSprite("nothing");
  EXPECT_EQ(button->buttonDownSpriteId(), 0);
  EXPECT_EQ(button->buttonUpSpriteId(), 2);
  EXPECT_EQ(button->buttonPressedSpriteId(), -1);
  button->SetSpriteName("btn_idle");
  EXPECT_EQ(button->sprite->spriteName, "btn_idle");
  EXPECT_EQ(button->ButtonUpSprite(), "btn_idle");
  EXPECT_EQ(button->buttonPressedSpriteId(), 1);

  Object* b = Object::Create("b");  // nearer, over a
  b->transform().SetPosition({0, 0, -1});
  b->AddComponent<engine::BoxCollider>();
  auto* front = b->AddComponent<SpriteButton>();
  Object* plain = Object::Create("plain");  // a collider without a button
  plain->transform().SetPosition({0, 0, -2});
  plain->AddComponent<engine::BoxCollider>();

  engine::Vec2 centre = engine::test::WorldToScreen({0, 0, 0}, cam);
  EXPECT_EQ(SpriteButton::HitTest(cam, centre), nullptr);  // the plain box is nearest
  EXPECT_EQ(SpriteButton::HitTestAll(cam, centre), (std::vector<SpriteButton*>{front, button}));
  EXPECT_TRUE(SpriteButton::HitTestAll(cam, engine::test::WorldToScreen({3, 3, 0}, cam)).empty());
  EXPECT_EQ(SpriteButton::HitTest(nullptr, centre), nullptr);
}

}  // namespace
}  // namespace scene
