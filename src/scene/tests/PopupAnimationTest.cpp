#include "src/scene/PopupAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"
#include "src/foundation/core/TaskRunner.h"
#include "src/scene/IGameScene.h"
#include "src/scene/IPopupWnd.h"
#include "src/scene/Scene.h"
#include "src/scene/TransitionFactory.h"

namespace scene {
namespace {

using engine::Object;
using engine::Vec3;

// A popup whose body rests at (1, 2, 0), seen by a camera 10 high and 5.625 wide.
struct PopupFixture {
  engine::test::TestApp t;
  // The shared task runner of an earlier test's App must not be taken for this one's.
  bool freshRunner = (foundation::TaskRunner::Destroy(), true);
  Object* popup = Object::Create("popup");
  Object* body = Object::Create("body", popup);
  Object* backdrop = Object::Create("bg", popup);
  engine::Camera* cam = Object::Create("cam", popup)->AddComponent<engine::Camera>();
  PopupAnimation* anim = nullptr;

  PopupFixture() {
    body->transform().SetLocalPosition({1, 2, 0});
    cam->orthographicSize = 5;
    anim = popup->AddComponent<PopupAnimation>();
    anim->SetCam(cam);
    anim->SetTarget(body);
    anim->SetBG(backdrop);
    t.Step();  // starts the component, which takes its measures then
  }
  Vec3 pos() const { return body->transform().localPosition(); }
};

struct DirectionCase {
  DIRECTION direction;
  Vec3 showStart;  // where the body is as the show begins
  Vec3 closeEnd;   // where a close leaves it
};

// Sideways moves use the screen height too, not its width.
const DirectionCase kDirections[] = {
    {DIRECTION::UP, {0, -10, 0}, {0, 10, 0}},
    {DIRECTION::DOWN, {0, 10, 0}, {0, -10, 0}},
    {DIRECTION::LEFT, {10, 0, 0}, {-10, 0, 0}},
    {DIRECTION::RIGHT, {-10, 0, 0}, {10, 0, 0}},
};

TEST(PopupAnimationTest, MeasuresTheViewAndRestPositionOnce) {
  PopupFixture f;
  EXPECT_EQ(f.anim->originalPos(), Vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(f.anim->screenSize().x, 5.625f);
  EXPECT_FLOAT_EQ(f.anim->screenSize().y, 10.0f);
  f.body->transform().SetLocalPosition({7, 7, 0});
  f.anim->AnimateShow({});
  EXPECT_EQ(f.anim->originalPos(), Vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(f.anim->AdjustedShowTime(), 0.7f * 0.625f);
  EXPECT_FLOAT_EQ(f.anim->AdjustedCloseTime(), 0.3f * 1.625f);
}

TEST(PopupAnimationTest, EveryDirectionStartsOffScreenAndEndsExactlyAtRest) {
  for (const auto& c : kDirections) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    PopupFixture f;
    f.anim->SetShowDirection(c.direction);
    f.anim->SetCloseDirection(c.direction);
    int shown = 0, closed = 0;

    f.anim->AnimateShow([&] { ++shown; });
    EXPECT_EQ(f.pos(), c.showStart);
    EXPECT_TRUE(f.backdrop->activeSelf());
    f.t.RunFor(1.0);
    EXPECT_EQ(f.pos(), Vec3(1, 2, 0));
    EXPECT_EQ(shown, 1);

    f.anim->AnimateClose([&] { ++closed; });
    EXPECT_FALSE(f.backdrop->activeSelf());
    f.t.RunFor(1.0);
    EXPECT_EQ(f.pos(), c.closeEnd);
    EXPECT_EQ(closed, 1);

    // The next show starts from its own offset, not from where the close left the body.
    f.anim->AnimateShow([&] { ++shown; });
    EXPECT_EQ(f.pos(), c.showStart);
    f.t.RunFor(1.0);
    EXPECT_EQ(f.pos(), Vec3(1, 2, 0));
    EXPECT_EQ(shown, 2);
  }
}

TEST(PopupAnimationTest, NoDirectionStaysAtRestAndReportsWhenTheSequenceRuns) {
  PopupFixture f;
  f.body->transform().SetLocalPosition({4, 4, 0});  // wherever it was, the show puts it back
  int shown = 0;
  f.anim->AnimateShow([&] { ++shown; });
  EXPECT_EQ(f.pos(), Vec3(1, 2, 0));
  EXPECT_EQ(shown, 0);
  f.t.Step();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(f.pos(), Vec3(1, 2, 0));
}

TEST(PopupAnimationTest, RandomOffsetsUseTheHeightUpAndDownAndTheWidthSideways) {
  PopupFixture f;
  bool sawVertical = false, sawSideways = false;
  for (int i = 0; i < 40; ++i) {
    Vec3 d = f.anim->GetRandomDestination();
    if (d.x == 0) {
      EXPECT_FLOAT_EQ(std::fabs(d.y), 10.0f);
      sawVertical = true;
    } else {
      EXPECT_EQ(d.y, 0);
      EXPECT_FLOAT_EQ(std::fabs(d.x), 5.625f);
      sawSideways = true;
    }
  }
  EXPECT_TRUE(sawVertical);
  EXPECT_TRUE(sawSideways);
}

TEST(PopupAnimationTest, ARandomSlideAlsoEndsExactlyAtRestAndLeavesOffScreen) {
  PopupFixture f;
  f.anim->SetShowDirection(DIRECTION::RANDOM);
  f.anim->SetCloseDirection(DIRECTION::RANDOM);
  for (int i = 0; i < 6; ++i) {
    f.anim->AnimateShow({});
    Vec3 start = f.pos();
    EXPECT_TRUE(std::fabs(start.x) == 5.625f || std::fabs(start.y) == 10.0f) << start;
    f.t.RunFor(1.0);
    EXPECT_EQ(f.pos(), Vec3(1, 2, 0));
    f.anim->AnimateClose({});
    f.t.RunFor(0.5);
    Vec3 end = f.pos();
    EXPECT_TRUE(end == Vec3(0, 10, 0) || end == Vec3(0, -10, 0) || end == Vec3(5.625f, 0, 0) ||
                end == Vec3(-5.625f, 0, 0))
        << end;
  }
}

TEST(PopupAnimationTest, AStartedShowKillsTheRunningOneWithoutItsCompletion) {
  PopupFixture f;
  f.anim->SetShowDirection(DIRECTION::UP);
  int first = 0, second = 0;
  f.anim->AnimateShow([&] { ++first; });
  f.t.RunFor(0.2);
  f.anim->AnimateShow([&] { ++second; });
  f.t.RunFor(1.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(f.pos(), Vec3(1, 2, 0));
}

TEST(PopupAnimationTest, ABodyFarFromRestAtTheEndReportsTwoFramesLater) {
  PopupFixture f;
  // Something else drags the body off just before the show's end check runs.
  engine::tween::DOLocalMove(f.body, Vec3(1, 9, 0), 0);
  int shown = 0;
  f.anim->AnimateShow([&] { ++shown; });
  f.t.Step();
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(f.t.log().Contains("FIXME : PopupAnimation Wait 2 frame"));
  f.t.RunFrames(2);
  EXPECT_EQ(shown, 1);
}

// Runs a popup's routine the way the popup stack does: started on a component and waited on.
struct RoutineHost : engine::Component {};

TEST(PopupAnimationTest, TheRoutinesEndWhenTheirAnimationsDo) {
  PopupFixture f;
  f.anim->SetShowDirection(DIRECTION::DOWN);
  f.anim->SetCloseDirection(DIRECTION::UP);
  auto* host = Object::Create("host")->AddComponent<RoutineHost>();
  engine::RoutineHandle show = engine::StartRoutine(host, f.anim->CoShowAnimation());
  EXPECT_TRUE(show.IsRunning());
  f.t.RunFor(0.5);
  EXPECT_TRUE(show.IsRunning());
  f.t.RunFor(0.3);
  EXPECT_FALSE(show.IsRunning());
  EXPECT_EQ(f.pos(), Vec3(1, 2, 0));

  engine::RoutineHandle hide = engine::StartRoutine(host, f.anim->CoHideAnimation());
  f.t.RunFor(0.25);
  EXPECT_TRUE(hide.IsRunning());
  f.t.RunFor(0.1);
  EXPECT_FALSE(hide.IsRunning());
  EXPECT_EQ(f.pos(), Vec3(0, 10, 0));
}

TEST(PopupAnimationTest, NoBackdropIsSkipped) {
  PopupFixture f;
  f.anim->SetBG(nullptr);
  f.anim->SetShowDirection(DIRECTION::LEFT);
  int shown = 0;
  f.anim->AnimateShow([&] { ++shown; });
  f.t.RunFor(1.0);
  EXPECT_EQ(shown, 1);
}

class PlainScene : public engine::Component, public IGameScene {
 public:
  void Awake() override {
    Handle("DoDataExchange", &PlainScene::DoDataExchange);
    Handle("OnEnterScene", &PlainScene::OnEnterScene);
    Handle("OnLeaveScene", &PlainScene::OnLeaveScene);
  }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any&) override {}
  void OnLeaveScene() override {}
};

class PlainPopup : public engine::Component, public IPopupWnd {
 public:
  void Awake() override {
    Handle("DoDataExchange", &PlainPopup::DoDataExchange);
    Handle("OnEnterPopup", &PlainPopup::OnEnterPopup);
    Handle("OnLeavePopup", &PlainPopup::OnLeavePopup);
  }
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any&) override {}
  void OnLeavePopup() override {}
};

Object* Member(const char* name, Object* root) {
  Object* m = Object::Create(name, root);
  Object::Create("cam", m)->AddComponent<engine::Camera>();
  Object::Create("curtain", m)->AddComponent<engine::BoxCollider>();
  return m;
}

TEST(PopupAnimationTest, ThePopupStackWaitsForTheSlideInAndOut) {
  engine::test::TestApp t;
  foundation::TaskRunner::Destroy();
  Member("A", Object::Create(Scene::kGameSceneName))->AddComponent<PlainScene>();
  Object* popup = Member("P", Object::Create(Scene::kPopupWndName));
  popup->AddComponent<PlainPopup>();
  Object* body = Object::Create("body", popup);
  body->transform().SetLocalPosition({0, 1, 0});
  auto* anim = popup->AddComponent<PopupAnimation>();
  anim->SetCam(Scene::GetCamera(popup));
  anim->SetTarget(body);
  anim->SetShowDirection(DIRECTION::UP);
  anim->SetCloseDirection(DIRECTION::DOWN);
  Object::Create(Scene::kUIOverlayName);
  TransitionFactory::Install();
  Scene::ChangeTo("A");
  t.RunUntil([] { return !Scene::IsSceneChanging(); });

  std::any result;
  ASSERT_TRUE(Scene::ShowPopup("P", {}, [&](const std::any& r) { result = r; }));
  t.RunFor(0.3);
  EXPECT_FALSE(Scene::ClosePopup("P", 7)) << "refused while the body slides in";
  t.RunFor(0.5);
  EXPECT_EQ(body->transform().localPosition(), Vec3(0, 1, 0));
  ASSERT_TRUE(Scene::ClosePopup("P", 7));
  t.RunFor(0.1);
  EXPECT_FALSE(result.has_value()) << "the opener hears once the body has left";
  t.RunFor(0.4);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(std::any_cast<int>(result), 7);
  EXPECT_EQ(body->transform().localPosition(), Vec3(0, -10, 0));

  ASSERT_TRUE(Scene::ShowPopup("P"));
  t.RunFor(1.0);
  EXPECT_EQ(body->transform().localPosition(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace scene
