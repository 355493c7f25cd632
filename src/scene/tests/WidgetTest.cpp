#include <gtest/gtest.h>

#include "engine/resources/Templates.h"
#include "engine/testing/TestApp.h"
#include "src/scene/IWidget.h"
#include "src/scene/Widget.h"

namespace scene::test {

class ProbeHandler : public engine::Component, public IWidget {
 public:
  void DoDataExchange() override {}
};
class LonelyHandler : public engine::Component, public IWidget {
 public:
  void DoDataExchange() override {}
};
class VoidHandler : public engine::Component, public IWidget {
 public:
  void DoDataExchange() override {}
};
class LateHandler : public engine::Component, public IWidget {
 public:
  void DoDataExchange() override {}
};

namespace {

class WidgetTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* name : {"widgets/Probe", "widgets/Lonely", "widgets/Void", "widgets/Late"})
      engine::Templates::Unregister(name);
  }
  engine::test::TestApp t;
};

TEST(WidgetNameTest, TheTemplateIsTheClassNameWithoutHandler) {
  const std::pair<const char*, const char*> cases[] = {
      {"board.BlockHandler", "Block"},
      {"BlockHandler", "Block"},
      {"a.b.TimebombTextHandler", "TimebombText"},
      {"board.HandlerPoolHandler", "Pool"},
      {"scene.Plain", "Plain"},
  };
  for (auto [full, name] : cases) EXPECT_EQ(Widget::TemplateName(full), name) << full;
}

TEST_F(WidgetTest, MakesARootObjectAtTheOriginFromTheTemplate) {
  engine::Templates::Register("widgets/Probe", [](engine::Object* parent) {
    engine::Object* o = engine::Object::Create("Probe", parent);
    o->transform().SetPosition({3, -2, 1});
    o->transform().SetEulerAngles({0, 0, 40});
    o->AddComponent<ProbeHandler>();
    return o;
  });
  ProbeHandler* a = Widget::Create<ProbeHandler>();
  ProbeHandler* b = Widget::Create<ProbeHandler>();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->gameObject()->parent(), nullptr);
  EXPECT_EQ(a->transform().position(), (engine::Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(a->transform().eulerAngles().z, 0);
  EXPECT_TRUE(Widget::resourceCache().count("Probe"));
}

TEST_F(WidgetTest, AMissingTemplateIsNamedAndTriedAgainLater) {
  // The registry and the cache live for the process: start from neither having it.
  engine::Templates::Unregister("widgets/Late");
  Widget::ResetCacheForTesting();
  EXPECT_EQ(Widget::Create<LateHandler>(), nullptr);
  EXPECT_TRUE(t.log().Contains("widgets/Late"));
  EXPECT_FALSE(Widget::resourceCache().count("Late"));
  engine::Templates::Register("widgets/Late", [](engine::Object* parent) {
    engine::Object* o = engine::Object::Create("Late", parent);
    o->AddComponent<LateHandler>();
    return o;
  });
  EXPECT_NE(Widget::Create<LateHandler>(), nullptr);
  engine::Templates::Unregister("widgets/Late");
  Widget::ResetCacheForTesting();
}

TEST_F(WidgetTest, ATemplateThatMakesNoViewFailsByTheTypesFullName) {
  engine::Templates::Register("widgets/Lonely", [](engine::Object* parent) { return engine::Object::Create("Lonely", parent); });
  engine::Templates::Register("widgets/Void", [](engine::Object*) -> engine::Object* { return nullptr; });
  EXPECT_EQ(Widget::Create<LonelyHandler>(), nullptr);
  EXPECT_TRUE(t.log().Contains("Widget.Create Fail : scene.test.LonelyHandler"));
  EXPECT_EQ(engine::Object::Find("Lonely"), nullptr);  // nothing left behind
  EXPECT_EQ(Widget::Create<VoidHandler>(), nullptr);
  EXPECT_TRUE(t.log().Contains("Widget.Create Fail : scene.test.VoidHandler"));
}

}  // namespace
}  // namespace scene::test
