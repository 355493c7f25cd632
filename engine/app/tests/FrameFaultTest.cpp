// A frame survives a faulty component: everything else that frame does still happens.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/backend/tests/RenderFixture.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine::test {
namespace {

struct Faulty : Component {
  void Update() override { throw std::runtime_error("bad frame"); }
};

struct Counter : Component {
  void Update() override { ++updates; }
  void LateUpdate() override { ++lates; }
  Routine CoCount() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  int updates = 0, lates = 0, steps = 0;
};

class FrameFaultTest : public RenderFixture {};

TEST_F(FrameFaultTest, AComponentThrowingInUpdateLeavesTheRestOfTheFrameRunning) {
  Object::Create("faulty")->AddComponent<Faulty>();
  auto* counter = Object::Create("counter")->AddComponent<Counter>();
  StartRoutine(counter, counter->CoCount());
  SpriteRenderer* mover = Sprite("red", {-2, 0, 0});
  tween::DOMoveX(mover->gameObject(), 2, 3 * t.frameDelta()).SetEase(tween::Ease::Linear);
  int hooksAfterAFaultyOne = 0;
  t.app().AddHook(Phase::Update, [] { throw std::logic_error("bad hook"); });
  t.app().AddHook(Phase::Update, [&] { ++hooksAfterAFaultyOne; });

  const int frames = 3;
  for (int i = 0; i < frames; ++i) {
    Ref<Object> doomed = Object::Create("doomed");
    Object::Destroy(doomed.get());
    t.Step();
    EXPECT_FALSE(doomed) << "frame " << i;
  }

  EXPECT_EQ(t.log().Count("Update failed on \"faulty\" (engine::test::(anonymous namespace)::Faulty): "
                          "std::runtime_error: bad frame"),
            frames);
  EXPECT_EQ(t.log().Count("Update hook failed: std::logic_error: bad hook"), frames);
  EXPECT_EQ(counter->updates, frames);
  EXPECT_EQ(counter->lates, frames);
  EXPECT_EQ(counter->steps, 1 + frames);
  EXPECT_EQ(hooksAfterAFaultyOne, frames);
  EXPECT_FLOAT_EQ(mover->transform().position().x, 2);
  Image frame = Shot();
  EXPECT_EQ(At(frame, camera, {2, 0, 0}), kRed);
  EXPECT_EQ(At(frame, camera, {-2, 0, 0}), kBlack);
}

}  // namespace
}  // namespace engine::test
