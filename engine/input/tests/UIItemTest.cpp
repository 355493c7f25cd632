#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// 720x1280 screen; a camera at z -10 with orthographic size 5 shows 128 px per unit,
// world (0, 0) at the screen centre (360, 640).
Camera* MakeCamera(const std::string& name, float depth, Vec3 pos = {0, 0, -10}) {
  Object* o = Object::Create(name);
  o->transform().SetPosition(pos);
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->depth = depth;
  return cam;
}

BoxCollider* MakeBox(const std::string& name, Vec3 pos, Vec3 size = {1, 1, 1}, Object* parent = nullptr) {
  Object* o = Object::Create(name, parent);
  o->transform().SetPosition(pos);
  auto* box = o->AddComponent<BoxCollider>();
  box->size = size;
  return box;
}

// Records every event of an item as "<item>.<event>".
UIItem* MakeItem(Object* o, std::vector<std::string>& log) {
  auto* item = o->AddComponent<UIItem>();
  std::string n = o->name();
  item->OnDown.Add([&log, n] { log.push_back(n + ".down"); });
  item->OnUp.Add([&log, n] { log.push_back(n + ".up"); });
  item->OnClick.Add([&log, n] { log.push_back(n + ".click"); });
  item->OnRelease.Add([&log, n] { log.push_back(n + ".release"); });
  item->OnClickUIItem.Add([&log, item](UIItem* it) { log.push_back(it == item ? "item-ok" : "item-wrong"); });
  return item;
}

Vec2 Px(Vec3 world) { return test::WorldToScreen(world); }

TEST(Raycast, HitsTheNearestColliderAheadOfTheCamera) {
  test::TestApp t;
  Camera* cam = MakeCamera("cam", 0);
  BoxCollider* far = MakeBox("far", {0, 0, 5});
  BoxCollider* near = MakeBox("near", {0, 0, -2});
  MakeBox("behind", {0, 0, -20});
  BoxCollider* off = MakeBox("off", {2, 0, -3});
  auto hits = Physics::RaycastAll(*cam, Px({0, 0, 0}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, near);
  EXPECT_EQ(hits[1].collider, far);
  EXPECT_FLOAT_EQ(hits[0].point.z, -2.5f);
  EXPECT_FLOAT_EQ(hits[0].distance, 7.5f);
  EXPECT_EQ(Physics::Raycast(*cam, Px({2.4f, 0.4f, 0}))->collider, off);
  EXPECT_FALSE(Physics::Raycast(*cam, Px({1.0f, 2.0f, 0})));
}

TEST(Raycast, FollowsTheTransformAndSkipsWhatCannotBeHit) {
  struct Case {
    const char* name;
    Vec3 scale;
    float rotZ;
    Vec3 probe;
    bool hit;
  };
  const std::vector<Case> cases = {
      {"inside unscaled", {1, 1, 1}, 0, {0.45f, 0.45f, 0}, true},
      {"outside unscaled", {1, 1, 1}, 0, {0.6f, 0, 0}, false},
      {"scaled wide", {4, 1, 1}, 0, {1.9f, 0, 0}, true},
      {"scaled flat misses above", {4, 0.5f, 1}, 0, {0, 0.4f, 0}, false},
      {"mirrored scale still covers", {-2, 1, 1}, 0, {0.9f, 0, 0}, true},
      {"rotated 45 covers the diagonal tip", {1, 1, 1}, 45, {0, 0.68f, 0}, true},
      {"rotated 45 leaves the old corner", {1, 1, 1}, 45, {0.45f, 0.45f, 0}, false},
      {"collapsed scale covers nothing", {0, 1, 1}, 0, {0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestApp t;
    Camera* cam = MakeCamera("cam", 0);
    BoxCollider* box = MakeBox("box", {0, 0, 0});
    box->transform().SetLocalScale(c.scale);
    box->transform().SetLocalEulerAngles({0, 0, c.rotZ});
    EXPECT_EQ(Physics::Raycast(*cam, Px(c.probe)).has_value(), c.hit);
  }
  test::TestApp t;
  Camera* cam = MakeCamera("cam", 0);
  BoxCollider* disabled = MakeBox("disabled", {0, 0, 0});
  disabled->SetEnabled(false);
  BoxCollider* inactive = MakeBox("inactive", {0, 0, 1});
  inactive->gameObject()->SetActive(false);
  BoxCollider* hidden = MakeBox("other layer", {0, 0, 2});
  hidden->gameObject()->layer = 5;
  BoxCollider* doomed = MakeBox("doomed", {0, 0, 3});
  Object::Destroy(doomed->gameObject());
  EXPECT_FALSE(Physics::Raycast(*cam, Px({0, 0, 0}), ~(1u << 5)));
  EXPECT_EQ(Physics::Raycast(*cam, Px({0, 0, 0}))->collider, hidden);
  t.Step();
  EXPECT_EQ(Physics::RaycastAll(*cam, Px({0, 0, 0})).size(), 1u);
}

TEST(UIDispatch, HighestDepthCameraWithAnyHitDecides) {
  test::TestApp t;
  std::vector<std::string> log;
  Camera* low = MakeCamera("low", 0);
  Camera* high = MakeCamera("high", 3, {100, 0, -10});
  low->cullingMask = 1u << 0;
  high->cullingMask = 1u << 8;
  // Under the low camera: an item at the screen centre.
  MakeItem(MakeBox("scene", {0, 0, 0})->gameObject(), log);
  // Under the high camera, seen at the same screen point: two items, the nearer wins.
  BoxCollider* popFar = MakeBox("popFar", {100, 0, 2});
  BoxCollider* popNear = MakeBox("popNear", {100, 0, -1});
  popFar->gameObject()->layer = popNear->gameObject()->layer = 8;
  MakeItem(popFar->gameObject(), log);
  MakeItem(popNear->gameObject(), log);
  // A point the high camera sees empty falls through to the low camera.
  BoxCollider* lowSide = MakeBox("lowSide", {2, 3, 0});
  MakeItem(lowSide->gameObject(), log);

  test::TapScreen(t, {360, 640});
  EXPECT_EQ(log, (std::vector<std::string>{"popNear.down", "popNear.up", "popNear.click", "item-ok",
                                           "popNear.release"}));
  log.clear();
  test::TapScreen(t, Px({2, 3, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"lowSide.down", "lowSide.up", "lowSide.click", "item-ok",
                                           "lowSide.release"}));
}

TEST(UIDispatch, CurtainWithoutItemSwallowsThePress) {
  test::TestApp t;
  std::vector<std::string> log;
  MakeCamera("scene cam", 0);
  Camera* popupCam = MakeCamera("popup cam", 1, {50, 0, -10});
  MakeItem(MakeBox("button", {0, 0, 0})->gameObject(), log);
  BoxCollider* curtain = MakeBox("curtain", {50, 0, 0}, {20, 20, 1});
  test::TapScreen(t, {360, 640});
  EXPECT_TRUE(log.empty());
  auto* mgr = t.app().FindService<UIManager>();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(mgr->ColliderAt({360, 640}), curtain);
  EXPECT_EQ(mgr->ItemAt({360, 640}), nullptr);
  // Curtain off: the press reaches the scene again.
  curtain->gameObject()->SetActive(false);
  test::TapScreen(t, {360, 640});
  EXPECT_EQ(log.front(), "button.down");
  (void)popupCam;
}

TEST(UIDispatch, ClickNeedsTheUpOverTheItemReleaseAlwaysComes) {
  struct Case {
    const char* name;
    std::vector<std::pair<char, Vec3>> steps;  // d(own), m(ove), u(p) at a world point
    std::vector<std::string> expected;
  };
  const Vec3 on{0, 0, 0}, off{0, 3, 0};
  const std::vector<Case> cases = {
      {"tap on the item", {{'d', on}, {'u', on}}, {"b.down", "b.up", "b.click", "item-ok", "b.release"}},
      {"slide off and lift", {{'d', on}, {'m', off}, {'u', off}}, {"b.down", "b.up", "b.release"}},
      {"lift elsewhere in the same frame", {{'d', on}, {'u', off}}, {"b.down", "b.up", "b.release"}},
      {"slide off and back on",
       {{'d', on}, {'m', off}, {'m', on}, {'u', on}},
       {"b.down", "b.up", "b.down", "b.up", "b.click", "item-ok", "b.release"}},
      {"press elsewhere, lift on the item", {{'d', off}, {'m', on}, {'u', on}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestApp t;
    std::vector<std::string> log;
    MakeCamera("cam", 0);
    UIItem* item = MakeItem(MakeBox("b", on)->gameObject(), log);
    for (auto& [kind, where] : c.steps) {
      if (kind == 'd') test::PointerDown(t, Px(where));
      if (kind == 'm') test::PointerMove(t, Px(where));
      if (kind == 'u') test::PointerUp(t, Px(where));
    }
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(item->isPressed());
  }
}

TEST(UIDispatch, ParentItemTakesPressesOnChildColliderAndPressedStateIsVisible) {
  test::TestApp t;
  std::vector<std::string> log;
  MakeCamera("cam", 0);
  Object* button = Object::Create("button");
  UIItem* item = MakeItem(button, log);
  MakeBox("label", {0, 0, 0}, {1, 1, 1}, button);
  test::PointerDown(t, {360, 640});
  EXPECT_TRUE(item->isPressed());
  test::PointerUp(t, {360, 640});
  EXPECT_FALSE(item->isPressed());
  EXPECT_EQ(log.front(), "button.down");
  EXPECT_EQ(log.back(), "button.release");
}

TEST(UIDispatch, SubscribersCanBeRemovedAndHandlerFaultsAreContained) {
  test::TestApp t;
  MakeCamera("cam", 0);
  UIItem* item = MakeBox("b", {0, 0, 0})->gameObject()->AddComponent<UIItem>();
  int clicks = 0;
  int id = item->OnClick.Add([&] { ++clicks; });
  item->OnDown.Add([] { throw std::runtime_error("handler broke"); });
  test::TapScreen(t, {360, 640});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(t.log().Contains("handler broke"));
  item->OnClick.Remove(id);
  test::TapScreen(t, {360, 640});
  EXPECT_EQ(clicks, 1);
}

TEST(UIDispatch, ItemDestroyedOrDisabledWhilePressedGetsNoClick) {
  test::TestApp t;
  std::vector<std::string> log;
  MakeCamera("cam", 0);
  UIItem* a = MakeItem(MakeBox("a", {0, 0, 0})->gameObject(), log);
  a->OnDown.Add([a] { Object::DestroyImmediate(a->gameObject()); });
  test::TapScreen(t, {360, 640});
  EXPECT_EQ(log, (std::vector<std::string>{"a.down"}));

  log.clear();
  UIItem* b = MakeItem(MakeBox("b", {0, 0, 0})->gameObject(), log);
  test::PointerDown(t, {360, 640});
  b->SetEnabled(false);
  test::PointerUp(t, {360, 640});
  EXPECT_EQ(log, (std::vector<std::string>{"b.down", "b.release"}));
}

TEST(UIDispatch, TapWorldGoesThroughTheGivenOrMainCamera) {
  test::TestApp t;
  std::vector<std::string> log;
  EXPECT_FALSE(test::TapWorld(t, {0, 0, 0}));  // no camera yet: nothing sent
  Camera* side = MakeCamera("side", 0, {40, 0, -10});
  MakeItem(MakeBox("here", {0, 0, 0})->gameObject(), log);
  MakeItem(MakeBox("there", {41, 1, 0})->gameObject(), log);
  side->gameObject()->tag = "MainCamera";
  ASSERT_TRUE(test::TapWorld(t, {41, 1, 0}));
  EXPECT_EQ(log.front(), "there.down");
  log.clear();
  Camera* other = MakeCamera("other", -1);
  side->SetEnabled(false);
  ASSERT_TRUE(test::TapWorld(t, {0.2f, 0.2f, 0}, other));
  EXPECT_EQ(log.front(), "here.down");
}

}  // namespace
}  // namespace engine
