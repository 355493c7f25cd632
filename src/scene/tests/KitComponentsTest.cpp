// The small tween and layout components of the screens.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"
#include "src/foundation/sound/TLSound.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/scene/kit/AnimateColorChange.h"
#include "src/scene/kit/BGStretch.h"
#include "src/scene/kit/AnimateScaleUpDown.h"
#include "src/scene/kit/AnimateShine.h"
#include "src/scene/kit/AnimateUpDown.h"
#include "src/scene/kit/CustomLineRenderer.h"
#include "src/scene/kit/JellyButtonTween.h"
#include "src/scene/kit/JewelBannerAnchor.h"
#include "src/scene/kit/ScreenStretch.h"
#include "src/scene/kit/SoundMaxChannel.h"
#include "src/scene/tests/FakeAds.h"

namespace scene {
namespace {

using engine::Object;
using engine::Vec3;

TEST(AnimateColorChangeTest, OneFlashAtATimeAndStopTurnsWhite) {
  engine::test::TestApp t;
  auto make = [](const char* name) {
    auto* c = Object::Create(name)->AddComponent<AnimateColorChange>();
    c->remainCount = c->gameObject()->AddComponent<engine::TextMesh>();
    return c;
  };
  AnimateColorChange* a = make("a");
  AnimateColorChange* b = make("b");
  a->Play();
  t.RunFor(0.5);
  const engine::Color halfway = a->remainCount->color();
  EXPECT_LT(halfway.g, 0.9f);
  EXPECT_FLOAT_EQ(halfway.r, 1);
  b->Play();
  t.RunFor(0.3);
  EXPECT_EQ(a->remainCount->color(), halfway) << "b's start stopped a's flash";
  EXPECT_LT(b->remainCount->color().g, 0.9f);
  t.RunFor(3);
  EXPECT_LT(b->remainCount->color().g, 1.0f) << "it keeps flashing";
  b->Stop();
  EXPECT_EQ(b->remainCount->color(), engine::Color::white());
  EXPECT_TRUE(engine::tween::TweensById(AnimateColorChange::TweenId).empty());
}

TEST(AnimateScaleUpDownTest, BreathesWhileEnabledAndRestsAtTheUpScale) {
  engine::test::TestApp t;
  Object* holder = Object::Create("holder");
  holder->SetActive(false);
  auto* c = holder->AddComponent<AnimateScaleUpDown>();
  c->obj = Object::Create("icon");
  c->upScale = {1, 1, 1};
  c->downScale = {0.5f, 0.5f, 1};
  holder->SetActive(true);
  t.RunFor(0.5);
  const float mid = c->obj->transform().localScale().x;
  EXPECT_GT(mid, 0.5f);
  EXPECT_LT(mid, 1.0f);
  EXPECT_EQ(engine::tween::TweensById("AnimateColorUpDown").size(), 1u);
  holder->SetActive(false);
  EXPECT_EQ(c->obj->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST(AnimateShineTest, TurnsAQuarterAgainAndAgainUntilInactive) {
  engine::test::TestApp t;
  Object* o = Object::Create("shine");
  o->SetActive(false);
  auto* shine = o->AddComponent<AnimateShine>();
  shine->animateSec = 1;
  o->SetActive(true);
  t.RunFor(0.5);
  EXPECT_NEAR(o->transform().localEulerAngles().z, 45, 1.5);
  t.RunFor(0.6);
  EXPECT_NEAR(o->transform().localEulerAngles().z, 90, 1e-3);
  t.RunFor(2);
  EXPECT_NEAR(o->transform().localEulerAngles().z, 90, 1e-3) << "already there: no motion";
  EXPECT_EQ(engine::tween::KillTarget(o), 1) << "yet the turn keeps being repeated";
  o->SetActive(false);
  t.RunFor(2);
  EXPECT_EQ(engine::tween::KillTarget(o), 0) << "inactive, it stops";
}

TEST(AnimateUpDownTest, FloatsFromWhereItWasMadeAndReturnsThere) {
  engine::test::TestApp t;
  Object* o = Object::Create("crown");
  o->transform().SetLocalPosition({1, 2, 0});
  auto* anim = o->AddComponent<AnimateUpDown>();
  anim->SetEnabled(false);
  o->transform().SetLocalPosition({5, 5, 0});  // moved after it was made
  anim->SetEnabled(true);
  EXPECT_EQ(o->transform().localPosition(), (Vec3{1, 2, 0}));
  t.RunFor(1.02);
  EXPECT_NEAR(o->transform().localPosition().y, 2.15f, 1e-3);
  t.RunFor(1);
  EXPECT_NEAR(o->transform().localPosition().y, 2, 1e-2) << "and back";
  t.RunFor(0.5);
  anim->StopAnimation();
  EXPECT_EQ(o->transform().localPosition(), (Vec3{1, 2, 0}));
}

class JellyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Object* o = Object::Create("btn_play");
    o->SetActive(false);
    item = o->AddComponent<engine::UIItem>();
    o->transform().SetLocalScale({2, 2, 1});
    jelly = o->AddComponent<JellyButtonTween>();
  }
  void Start() { jelly->gameObject()->SetActive(true); }
  float Scale() const { return jelly->gameObject()->transform().localScale().x; }
  engine::test::TestApp t;
  engine::UIItem* item = nullptr;
  JellyButtonTween* jelly = nullptr;
};

TEST_F(JellyTest, APressSnapsSmallAndSpringsPastRestAndTheReleaseBack) {
  Start();
  item->Press();
  EXPECT_FLOAT_EQ(Scale(), 1.8f);
  t.RunFor(0.5);
  EXPECT_NEAR(Scale(), 2.2f, 0.05f) << "springs to 1.1 of the rest scale";
  item->Up(true);
  t.RunFor(1.5);
  EXPECT_NEAR(Scale(), 2.0f, 1e-3);
  EXPECT_FALSE(jelly->internalTweenInProgress());
}

TEST_F(JellyTest, ASecondPressWithoutAReleaseSnapsButStartsNoTween) {
  jelly->InternalSetUseOnReleaseInsteadOfOnUp(true);  // leaving the item is no release then
  Start();
  item->Press();
  auto first = engine::tween::TweensById("BUTTON_TWEEN_btn_play");
  ASSERT_EQ(first.size(), 1u);
  t.RunFor(0.2);
  item->Exit();
  item->Press();
  EXPECT_FLOAT_EQ(Scale(), 1.8f);
  auto now = engine::tween::TweensById("BUTTON_TWEEN_btn_play");
  ASSERT_EQ(now.size(), 1u);
  EXPECT_GT(now[0].Elapsed(), 0.1) << "the spring already running goes on; no new one";
}

TEST_F(JellyTest, WithoutADurationAPressRestsAndAReleaseShrinks) {
  jelly->tweenDuration = 0;
  Start();
  item->Press();
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  item->Up(true);
  EXPECT_FLOAT_EQ(Scale(), 1.8f);
  EXPECT_TRUE(engine::tween::TweensById("BUTTON_TWEEN_btn_play").empty());
}

TEST(CustomLineRendererTest, PointsAreBoundedAndEverySegmentIsTwoTriangles) {
  engine::test::TestApp t;
  auto* line = Object::Create("line")->AddComponent<CustomLineRenderer>();
  line->SetVertexCount(40000);
  EXPECT_EQ(line->points().size(), 32767u);
  EXPECT_EQ(line->mesh()->vertices.size(), 2u * 32767);
  line->SetVertexCount(-4);
  EXPECT_TRUE(line->points().empty());

  line->SetVertexCount(3);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(1, {2, 0, 0});
  line->SetPosition(2, {2, 2, 0});
  line->SetPosition(-1, {9, 9, 9});
  line->SetPosition(3, {9, 9, 9});
  line->SetWidth(-1, 7);
  line->SetWidth(2, 1);
  EXPECT_EQ(line->points()[2].position, (Vec3{2, 2, 0}));
  line->SetWidth(1.0f, 3.0f);  // 1, 2, 3
  line->SetScale(1);
  t.Step();
  const auto& mesh = *line->mesh();
  EXPECT_EQ(mesh.ValidTriangleCount(), 4) << "two triangles for each of the two segments";
  EXPECT_EQ(line->indices(), (std::vector<int>{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5}));
  // The first point stands across the first segment, half its width to each side.
  EXPECT_NEAR(mesh.vertices[0].y, -0.5f, 1e-5);
  EXPECT_NEAR(mesh.vertices[1].y, 0.5f, 1e-5);
  // The corner takes the joint of both segments' sides.
  EXPECT_NEAR(mesh.vertices[3].x, 2 - std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(mesh.vertices[3].y, std::sqrt(0.5f), 1e-4);
  // The last point stands across the last segment.
  EXPECT_NEAR(mesh.vertices[4].x, 3.5f, 1e-5);
  EXPECT_NEAR(mesh.vertices[5].x, 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(mesh.uv[2].x, 2) << "the texture runs along the line by distance";
  EXPECT_FLOAT_EQ(mesh.uv[5].y, 1);
  EXPECT_FALSE(line->isDirty());
}

TEST(CustomLineRendererTest, ALineOfNoLengthHasNoTextureRepeatsAndNoNumbersLost) {
  engine::test::TestApp t;
  auto* line = Object::Create("dot")->AddComponent<CustomLineRenderer>();
  line->SetVertexCount(2);
  line->SetScale(3);
  t.Step();
  for (const auto& uv : line->mesh()->uv) EXPECT_TRUE(std::isfinite(uv.x));
  for (const auto& v : line->mesh()->vertices) EXPECT_EQ(v, Vec3{});
}

TEST(ScreenStretchTest, TheContentCoversTheViewKeepingItsProportions) {
  engine::test::TestApp t;  // 720 x 1280
  engine::SpriteLibrary::Current().AddCollection("bg", R"({"pixelsPerUnit": 1, "sprites": {"wide": {"size": [4, 2], "layers": []}}})");
  auto* cam = Object::Create("cam")->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  Object* o = Object::Create("background");
  o->AddComponent<engine::SpriteRenderer>()->SetSprite("bg", "wide");
  auto* stretch = o->AddComponent<ScreenStretch>();
  stretch->cam = cam;
  t.Step();
  EXPECT_NEAR(o->transform().localScale().x, 8, 1e-4) << "a wide picture fills the height of 16";
  EXPECT_NEAR(stretch->screenSize, 9, 1e-4);
  o->transform().SetLocalScale({1, 1, 1});
  t.RunFor(6);
  EXPECT_EQ(o->transform().localScale(), (Vec3{1, 1, 1})) << "the same width is not fitted again";
}

// A 720 x 1280 screen seen through a camera 16 units high: 80 pixels to a unit.
TEST(JewelBannerAnchorTest, TheBottomBarClearsTheBannerAndTheSafeAreaUnlessThePlayerPaid) {
  const struct {
    const char* who;
    bool rich, adfree, manager;
    float bottom;
  } cases[] = {
      {"a payer", true, false, true, -8},
      {"an owner of adfree", false, true, true, -8},
      {"a player who has not paid", false, false, true, -8 + 1.25f + 0.5f},
      {"before the ad manager exists", false, false, false, -8 + 0.5f},
  };
  for (const auto& c : cases) {
    engine::test::TestApp t;
    scene::test::FakeAds ads(c.manager);
    ads.rich = c.rich;
    if (c.adfree) ads.items["adfree"] = 1;
    ads.bannerHeight = 100;
    engine::Screen::SetSafeArea({0, 40, 720, 1180});  // 40 pixels below, 60 above
    Object* camObj = Object::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<engine::Camera>()->orthographicSize = 8;
    auto* anchor = Object::Create("anchor")->AddComponent<JewelBannerAnchor>();
    anchor->Init();
    EXPECT_FLOAT_EQ(anchor->totalpoint.y, 16) << c.who;
    EXPECT_NEAR(anchor->bottomPositionY, c.bottom, 1e-4) << c.who;
    EXPECT_NEAR(anchor->topPositionY, 8 - 0.75f, 1e-4) << c.who;

    Object* bar = Object::Create("bar");
    bar->transform().SetLocalPosition({3, 0, -2});
    anchor->SetBottomPosition(bar);
    EXPECT_EQ(bar->transform().localPosition(), (Vec3{3, anchor->bottomPositionY, -2})) << c.who;
    EXPECT_NEAR(anchor->GetScreenSize().y, 8 - c.bottom, 1e-4) << c.who;
  }
}

TEST(JewelBannerAnchorTest, WidgetIntervalsFitWholeRowsBetweenTheMasks) {
  engine::test::TestApp t;
  Object* top = Object::Create("top");
  Object* bottom = Object::Create("bottom");
  top->transform().SetLocalPosition({0, 6, 0});
  bottom->transform().SetLocalPosition({0, -3, 0});
  EXPECT_FLOAT_EQ(JewelBannerAnchor::GetWidgetInterval(top, bottom, 2), 7.0f / 4);
  EXPECT_FLOAT_EQ(JewelBannerAnchor::GetWidgetInterval(top, bottom, 0), 0) << "no interval: nothing to fit";
}

TEST(BGStretchTest, TheMaterialsTextureCoversTheViewKeepingItsProportions) {
  engine::test::TestApp t;  // 720 x 1280: a view 9 wide and 16 high
  engine::SpriteLibrary::Current().AddCollection(
      "bg", R"({"pixelsPerUnit": 1, "sprites": {"wide": {"size": [4, 2], "layers": []}, "tall": {"size": [1, 4], "layers": []}}})");
  auto* cam = Object::Create("cam")->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  const struct {
    const char* texture;
    Vec3 scale;
  } cases[] = {{"wide", {32, 16, 1}}, {"tall", {9, 36, 1}}};
  for (const auto& c : cases) {
    Object* o = Object::Create("background");
    auto look = std::make_shared<engine::Material>();
    look->textureCollection = "bg";
    look->texture = c.texture;
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);
    auto* stretch = o->AddComponent<BGStretch>();
    stretch->cam = cam;
    stretch->StretchScale();
    EXPECT_EQ(o->transform().localScale(), c.scale) << c.texture;
  }
  Object* bare = Object::Create("bare");
  bare->AddComponent<engine::MeshRenderer>();
  auto* stretch = bare->AddComponent<BGStretch>();
  stretch->cam = cam;
  stretch->StretchScale();
  EXPECT_EQ(bare->transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_TRUE(t.log().Contains("needs a camera and a material with a main texture"));
}

TEST(SoundMaxChannelTest, OnlyEntriesOfZeroOrMoreCapTheirClip) {
  SvcModule::TLSound::TLSoundHelper::ResetForTesting();
  engine::test::TestApp t;
  Object* o = Object::Create("caps");
  auto* caps = o->AddComponent<SoundMaxChannel>();
  caps->sounds = {{"jewel", 2}, {"wrong", -1}};
  t.Step();
  auto& sound = SvcModule::TLSound::TLSound::Instance();
  ASSERT_NE(sound.FindClipInfoByName("jewel"), nullptr);
  EXPECT_EQ(sound.FindClipInfoByName("jewel")->maxCnt, 2);
  EXPECT_EQ(sound.FindClipInfoByName("wrong")->maxCnt, 0);
  SvcModule::TLSound::TLSoundHelper::ResetForTesting();
}

}  // namespace
}  // namespace scene
