// The engine scene change, the scene list resource, messages to every shown member and
// the look-ups on screen objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/SceneManager.h"
#include "engine/app/SystemInfo.h"
#include "engine/backend/HeadlessRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/scene/IDirector.h"
#include "src/scene/ObjectExtension.h"
#include "src/scene/SceneGraph.h"
#include "src/scene/tests/SceneFixture.h"

namespace scenetest {
namespace {

using scene::Scene;
using ::testing::ElementsAre;

class EngineSceneChangeTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    EnterFirst("A");
    engine::SceneManager::Register("Second", [this] {
      auto* root = engine::Object::Create(Scene::kGameSceneName);
      engine::Object::Create(Scene::kPopupWndName);
      engine::Object::Create(Scene::kUIOverlayName);
      AddMember<RecordingScene>(root, "X", 0);
    });
  }
  void TearDown() override {
    engine::SceneManager::Unregister("Second");
    DirectorTest::TearDown();
  }
};

TEST_F(EngineSceneChangeTest, LeavesTheOldSceneLoadsTheNewOneWithRisingProgressAndEntersIt) {
  Scene::ShowPopup("P");
  Scene::QueuePopup("Q");
  Scene::SetSceneChangeTime(0.5f);
  Scene::ChangeEngineScene("Second", "X", std::any(9), "PASS");
  EXPECT_TRUE(t.log().Contains("UnClosed_Popup!_P"));
  EXPECT_TRUE(t.log().Contains("Deleted_Queue_Popup!_Q"));
  EXPECT_TRUE(Scene::IsSceneChanging());

  std::vector<float> progress;
  bool entered = t.RunUntil([&] {
    progress.push_back(Scene::LoadingProgress());
    engine::Object* current = Scene::CurrentScene();
    return current && current->name() == "X" && !Scene::IsSceneChanging();
  }, 5);
  ASSERT_TRUE(entered);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LE(progress.back(), 1.0f);
  EXPECT_EQ(Scene::LoadingProgress(), 1.0f);
  EXPECT_GT(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }), 10)
      << "the bar fills over at least twice the change time";

  std::vector<std::string> lines = j.Take();
  EXPECT_THAT(lines, ::testing::Contains("A:OnLeaveScene"));
  EXPECT_THAT(lines, ::testing::Contains("X:OnEnterScene s1"));
  EXPECT_EQ(std::any_cast<int>(Scene::CurrentScene()->GetComponent<RecordingScene>()->params.at(0)), 9);
  EXPECT_THAT(Scene::History(), ElementsAre("A")) << "the history survives the engine scene change";
}

TEST_F(EngineSceneChangeTest, AnUnknownEngineSceneIsReportedAndTheDirectorCarriesOn) {
  Scene::ChangeEngineScene("Nowhere", "X", {}, "PASS");
  t.RunFrames(5);
  EXPECT_TRUE(t.log().Contains("nextScene IsValid false"));
}

TEST(SceneGraphTest, ParsesTheEngineScenesAndRefusesBrokenText) {
  auto graph = TLCommon::SceneGraph::Parse(
      R"({"uScenes":[{"name":"Game","scenes":["MainScene","PlayScene"],"popups":["ReadyPopup"]},{"name":"Edit"}]})");
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->uScenes.size(), 2u);
  EXPECT_EQ(graph->uScenes[0].name, "Game");
  EXPECT_THAT(graph->uScenes[0].scenes, ElementsAre("MainScene", "PlayScene"));
  EXPECT_THAT(graph->uScenes[0].popups, ElementsAre("ReadyPopup"));
  EXPECT_TRUE(graph->uScenes[1].scenes.empty());

  foundation::TaskRunner::Destroy();
  engine::test::TestApp t;
  const char* broken[] = {"{\"uScenes\": [", "{\"uScenes\": 5}", "{\"uScenes\": [{\"name\": 3}]}", ""};
  for (const char* text : broken) EXPECT_EQ(TLCommon::SceneGraph::Parse(text), nullptr) << text;
  EXPECT_TRUE(t.log().Contains("line 1, column"));
  EXPECT_EQ(TLCommon::SceneGraph::Get(), nullptr);
  EXPECT_TRUE(t.log().Contains("SceneGraph.txt is not exist"));
}

class MessageTest : public DirectorTest {};

TEST_F(MessageTest, SendMessageReachesTheSceneThePopupsAndTheOverlaysThatHandleIt) {
  EnterFirst("A");
  Scene::ShowPopup("P");
  Scene::ShowPopup("S");
  Scene::ShowOverlay("O");
  j.Take();
  EXPECT_TRUE(Scene::SendMessage<scene::IHandlerBase>("DoDataExchange"));
  EXPECT_THAT(j.Take(), ElementsAre("A:DoDataExchange", "S:DoDataExchange", "P:DoDataExchange", "O:DoDataExchange"));
  EXPECT_TRUE(Scene::SendMessage<scene::IPopupWnd>("DoDataExchange"));
  EXPECT_THAT(j.Take(), ElementsAre("S:DoDataExchange", "P:DoDataExchange"));
  EXPECT_FALSE(Scene::SendMessage<scene::IDirector>("DoDataExchange"));
}

TEST_F(MessageTest, LookupsFindHandlersCamerasAndBounds) {
  engine::Object* a = members.at("A");
  auto* button = engine::Object::Create("button", a);
  auto* label = engine::Object::Create("label", button);
  EXPECT_EQ(Scene::FindSceneRoot(label), a);
  EXPECT_TRUE(Scene::IsSceneRoot(a));
  EXPECT_FALSE(Scene::IsSceneRoot(button));
  EXPECT_EQ(Scene::FindSceneRoot(sceneRoot), nullptr);
  EXPECT_EQ(Scene::FindInChildren(a, "label"), label);
  label->SetActive(false);
  EXPECT_EQ(Scene::FindInChildren(a, "label"), nullptr) << "inactive objects are not searched";
  EXPECT_EQ(SvcModule::Core::ObjectExtension::FindCameraForObject(button), Cam("A"));
  EXPECT_EQ(SvcModule::Core::ObjectExtension::GetHandler(a), Handler<RecordingScene>("A"));

  // A 2 x 1 collider centred 3 to the right of an object at (1, 1).
  auto* probe = engine::Object::Create("probe");
  probe->transform().SetPosition({1, 1, 0});
  auto* box = engine::Object::Create("box", probe)->AddComponent<engine::BoxCollider>();
  box->transform().SetLocalPosition({3, 0, 0});
  box->size = {2, 1, 0};
  scene::Bounds b = Scene::GetBound(probe);
  EXPECT_FLOAT_EQ(b.size.x, 4.0f) << "from the object's own position to the box's far side";
  EXPECT_FLOAT_EQ(b.size.y, 1.0f);
  EXPECT_FLOAT_EQ(b.center.x, 2.0f) << "centre relative to the object";
  EXPECT_FLOAT_EQ(b.center.y, 0.0f);
}

// The bounds take in whatever an object draws, not only its sprites: the tutorial masks
// frame texts and meshes as well.
TEST_F(MessageTest, BoundsTakeInEveryKindOfRenderer) {
  engine::SpriteLibrary::Current().AddCollection("b", R"({"pixelsPerUnit": 1, "sprites": {"sq": {"size": [2, 2], "layers": []}}})");
  const struct {
    const char* kind;
    std::function<void(engine::Object*)> add;
    engine::Vec2 lo, hi;  // world box with the object at the origin
  } cases[] = {
      {"sprite at its own size", [](engine::Object* o) {
         o->transform().SetPosition({5, 0, 0});
         o->AddComponent<engine::SpriteRenderer>()->SetSprite("b", "sq");
       }, {0, -1}, {6, 1}},
      {"mesh", [](engine::Object* o) {
         o->transform().SetPosition({1, 0, 0});
         auto* m = o->AddComponent<engine::MeshRenderer>();
         m->vertices = {{0, 0, 0}, {3, 0, 0}, {0, -2, 0}};
         m->triangles = {0, 1, 2};
       }, {0, -2}, {4, 0}},
      {"text", [](engine::Object* o) {
         o->transform().SetPosition({0, 3, 0});
         auto* t = o->AddComponent<engine::TextMesh>();
         t->text = "ab";
         t->size = 1;
       }, {-0.55f, 0}, {0.55f, 3.5f}},
      {"particles", [](engine::Object* o) {
         o->transform().SetPosition({0, -4, 0});
         auto* e = o->AddComponent<engine::ParticleEmitter>();
         e->startSpeed = 0;
         e->startSize = 1;
         e->emissionRate = 0;
         e->burstCount = 1;
         e->gravity = {0, 0, 0};
         e->Play();
       }, {-0.5f, -4.5f}, {0.5f, 0}},
  };
  for (const auto& c : cases) {
    auto* probe = engine::Object::Create(std::string("probe ") + c.kind);
    c.add(engine::Object::Create("drawn", probe));
    scene::Bounds b = Scene::GetBound(probe);
    EXPECT_NEAR(b.min().x, c.lo.x, 1e-4) << c.kind;
    EXPECT_NEAR(b.min().y, c.lo.y, 1e-4) << c.kind;
    EXPECT_NEAR(b.max().x, c.hi.x, 1e-4) << c.kind;
    EXPECT_NEAR(b.max().y, c.hi.y, 1e-4) << c.kind;
    EXPECT_EQ(Scene::GetRenderBound(probe).size.x, b.size.x) << c.kind;
    engine::Object::Destroy(probe);
    t.Step();
  }
}

TEST_F(MessageTest, FastBlurIsRefusedOnlyToAdrenoChips) {
  const std::pair<const char*, bool> cases[] = {
      {"Adreno (TM) 640", false}, {"qualcomm ADRENO 730", false}, {"Mali-G78", true}, {"software", true}, {"", true}};
  for (auto [device, fast] : cases) {
    engine::SystemInfo::SetGraphicsDeviceName(device);
    EXPECT_EQ(Scene::SupportsFastBlur(), fast) << device;
  }
}

TEST(FastBlurTest, TheBackEndReportsItsRenderer) {
  engine::test::TestApp t;
  EXPECT_EQ(engine::SystemInfo::graphicsDeviceName(), "");
  engine::HeadlessRenderer renderer(t.app());
  EXPECT_EQ(engine::SystemInfo::graphicsDeviceName(), "software");
  EXPECT_TRUE(Scene::SupportsFastBlur());
}

TEST_F(MessageTest, EveryDiscoveryRaisesThePopupBaseDepthAgain) {
  Scene::Init();
  EXPECT_EQ(Scene::popupBaseDepth(), 1.0f);
  Scene::Init();
  EXPECT_EQ(Scene::popupBaseDepth(), 2.0f);
}

}  // namespace
}  // namespace scenetest
