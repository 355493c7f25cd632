#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/TaskRunner.h"
#include "src/scene/GUISceneFader.h"
#include "src/scene/GUISceneSpotlight.h"
#include "src/scene/PlaneMeshObject.h"
#include "src/scene/PlaneRoundSpotObject.h"

namespace scene {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// A 72 x 128 screen drawn headless, with a scene camera whose background is red.
struct RedScreen {
  static engine::test::TestAppOptions Small() {
    engine::test::TestAppOptions small;
    small.screenWidth = 72;
    small.screenHeight = 128;
    return small;
  }
  engine::test::TestApp t{Small()};
  bool freshRunner = (foundation::TaskRunner::Destroy(), true);
  engine::Camera* cam = [] {
    auto* c = Object::Create("sceneCam")->AddComponent<engine::Camera>();
    c->backgroundColor = Color(1, 0, 0, 1);
    return c;
  }();
  engine::HeadlessRenderer renderer{t.app()};
};

TEST(SpotMeshTest, FansAroundTheCentreClockwiseFromStraightUp) {
  struct Case {
    SpotMesh mesh;
    const char* name;
    int rim;
    Vec3 second;  // rim vertex 2
  };
  const float s36 = std::sin(36 * engine::kDeg2Rad), c36 = std::cos(36 * engine::kDeg2Rad);
  const float s12 = std::sin(12 * engine::kDeg2Rad), c12 = std::cos(12 * engine::kDeg2Rad);
  const Case cases[] = {
      {GUISceneSpotlight::GetStarMesh(), "Star Mesh", 10, {0.5f * s36, 0.5f * c36, 0}},
      {GUISceneSpotlight::GetCircleMesh(), "Circle Mesh", 30, {s12, c12, 0}},
      {GUISceneSpotlight::GetHexagonMesh(), "Hexagon Mesh", 6, {std::sin(60 * engine::kDeg2Rad), 0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mesh.name, c.name);
    ASSERT_EQ(c.mesh.vertices.size(), static_cast<size_t>(c.rim + 1));
    ASSERT_EQ(c.mesh.triangles.size(), static_cast<size_t>(3 * c.rim));
    ExpectNear(c.mesh.vertices[0], {0, 0, 0});
    ExpectNear(c.mesh.vertices[1], {0, 1, 0});
    ExpectNear(c.mesh.vertices[2], c.second);
    EXPECT_EQ(c.mesh.triangles[0], 0);
    EXPECT_EQ(c.mesh.triangles[1], 1);
    EXPECT_EQ(c.mesh.triangles[2], 2);
    // The last triangle closes back onto the first rim vertex.
    EXPECT_EQ(c.mesh.triangles[3 * c.rim - 2], c.rim);
    EXPECT_EQ(c.mesh.triangles[3 * c.rim - 1], 1);
  }
}

TEST(PlaneRoundSpotObjectTest, DiscOrRingSizes) {
  struct Case {
    float inner;
    int divide;
    size_t vertices, indices;
  };
  for (Case c : {Case{0, 36, 37, 108}, Case{0.5f, 36, 72, 216}, Case{0, 4, 5, 12}, Case{0.5f, 4, 8, 24}}) {
    SCOPED_TRACE(c.inner);
    engine::test::TestApp t;
    auto* spot = Object::Create("spot")->AddComponent<PlaneRoundSpotObject>();
    spot->innerRadius = c.inner;
    spot->divideCount = c.divide;
    t.Step();
    auto* mesh = spot->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices.size(), c.vertices);
    EXPECT_EQ(mesh->triangles.size(), c.indices);
    EXPECT_EQ(mesh->ValidTriangleCount(), static_cast<int>(c.indices / 3));
    EXPECT_EQ(mesh->colors.size(), c.vertices);
    // Rim points start half a step clockwise of straight up.
    float a = engine::kPi / static_cast<float>(c.divide);
    ExpectNear(mesh->vertices[c.inner > 0 ? 1 : 0], {std::sin(a), std::cos(a), 0});
  }
}

TEST(PlaneRoundSpotObjectTest, ColoursChangeOnlyWhenTheyDiffer) {
  engine::test::TestApp t;
  auto* spot = Object::Create("spot")->AddComponent<PlaneRoundSpotObject>();
  t.Step();
  auto* mesh = spot->GetComponent<engine::MeshRenderer>();
  mesh->vertices.clear();  // a rebuild would bring them back
  spot->SetColor(Color::white());
  EXPECT_TRUE(mesh->vertices.empty());
  spot->SetColorOuterBlur(Color(1, 0, 0, 1));
  EXPECT_EQ(spot->innerColor, Color(1, 0, 0, 1));
  EXPECT_EQ(spot->outerColor, Color(1, 0, 0, 0));
  EXPECT_EQ(mesh->colors.back(), Color(1, 0, 0, 1));  // the centre
  EXPECT_EQ(mesh->colors.front(), Color(1, 0, 0, 0));
  spot->SetColor(Color(0, 0, 1, 1));
  EXPECT_EQ(spot->outerColor, Color(0, 0, 1, 1));
  EXPECT_EQ(spot->colorOuterBlur(), Color(0, 0, 1, 1));
}

TEST(PlaneMeshObjectTest, QuadFromRegionScaleAndUv) {
  engine::test::TestApp t;
  auto* plane = Object::Create("plane")->AddComponent<PlaneMeshObject>();
  plane->region = {-1, -2, 2, 4};
  plane->scale = {2, 0.5f, 1};
  plane->uv = {0.25f, 0.5f, 0.5f, 0.25f};
  t.Step();
  auto* mesh = plane->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->vertices, (std::vector<Vec3>{{-2, -1, 0}, {-2, 1, 0}, {2, -1, 0}, {2, 1, 0}}));
  EXPECT_EQ(mesh->uv, (std::vector<engine::Vec2>{{0.25f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.5f}, {0.75f, 0.75f}}));
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 3, 0, 3, 2}));
  EXPECT_TRUE(mesh->colors.empty());
}

TEST(PlaneMeshObjectTest, ColourWithoutCornerColoursIsWhiteAndCannotBeSet) {
  engine::test::TestApp t;
  auto* plane = Object::Create("plane")->AddComponent<PlaneMeshObject>();
  t.Step();
  plane->SetColor(Color(1, 0, 0, 1));
  EXPECT_EQ(plane->color(), Color::white());
  EXPECT_FALSE(plane->colors.has_value());

  plane->colors = std::vector<Color>(3, Color::black());  // not four: not used for the mesh
  plane->BuildMesh();
  EXPECT_TRUE(plane->GetComponent<engine::MeshRenderer>()->colors.empty());
  plane->colors = std::vector<Color>(4, Color::black());
  plane->SetColor(Color(0, 1, 0, 1));
  EXPECT_EQ(plane->GetComponent<engine::MeshRenderer>()->colors, std::vector<Color>(4, Color(0, 1, 0, 1)));
}

struct FreshApp {
  engine::test::TestApp t;
  FreshApp() { foundation::TaskRunner::Destroy(); }
};

TEST(GUISceneFaderTest, FadesLandExactlyAndAZeroTimeKeepsTheColour) {
  FreshApp app;
  GUISceneFader* fader = GUISceneFader::Instance();
  ASSERT_TRUE(fader);
  EXPECT_EQ(fader->fadeColor, Color(0, 0, 0, 0.3f));  // made on demand: 30 % black
  fader->fadeColor = Color(1, 0.5f, 0.2f, 0.3f);
  fader->FadeOut(0.25f, 1);
  EXPECT_EQ(fader->fadeColor.r, 0);  // the channels go black at the first step
  app.t.RunFor(0.3);
  EXPECT_EQ(fader->fadeColor, Color(0, 0, 0, 1));
  fader->FadeIn(0);
  app.t.RunFrames(2);
  EXPECT_EQ(fader->fadeColor, Color(0, 0, 0, 1));
  fader->FadeIn(0.1f);
  app.t.RunFor(0.2);
  EXPECT_EQ(fader->fadeColor, Color(0, 0, 0, 0));
}

TEST(GUISceneFaderTest, CoversTheWholeScreenAboveEverythingWhileNotClear) {
  FreshApp app;
  GUISceneFader* fader = GUISceneFader::Instance();
  app.t.Step();
  ASSERT_TRUE(fader->backgroundStyle.has_value());
  EXPECT_EQ(fader->backgroundStyle->width(), 32);
  auto label = fader->OnGUI();
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->rect, (engine::Rect{-10, -10, 730, 1290}));
  EXPECT_EQ(label->depth, -1000);
  EXPECT_EQ(label->color, fader->fadeColor);
  bool coverCamera = false;
  for (engine::Camera* cam : engine::Camera::AllCameras()) coverCamera = coverCamera || cam->depth >= 1000;
  EXPECT_TRUE(coverCamera);
  fader->fadeColor.a = 0;
  EXPECT_FALSE(fader->OnGUI().has_value());
  app.t.Step();
  for (engine::Camera* cam : engine::Camera::AllCameras()) EXPECT_LT(cam->depth, 1000);
}

TEST(GUISceneFaderTest, TheCoverIsDrawnOverTheScenesCameras) {
  RedScreen screen;
  auto& t = screen.t;
  auto& renderer = screen.renderer;
  ASSERT_TRUE(renderer.ok());
  GUISceneFader* fader = GUISceneFader::Instance();
  struct Case {
    float alpha;
    uint32_t pixel;
  };
  for (Case c : {Case{1, 0xFF000000u}, Case{0, 0xFFFF0000u}, Case{1, 0xFF000000u}}) {
    SCOPED_TRACE(c.alpha);
    fader->fadeColor = Color(0, 0, 0, c.alpha);
    t.Step();
    engine::Image shot = renderer.Capture();
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(shot.At(36, 64), c.pixel);
    EXPECT_EQ(shot.At(0, 0), c.pixel);
    EXPECT_EQ(shot.At(71, 127), c.pixel);
  }
}

struct SpotlightFixture : FreshApp {
  Object* mainCam = Object::Create("main");
  SpotlightFixture() {
    mainCam->AddComponent<engine::Camera>();
    GUISceneSpotlight::RegisterDefaultContent();
  }
};

TEST(GUISceneSpotlightTest, ClosingShrinksTheHoleAndOpeningPutsTheCoverAway) {
  SpotlightFixture f;
  GUISceneSpotlight::Show(0.3f, "Spotlight");
  Object* light = GUISceneSpotlight::spotlight();
  ASSERT_TRUE(light);
  EXPECT_EQ(light->name(), GUISceneSpotlight::kSpotlightTag);
  EXPECT_EQ(light->transform().localPosition(), Vec3(0, 0, -150));
  EXPECT_TRUE(light->activeSelf());
  // The view of the default camera is 10 high and 5.625 wide.
  const float amount = 2 * std::sqrt(5.625f * 5.625f + 100.0f);
  EXPECT_FLOAT_EQ(GUISceneSpotlight::amount(), amount);
  EXPECT_EQ(GUISceneSpotlight::plane()->transform().localScale(), Vec3(5.625f, 10, 0.1f));
  EXPECT_EQ(GUISceneSpotlight::spot()->GetComponent<engine::MeshRenderer>()->vertices.size(), 31u);
  EXPECT_FLOAT_EQ(GUISceneSpotlight::spot()->transform().localScale().x, amount);
  f.t.RunFor(0.4);
  EXPECT_EQ(GUISceneSpotlight::spot()->transform().localScale(), Vec3::zero());

  GUISceneSpotlight::Hide(0.3f, "StarSpotlight");
  EXPECT_EQ(GUISceneSpotlight::spot()->GetComponent<engine::MeshRenderer>()->vertices.size(), 11u);
  f.t.RunFor(0.4);
  EXPECT_FALSE(light->activeSelf());
  EXPECT_EQ(GUISceneSpotlight::spot()->transform().localScale(), Vec3::zero());
}

// The cover is drawn with its hole cut out, so the scene shows through it on screen.
TEST(GUISceneSpotlightTest, TheSceneShowsThroughTheHoleAndTheCoverHidesTheRest) {
  RedScreen screen;
  auto& t = screen.t;
  auto& renderer = screen.renderer;
  GUISceneSpotlight::RegisterDefaultContent();
  ASSERT_TRUE(renderer.ok());
  for (const char* mode : {"Spotlight", "StarSpotlight", "HexagonSpotlight", "Custom"}) {
    SCOPED_TRACE(mode);
    GUISceneSpotlight::Show(0, mode);
    t.RunFrames(2);
    engine::Image closed = renderer.Capture();
    // A closed custom hole keeps its picture's own size (half a unit here).
    const bool custom = std::string(mode) == "Custom";
    EXPECT_EQ(closed.At(36, 64), custom ? 0xFFFF0000u : 0xFF000000u) << "closed: the cover hides the middle";
    EXPECT_EQ(closed.At(36, 50), 0xFF000000u);
    GUISceneSpotlight::Hide(1, mode);
    t.RunFor(0.3);
    engine::Image opening = renderer.Capture();
    EXPECT_EQ(opening.At(36, 64), 0xFFFF0000u) << "the scene shows through the growing hole";
    EXPECT_EQ(opening.At(1, 1), 0xFF000000u) << "the corners are still covered";
    EXPECT_EQ(opening.At(70, 126), 0xFF000000u);
    t.RunFor(1);
    EXPECT_EQ(renderer.Capture().At(1, 1), 0xFFFF0000u) << "opened, the cover is away";
  }
}

TEST(GUISceneSpotlightTest, TheHexagonTurnStaysForLaterShapes) {
  SpotlightFixture f;
  GUISceneSpotlight::Show(0, "HexagonSpotlight");
  EXPECT_FLOAT_EQ(GUISceneSpotlight::spot()->transform().eulerAngles().z, 30);
  f.t.RunFrames(2);
  GUISceneSpotlight::Hide(0, "StarSpotlight");
  EXPECT_FLOAT_EQ(GUISceneSpotlight::spot()->transform().eulerAngles().z, 30);
  f.t.RunFrames(2);
  EXPECT_FALSE(GUISceneSpotlight::spotlight()->activeSelf());
}

TEST(GUISceneSpotlightTest, TheCustomHoleIsUsedFromThenOnAndItsAbsenceIsReported) {
  SpotlightFixture f;
  GUISceneSpotlight::Show(0, "Custom");
  Object* custom = GUISceneSpotlight::spot();
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->parent(), GUISceneSpotlight::spotlight());
  EXPECT_EQ(custom->transform().localPosition(), Vec3(0, 0, 5));
  EXPECT_FALSE(custom->GetComponent<engine::MeshRenderer>());
  GUISceneSpotlight::Hide(0, "Spotlight");  // no mesh to change on the custom hole
  EXPECT_EQ(GUISceneSpotlight::spot(), custom);
  f.t.RunFrames(2);
}

TEST(GUISceneSpotlightTest, AMissingCustomHoleIsReportedAndTheOldHoleStillOpens) {
  SpotlightFixture f;
  engine::Templates::Unregister("transition/spotImg");
  GUISceneSpotlight::Show(0, "Custom");
  EXPECT_TRUE(f.t.log().Contains("Not_Find_Resource_\"transition/spotImg\""));
  ASSERT_TRUE(GUISceneSpotlight::spot());
  EXPECT_TRUE(GUISceneSpotlight::spot()->GetComponent<engine::MeshRenderer>());
  GUISceneSpotlight::Hide(0, "Custom");
  f.t.RunFrames(2);
  EXPECT_FALSE(GUISceneSpotlight::spotlight()->activeSelf());
  GUISceneSpotlight::RegisterDefaultContent();
}

TEST(GUISceneSpotlightTest, WithoutItsTemplateNothingHappens) {
  FreshApp app;
  engine::Templates::Unregister("Spotlight");
  GUISceneSpotlight::Show(0.2f, "Spotlight");
  GUISceneSpotlight::Hide(0.2f, "Spotlight");
  app.t.RunFrames(3);
  EXPECT_FALSE(GUISceneSpotlight::spotlight());
  GUISceneSpotlight::RegisterDefaultContent();
}

}  // namespace
}  // namespace scene
