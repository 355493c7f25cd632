#include "src/scene/ChainPopBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/UIItem.h"
#include "engine/testing/TestApp.h"

namespace scene {
namespace {

using engine::Object;
using engine::Vec3;

constexpr double kFrame = 0.004;

Object* Item(const std::string& name, Object* parent, float y) {
  Object* o = Object::Create(name, parent);
  o->transform().SetLocalPosition({0, y, 0});
  o->AddComponent<engine::UIItem>();
  return o;
}

// A panel of buttons on three heights: two side by side at the top, one in the middle
// (reached through a plain holder), one at the bottom, and one to leave out.
struct PanelFixture {
  engine::test::TestApp t{[] {
    engine::test::TestAppOptions o;
    o.frameDelta = kFrame;
    return o;
  }()};
  Object* panel = Object::Create("panel");
  Object* left = Item("left", panel, 2);
  Object* right = Item("right", panel, 2);
  Object* holder = Object::Create("holder", panel);
  Object* middle = Item("middle", holder, 1);
  Object* bottom = Item("bottom", panel, 0);
  Object* skip = Item("skip", panel, 0.5f);

  // Elapsed time at the first frame each item had grown from nothing.
  std::map<std::string, double> RecordPopStarts(double seconds) {
    std::map<std::string, double> starts;
    std::map<std::string, bool> wasZero;
    for (Object* o : {left, right, middle, bottom, skip}) wasZero[o->name()] = o->transform().localScale().x == 0;
    double elapsed = 0;
    while (elapsed < seconds) {
      t.Step();
      elapsed += kFrame;
      for (Object* o : {left, right, middle, bottom, skip}) {
        float s = o->transform().localScale().x;
        if (s == 0) wasZero[o->name()] = true;
        if (s > 0 && wasZero[o->name()] && !starts.count(o->name())) starts[o->name()] = elapsed;
      }
    }
    return starts;
  }
};

std::vector<std::string> Names(const ChainPopBuilder& b) {
  std::vector<std::string> out;
  for (auto& i : b.items) out.push_back(i->name());
  return out;
}

TEST(ChainPopBuilderTest, CollectsItemsDepthFirstAndOrdersThemByHeight) {
  PanelFixture f;
  auto* b = f.panel->AddComponent<ChainPopBuilder>();
  EXPECT_EQ(Names(*b), (std::vector<std::string>{"left", "right", "middle", "skip", "bottom"}));
  b->items.clear();
  b->direction = ChainPopBuilder::Y_DIRECTION::UP;
  b->Init();
  EXPECT_EQ(Names(*b), (std::vector<std::string>{"bottom", "skip", "middle", "left", "right"}));
  b->Init();  // collecting again adds nothing twice
  EXPECT_EQ(b->items.size(), 5u);
}

TEST(ChainPopBuilderTest, RowsStartAnIntervalApartAndOneHeightPopsTogether) {
  struct Case {
    float delay;
    float interval;
  };
  for (Case c : {Case{0, 0.03f}, Case{0.1f, 0.03f}, Case{0, 0.1f}}) {
    SCOPED_TRACE(c.delay);
    SCOPED_TRACE(c.interval);
    PanelFixture f;
    auto* b = f.panel->AddComponent<ChainPopBuilder>();
    b->ignoreList = {engine::Ref<Object>(f.skip)};
    b->delaySecOnStart = c.delay;
    b->popIntervalSec = c.interval;
    b->SetEnabled(false);
    b->items.clear();
    b->Init();
    b->SetEnabled(true);
    auto starts = f.RecordPopStarts(0.6);
    ASSERT_EQ(starts.size(), 4u);
    // A row inserted at time T first shows in the frame that passes T.
    auto expectRowAt = [&](const std::string& name, double at) {
      SCOPED_TRACE(name);
      EXPECT_GT(starts[name], at - 1e-9);
      EXPECT_LE(starts[name], at + kFrame + 1e-9);
    };
    expectRowAt("left", c.delay);
    expectRowAt("middle", c.delay + c.interval);
    expectRowAt("bottom", c.delay + 2 * c.interval);
    EXPECT_EQ(starts["left"], starts["right"]);
    EXPECT_FALSE(starts.count("skip"));
    EXPECT_EQ(f.skip->transform().localScale(), Vec3(1, 1, 1));
    // Each item grows back to its own scale and settles after its little wobble.
    f.t.RunFor(0.5);
    for (Object* o : {f.left, f.right, f.middle, f.bottom}) EXPECT_EQ(o->transform().localScale(), Vec3(1, 1, 1));
  }
}

TEST(ChainPopBuilderTest, AnIgnoredNameIsLeftOutWhereverItSits) {
  PanelFixture f;
  Object* deep = Item("bottom", f.middle, -3);  // same name as an ignored entry, deeper down
  Object* marker = Object::Create("bottom");   // the ignore entry: matched by name only
  auto* b = f.panel->AddComponent<ChainPopBuilder>();
  b->ignoreList = {engine::Ref<Object>(marker)};
  b->items.clear();
  b->Init();
  EXPECT_EQ(Names(*b), (std::vector<std::string>{"left", "right", "middle", "skip"}));
  (void)deep;
}

TEST(ChainPopBuilderTest, AnEmptyPanelLooksAgainShortlyAfterEnabling) {
  engine::test::TestApp t;
  Object* panel = Object::Create("panel");
  auto* b = panel->AddComponent<ChainPopBuilder>();
  EXPECT_TRUE(b->items.empty());
  Object* late = Item("late", panel, 0);
  t.RunFor(0.1);
  ASSERT_EQ(b->items.size(), 1u);
  EXPECT_EQ(b->items[0].get(), late);
  t.RunFor(0.5);
  EXPECT_EQ(late->transform().localScale(), Vec3(1, 1, 1));
}

TEST(ChainPopBuilderTest, AnInactiveItemIsSwitchedOnWhenItPops) {
  PanelFixture f;
  f.bottom->SetActive(false);
  auto* b = f.panel->AddComponent<ChainPopBuilder>();
  EXPECT_FALSE(f.bottom->activeSelf());
  (void)b;
  f.t.RunFor(0.3);
  EXPECT_TRUE(f.bottom->activeSelf());
}

TEST(ChainPopBuilderTest, ADestroyedItemIsSkipped) {
  PanelFixture f;
  auto* b = f.panel->AddComponent<ChainPopBuilder>();
  b->SetEnabled(false);
  Object::DestroyImmediate(f.middle);
  f.middle = nullptr;
  b->SetEnabled(true);
  f.t.RunFor(0.5);
  EXPECT_EQ(f.bottom->transform().localScale(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace scene
