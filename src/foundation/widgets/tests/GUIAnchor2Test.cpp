#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/widgets/GUIAnchor2.h"

using engine::Vec3;
using foundation::GUIAnchor2;

namespace {

struct Layout {
  GUIAnchor2::Anchor anchor;
  GUIAnchor2::eScaleType scale = GUIAnchor2::eScaleType::NONE;
  float rate = 1;
  GUIAnchor2::Range range{};
};

struct Result {
  Vec3 position, scale;
};

// An object at (3, 4, 1) with scale (2, 2, 1), under a camera at (1, 2) with half-height 5.
Result Place(int screenW, int screenH, const Layout& layout) {
  engine::test::TestAppOptions o;
  o.screenWidth = screenW;
  o.screenHeight = screenH;
  engine::test::TestApp app(o);
  auto* camObject = engine::Object::Create("Main Camera");
  camObject->tag = "MainCamera";
  camObject->transform().SetPosition({1, 2, -10});
  camObject->AddComponent<engine::Camera>()->orthographicSize = 5;
  auto* obj = engine::Object::Create("anchored");
  obj->transform().SetPosition({3, 4, 1});
  obj->transform().SetLocalScale({2, 2, 1});
  auto* a = obj->AddComponent<GUIAnchor2>();
  a->anchor = layout.anchor;
  a->scale = layout.scale;
  a->rate = layout.rate;
  a->range = layout.range;
  app.RunFrames(1);
  return {obj->transform().position(), obj->transform().localScale()};
}

void ExpectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

}  // namespace

TEST(GUIAnchor2Test, PortraitLayoutTable) {
  // Portrait 720 x 1440: camera aspect 0.5 against the design's 2/3; h = 5.
  const float a = 2.0f / 3.0f, ca = 0.5f, h = 5, k = a / ca - 1;
  using S = GUIAnchor2::eScaleType;
  struct Case { const char* name; Layout layout; Vec3 position, scale; };
  const Case cases[] = {
      {"none", {{}, S::NONE}, {3, 4, 1}, {2, 2, 1}},
      {"left", {{true, false, false, false}}, {3 + h * (a - ca), 4, 1}, {2, 2, 1}},
      {"right", {{false, true, false, false}}, {3 - h * (a - ca), 4, 1}, {2, 2, 1}},
      {"left and right", {{true, true, false, false}}, {(3 - 1) * ca / a + 1, 4, 1}, {2, 2, 1}},
      {"left, half rate", {{true, false, false, false}, S::NONE, 0.5f}, {3 + 0.5f * h * (a - ca), 4, 1}, {2, 2, 1}},
      // The vertical step writes the whole position from the saved one: the shift in x is lost.
      {"left and top", {{true, false, true, false}}, {3, 4 + k * h, 1}, {2, 2, 1}},
      {"bottom", {{false, false, false, true}}, {3, 4 - k * h, 1}, {2, 2, 1}},
      {"top and bottom", {{false, false, true, true}}, {3, a * (4 - 2) / ca + 2, 1}, {2, 2, 1}},
      {"scale all", {{}, S::ALL}, {3, 4, 1}, {2 * ca / a, 2 * ca / a, 1 * ca / a}},
      {"scale horizon", {{}, S::HORIZON}, {3, 4, 1}, {2 * ca / a, 2, 1}},
      {"scale orth all", {{}, S::ORTH_ALL}, {3, 4, 1}, {2 * a / ca, 2 * a / ca, 1 * a / ca}},
      {"scale orth horizon", {{}, S::ORTH_HORIZON}, {3, 4, 1}, {2, 2 * a / ca, 1}},
      {"outside the range", {{true, false, false, false}, S::ALL, 1, {0.6f, 2}}, {3, 4, 1}, {2, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Result r = Place(720, 1440, c.layout);
    ExpectNear(r.position, c.position);
    ExpectNear(r.scale, c.scale);
  }
}

TEST(GUIAnchor2Test, DesignShapedScreensAreLeftAlone) {
  // Exactly 2/3 in portrait, and 3/2 in landscape (the design aspects).
  for (auto [w, h] : {std::pair{720, 1080}, std::pair{1080, 720}}) {
    Result r = Place(w, h, {{true, true, true, true}, GUIAnchor2::eScaleType::ALL});
    ExpectNear(r.position, {3, 4, 1});
    ExpectNear(r.scale, {2, 2, 1});
  }
}

TEST(GUIAnchor2Test, WideLandscapeMovesOnlySideways) {
  // 1440 x 720: aspect 2 against 1.5; no vertical step since 2 > 1.5.
  Result r = Place(1440, 720, {{true, false, true, false}, GUIAnchor2::eScaleType::NONE, 1, {0, 3}});
  ExpectNear(r.position, {3 + 5 * (1.5f - 2), 4, 1});
  // The range's ends are outside it: aspect 2 with the default range (0, 2) is left alone.
  ExpectNear(Place(1440, 720, {{true, false, true, false}}).position, {3, 4, 1});
}

TEST(GUIAnchor2Test, MissingCameraAndRangeText) {
  engine::test::TestApp app;
  auto* a = engine::Object::Create("lonely")->AddComponent<GUIAnchor2>();
  a->anchor.left = a->anchor.right = true;
  app.RunFrames(1);  // no camera at all: warned, nothing moves
  EXPECT_TRUE(app.log().Contains("Invalid Camera !!!"));
  EXPECT_EQ(a->transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ((GUIAnchor2::Range{0, 2}).ToString(), "min(0), max(2)");
  EXPECT_EQ((GUIAnchor2::Range{0.5f, 1.25f}).ToString(), "min(0.5), max(1.25)");
}
