#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"

namespace engine::tween {
namespace {

using Values = std::vector<float>;

void ExpectValues(const Values& got, const Values& want, const char* when) {
  ASSERT_EQ(got.size(), want.size()) << when;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << when << ", component " << i;
}

// Frames of 1/8 s: binary fractions, so sums of frame times are exact.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { t.SetFrameDelta(0.125); }

  Object* Make(const char* name, Vec3 localPosition = {}) {
    Object* o = Object::Create(name);
    o->transform().SetLocalPosition(localPosition);
    return o;
  }
  float X() const { return obj->transform().localPosition().x; }

  test::TestApp t;
  Object* obj = Make("subject");
};

struct FactoryCase {
  const char* name;
  std::function<Tween(Object*, SpriteRenderer*, float&)> start;  // 1 s, linear
  std::function<Values(Object*, SpriteRenderer*, float&)> read;
  Values halfway, end;
};

TEST_F(TweenTest, EachFactoryPassesHalfwayAndLandsOnItsEndValue) {
  auto pos = [](Object* o, SpriteRenderer*, float&) {
    Vec3 p = o->transform().position();
    return Values{p.x, p.y, p.z};
  };
  auto local = [](Object* o, SpriteRenderer*, float&) {
    Vec3 p = o->transform().localPosition();
    return Values{p.x, p.y, p.z};
  };
  auto scale = [](Object* o, SpriteRenderer*, float&) {
    Vec3 s = o->transform().localScale();
    return Values{s.x, s.y, s.z};
  };
  auto euler = [](Object* o, SpriteRenderer*, float&) {
    Vec3 e = o->transform().localEulerAngles();
    return Values{e.x, e.y, e.z};
  };
  auto color = [](Object*, SpriteRenderer* r, float&) {
    Color c = r->color();
    return Values{c.r, c.g, c.b, c.a};
  };
  auto value = [](Object*, SpriteRenderer*, float& v) { return Values{v}; };

  // The subject sits at local (1, 2, 3) under a parent at (10, 0, 0).
  const FactoryCase cases[] = {
      {"DOMove (world)",
       [](Object* o, SpriteRenderer*, float&) {
         return DOMove(o, {13, 4, 3}, 1);
       },
       pos,
       {12, 3, 3},
       {13, 4, 3}},
      {"DOLocalMove",
       [](Object* o, SpriteRenderer*, float&) {
         return DOLocalMove(o, {3, 4, 5}, 1);
       },
       local,
       {2, 3, 4},
       {3, 4, 5}},
      {"DOMoveX keeps y and z",
       [](Object* o, SpriteRenderer*, float&) { return DOMoveX(o, 15, 1); },
       pos,
       {13, 2, 3},
       {15, 2, 3}},
      {"DOMoveY keeps x and z",
       [](Object* o, SpriteRenderer*, float&) { return DOMoveY(o, 4, 1); },
       pos,
       {11, 3, 3},
       {11, 4, 3}},
      {"DOLocalMoveX",
       [](Object* o, SpriteRenderer*, float&) { return DOLocalMoveX(o, -1, 1); },
       local,
       {0, 2, 3},
       {-1, 2, 3}},
      {"DOLocalMoveY",
       [](Object* o, SpriteRenderer*, float&) { return DOLocalMoveY(o, 0, 1); },
       local,
       {1, 1, 3},
       {1, 0, 3}},
      {"DOScale vector",
       [](Object* o, SpriteRenderer*, float&) {
         return DOScale(o, Vec3{3, 2, 1}, 1);
       },
       scale,
       {2, 1.5f, 1},
       {3, 2, 1}},
      {"DOScale uniform",
       [](Object* o, SpriteRenderer*, float&) { return DOScale(o, 0.0f, 1); },
       scale,
       {0.5f, 0.5f, 0.5f},
       {0, 0, 0}},
      {"DOScaleX keeps y",
       [](Object* o, SpriteRenderer*, float&) { return DOScaleX(o, 2, 1); },
       scale,
       {1.5f, 1, 1},
       {2, 1, 1}},
      {"DOScaleY keeps x",
       [](Object* o, SpriteRenderer*, float&) { return DOScaleY(o, 0, 1); },
       scale,
       {1, 0.5f, 1},
       {1, 0, 1}},
      {"DOLocalRotate",
       [](Object* o, SpriteRenderer*, float&) {
         return DOLocalRotate(o, {0, 0, 90}, 1);
       },
       euler,
       {0, 0, 45},
       {0, 0, 90}},
      {"DOColor",
       [](Object*, SpriteRenderer* r, float&) { return DOColor(r, Color(0, 0.5f, 1, 0), 1); },
       color,
       {0.5f, 0.75f, 1, 0.5f},
       {0, 0.5f, 1, 0}},
      {"DOFade keeps the channels",
       [](Object*, SpriteRenderer* r, float&) {
         r->SetColor({1, 0, 0, 1});
         return DOFade(r, 0.0f, 1);
       },
       color,
       {1, 0, 0, 0.5f},
       {1, 0, 0, 0}},
      {"DOFloat",
       [](Object*, SpriteRenderer*, float& v) { return DOFloat([&v] { return v; }, [&v](float x) { v = x; }, 4, 1); },
       value,
       {
           2,
       },
       {4}},
      {"DOVirtualFloat",
       [](Object*, SpriteRenderer*, float& v) { return DOVirtualFloat(10, 20, 1, [&v](float x) { v = x; }); },
       value,
       {15},
       {20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object* parent = Make("parent", {10, 0, 0});
    Object* o = Make("o", {1, 2, 3});
    o->SetParent(parent, false);
    auto* r = o->AddComponent<SpriteRenderer>();
    float v = 0;
    Tween tw = c.start(o, r, v).SetEase(Ease::Linear);
    ASSERT_TRUE(tw.IsActive());
    t.RunFor(0.5);
    ExpectValues(c.read(o, r, v), c.halfway, "halfway");
    t.RunFor(0.5);
    ExpectValues(c.read(o, r, v), c.end, "at the end");
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    Object::DestroyImmediate(parent);
  }
}

TEST_F(TweenTest, TweensThatNameNoEaseUseOutQuad) {
  DOLocalMoveX(obj, 1, 1);
  t.RunFor(0.5);
  EXPECT_FLOAT_EQ(X(), 0.75f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTakesStartValuesWhenItEnds) {
  int started = 0;
  Tween tw = DOLocalMoveX(obj, 10, 1).SetEase(Ease::Linear).SetDelay(0.5).OnStart([&] { ++started; });
  t.RunFor(0.25);
  obj->transform().SetLocalPosition({2, 0, 0});  // moved during the delay: the tween starts here
  t.RunFor(0.25);
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(X(), 2);
  t.RunFor(0.5);
  EXPECT_FLOAT_EQ(X(), 6);
  EXPECT_DOUBLE_EQ(tw.Elapsed(), 0.5);
  t.RunFor(0.5);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(started, 1);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  double at;
  float expected;
  bool activeAfter;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  const LoopCase cases[] = {
      {"restart, second pass", 2, LoopType::Restart, 1.5, 0.5f, true},
      {"restart ends on the end value", 2, LoopType::Restart, 2, 1, false},
      {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25, 0.75f, true},
      {"yoyo with two passes ends at the start", 2, LoopType::Yoyo, 2, 0, false},
      {"yoyo with three passes ends at the end", 3, LoopType::Yoyo, 3, 1, false},
      {"incremental keeps climbing", 3, LoopType::Incremental, 1.5, 1.5f, true},
      {"incremental ends three steps up", 3, LoopType::Incremental, 3, 3, false},
      {"yoyo without end keeps going", -1, LoopType::Yoyo, 10.25, 0.25f, true},
      {"zero loops is one pass", 0, LoopType::Restart, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    obj->transform().SetLocalPosition({});
    int steps = 0;
    Tween tw = DOLocalMoveX(obj, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    t.RunFor(c.at);
    EXPECT_NEAR(X(), c.expected, 1e-5);
    EXPECT_EQ(tw.IsActive(), c.activeAfter);
    EXPECT_EQ(steps, static_cast<int>(c.at));
    tw.Kill();
  }
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
  obj->transform().SetLocalPosition({1, 1, 0});
  DOLocalMove(obj, {1, 2, 0}, 1).SetRelative();
  DOScale(obj, 0.5f, 1).SetRelative();
  t.RunFor(1);
  EXPECT_EQ(obj->transform().localPosition(), Vec3(2, 3, 0));
  EXPECT_EQ(obj->transform().localScale(), Vec3(1.5f, 1.5f, 1.5f));
}

struct RotateCase {
  const char* name;
  float startZ, endZ;
  RotateMode mode;
  bool relative;
  float halfway, end;
};

TEST_F(TweenTest, RotationsGoTheShortWayOrExactlyAsAsked) {
  const RotateCase cases[] = {
      {"fast: 0 to 270 turns back 90", 0, 270, RotateMode::Fast, false, -45, -90},
      {"fast: 350 to 10 crosses 360", 350, 10, RotateMode::Fast, false, 360, 370},
      {"beyond 360: two full turns back", 0, -720, RotateMode::FastBeyond360, false, -360, -720},
      {"relative turns by what it says", 0, 270, RotateMode::Fast, true, 135, 270},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    obj->transform().SetLocalEulerAngles({0, 0, c.startZ});
    DOLocalRotate(obj, {0, 0, c.endZ}, 1, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
    t.RunFor(0.5);
    EXPECT_NEAR(obj->transform().localEulerAngles().z, c.halfway, 1e-3);
    t.RunFor(0.5);
    EXPECT_NEAR(obj->transform().localEulerAngles().z, c.end, 1e-3);
  }
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAtOnceAndTweensBack) {
  obj->transform().SetLocalScale({2, 2, 2});
  DOScale(obj, 0.0f, 1).From().SetEase(Ease::Linear);
  EXPECT_EQ(obj->transform().localScale(), Vec3(0, 0, 0));  // before any frame
  t.RunFor(0.5);
  EXPECT_EQ(obj->transform().localScale(), Vec3(1, 1, 1));
  t.RunFor(0.5);
  EXPECT_EQ(obj->transform().localScale(), Vec3(2, 2, 2));

  // Relative: turned by 30 degrees from where it is, and back.
  obj->transform().SetLocalEulerAngles({0, 0, 10});
  DOLocalRotate(obj, {0, 0, 30}, 1).From(true);
  EXPECT_FLOAT_EQ(obj->transform().localEulerAngles().z, 40);
  t.RunFor(1);
  EXPECT_FLOAT_EQ(obj->transform().localEulerAngles().z, 10);
}

TEST_F(TweenTest, AxisTweensOnTheSameTransformDoNotOverwriteEachOther) {
  DOLocalMoveX(obj, 4, 1).SetEase(Ease::Linear);
  DOLocalMoveY(obj, 8, 2).SetEase(Ease::Linear);
  t.RunFor(1);
  EXPECT_EQ(obj->transform().localPosition(), Vec3(4, 4, 0));
  t.RunFor(1);
  EXPECT_EQ(obj->transform().localPosition(), Vec3(4, 8, 0));
}

TEST_F(TweenTest, KillKeepsTheCurrentValueSkipsOnCompleteAndRunsOnKill) {
  int completed = 0, killed = 0;
  Tween tw = DOLocalMoveX(obj, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  t.RunFor(0.5);
  tw.Kill();
  t.RunFor(1);
  EXPECT_FLOAT_EQ(X(), 0.5f);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_FALSE(tw.IsComplete());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  tw.Kill();  // a dead handle is harmless
  tw.Complete();
  EXPECT_EQ(killed, 1);
}

struct CompleteCase {
  const char* name;
  std::function<void(Tween&)> act;
  float landsOn;
  int onComplete;
};

TEST_F(TweenTest, CompleteLandsOnTheEndAndRunsOnCompleteOnlyWhenAsked) {
  const CompleteCase cases[] = {
      {"handle, no callbacks", [](Tween& tw) { tw.Complete(); }, 8, 0},
      {"handle, with callbacks", [](Tween& tw) { tw.Complete(true); }, 8, 1},
      {"by id", [](Tween&) { EXPECT_EQ(CompleteById("42"), 1); }, 8, 0},
      {"by id, with callbacks", [](Tween&) { EXPECT_EQ(CompleteById("42", true), 1); }, 8, 1},
      {"kill by id, completing", [](Tween&) { EXPECT_EQ(KillById("42", true), 1); }, 8, 0},
      {"kill by id keeps the value", [](Tween&) { EXPECT_EQ(KillById("42"), 1); }, 2, 0},
      {"by target", [](Tween&) { EXPECT_EQ(CompleteTarget(Object::Find("subject")), 1); }, 8, 0},
      {"another id is untouched", [](Tween&) { EXPECT_EQ(CompleteById("43"), 0); }, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    obj->transform().SetLocalPosition({});
    int completed = 0;
    Tween tw = DOLocalMoveX(obj, 8, 1).SetEase(Ease::Linear).SetId("42").OnComplete([&] { ++completed; });
    t.RunFor(0.25);
    c.act(tw);
    EXPECT_FLOAT_EQ(X(), c.landsOn);
    t.RunFor(0.25);
    if (c.landsOn == 8) {
      EXPECT_FALSE(tw.IsActive());
    }
    EXPECT_EQ(completed, c.onComplete);
    tw.Kill();
  }
}

TEST_F(TweenTest, CompleteBeforeTheStartStillTakesStartValues) {
  obj->transform().SetLocalPosition({5, 0, 0});
  Tween tw = DOLocalMoveX(obj, 1, 1).SetRelative().SetDelay(3);
  tw.Complete();
  EXPECT_FLOAT_EQ(X(), 6);
}

TEST_F(TweenTest, CompletingLoopsLandsWhereTheLastPassEndsAndEndlessOnesGoOn) {
  Tween yoyo = DOLocalMoveX(obj, 1, 1).SetLoops(2, LoopType::Yoyo);
  t.RunFor(0.5);
  yoyo.Complete();
  EXPECT_FLOAT_EQ(X(), 0);

  Tween endless = DOLocalMoveX(obj, 1, 1).SetLoops(-1);
  t.RunFor(0.5);
  endless.Complete();
  EXPECT_TRUE(endless.IsActive());
  EXPECT_EQ(CompleteById(""), 0);
  endless.Kill(true);  // nothing to land on: it dies where it is
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, FindsAndKillsByTargetAndId) {
  auto* sprite = obj->AddComponent<SpriteRenderer>();
  Tween move = DOLocalMoveX(obj, 1, 1).SetId("a");
  Tween scale = DOScale(obj, 2.0f, 1).SetId("b");
  Tween tint = DOColor(sprite, Color::black(), 1).SetId("a");
  EXPECT_TRUE(IsTweening(obj));
  EXPECT_TRUE(IsTweening(&obj->transform()));
  EXPECT_TRUE(IsTweening(static_cast<const void*>(sprite)));
  EXPECT_TRUE(IsTweening("a"));
  EXPECT_EQ(TweensById("a").size(), 2u);
  EXPECT_EQ(TweensById("a")[0], move);

  EXPECT_EQ(KillTarget(obj), 2);  // the transform's tweens, not the sprite's
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_TRUE(tint.IsActive());
  EXPECT_FALSE(IsTweening(obj));
  EXPECT_EQ(KillAll(), 1);
  EXPECT_FALSE(IsTweening("a"));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensSilently) {
  Object* other = Make("other");
  auto* sprite = other->AddComponent<SpriteRenderer>();
  int callbacks = 0;
  auto count = [&] { ++callbacks; };
  Tween move = DOLocalMoveX(obj, 1, 1).OnComplete(count).OnKill(count).OnUpdate([&] {
    if (!obj) ++callbacks;
  });
  Tween tint = DOColor(sprite, Color::black(), 1).OnKill(count);
  Tween lift = DOLocalMoveY(other, 1, 1).OnKill(count);
  Tween volume = DOFloat([] { return 0.0f; }, [](float) {}, 1, 1).SetTarget(sprite).OnKill(count);
  // Matched by another target, but it still writes to obj: it must die with obj.
  Tween retargeted = DOScale(obj, 2.0f, 1).SetTarget(other).OnKill(count);
  t.RunFor(0.25);

  Object::Destroy(sprite);  // the component only: its tweens go, the object's stay
  Object::Destroy(obj);
  t.Step();
  obj = nullptr;
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(tint.IsActive());
  EXPECT_FALSE(volume.IsActive());
  EXPECT_FALSE(retargeted.IsActive());
  EXPECT_TRUE(lift.IsActive());
  EXPECT_FALSE(move.IsComplete());
  t.RunFor(1);
  EXPECT_EQ(callbacks, 1);  // only the surviving tween's own OnKill, when it finished
  EXPECT_FLOAT_EQ(other->transform().localPosition().y, 1);
  EXPECT_EQ(KillAll(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
  Object* other = Make("other");
  Time::SetTimeScale(0);
  Tween scaled = DOLocalMoveX(obj, 1, 1);
  Tween unscaled = DOLocalMoveX(other, 1, 1).SetUpdate(true);
  t.RunFor(1);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 1);
  EXPECT_TRUE(unscaled.IsComplete());
  Time::SetTimeScale(1);
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
  Tween tw = DOLocalMoveX(obj, 1, 1).SetEase(Ease::Linear);
  t.RunFor(0.25);
  tw.Pause();
  EXPECT_FALSE(tw.IsPlaying());
  t.RunFor(1);
  EXPECT_FLOAT_EQ(X(), 0.25f);
  tw.Play();
  t.RunFor(0.75);
  EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrFailWithoutHarmingOthers) {
  int kills = 0;
  Tween self;
  self = DOLocalMoveX(obj, 1, 1).OnUpdate([&] { self.Kill(); }).OnKill([&] { ++kills; });
  Object* other = Make("other");
  Tween thrower = DOLocalMoveY(other, 1, 1).OnUpdate([] { throw std::runtime_error("boom"); });
  Tween bystander = DOScale(other, 2.0f, 1);
  t.RunFor(1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(self.IsActive());
  EXPECT_TRUE(t.log().Contains("Tween callback failed: boom"));
  EXPECT_FLOAT_EQ(other->transform().localPosition().y, 1);
  EXPECT_EQ(other->transform().localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, TimingIsFixedOnceATweenHasStarted) {
  Tween tw = DOLocalMoveX(obj, 1, 1).SetEase(Ease::Linear);
  t.Step();
  tw.SetDelay(5).SetLoops(3).SetRelative();
  EXPECT_EQ(t.log().Count("the setting is ignored"), 3);
  t.RunFor(0.875);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, BadInputIsLoggedAndGivesANeutralResult) {
  Tween none = DOMove(static_cast<Object*>(nullptr), {1, 1, 1}, 1).SetEase(Ease::InQuad).SetId("x").OnComplete([] {});
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.IsActive());
  none.Kill();
  none.Complete();
  EXPECT_TRUE(t.log().Contains("Tween.DOMove: no target to tween"));
  EXPECT_FALSE(DOColor(static_cast<SpriteRenderer*>(nullptr), Color::black(), 1));
  EXPECT_FALSE(DOFloat(
      nullptr, [](float) {}, 1, 1));

  Tween negative = DOLocalMoveX(obj, 3, -2);
  EXPECT_TRUE(t.log().Contains("Tween.DOLocalMoveX: duration"));
  Tween nan = DOScale(obj, 2.0f, std::numeric_limits<double>::quiet_NaN()).SetDelay(-1);
  EXPECT_TRUE(t.log().Contains("Tween.SetDelay"));
  t.Step();
  EXPECT_FLOAT_EQ(X(), 3);  // no duration: done in one frame
  EXPECT_EQ(obj->transform().localScale(), Vec3(2, 2, 2));
  EXPECT_TRUE(negative.IsComplete());

  // Endless loops of no length would spin for ever: they end at once.
  Tween spin = DOLocalRotate(obj, {0, 0, 360}, 0, RotateMode::FastBeyond360).SetLoops(-1);
  t.Step();
  EXPECT_FALSE(spin.IsActive());
}

TEST(TweenWithoutApp, FactoriesRefuseAndLog) {
  test::LogCapture log;
  Tween tw = DOVirtualFloat(0, 1, 1, [](float) {});
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(KillAll(), 0);
  EXPECT_FALSE(IsTweening("x"));
  EXPECT_TRUE(log.Contains("no App is running"));
}

class Waiter : public Component {
 public:
  Routine CoWait(Tween tw) {
    co_await tw.WaitForCompletion();
    done = true;
  }
  bool done = false;
};

TEST_F(TweenTest, ARoutineCanWaitForCompletion) {
  auto* waiter = obj->AddComponent<Waiter>();
  Tween tw = DOLocalMoveX(obj, 1, 0.5);
  StartRoutine(waiter, waiter->CoWait(tw));
  t.RunFor(0.25);
  EXPECT_FALSE(waiter->done);
  t.RunFor(0.5);
  EXPECT_TRUE(waiter->done);

  // A killed tween ends the wait too.
  auto* second = obj->AddComponent<Waiter>();
  Tween endless = DOLocalMoveY(obj, 1, 1).SetLoops(-1);
  StartRoutine(second, second->CoWait(endless));
  t.RunFor(0.5);
  endless.Kill();
  t.RunFor(0.25);
  EXPECT_TRUE(second->done);
}

TEST_F(TweenTest, WaitingForCompletionReleasesWhatItKeptExactlyOnce) {
  struct Case {
    const char* name;
    bool temporary;  // the tween made inside the co_await itself
  };
  for (const Case& c : {Case{"a kept handle", false}, Case{"a temporary handle", true}}) {
    SCOPED_TRACE(c.name);
    auto* waiter = obj->AddComponent<Waiter>();
    auto p = std::make_shared<int>(0);
    long after = -100;
    Tween tw = DOLocalMoveX(obj, 1, 0.5);
    std::weak_ptr<detail::TweenNode> node = tw.node();
    auto co = [](Object* target, Tween kept, bool temporary, std::shared_ptr<int> q, long* out) -> Routine {
      if (temporary) co_await DOLocalMoveY(target, 1, 0.5).WaitForCompletion();
      else co_await kept.WaitForCompletion();
      *out = q.use_count();
    };
    StartRoutine(waiter, co(obj, tw, c.temporary, p, &after));
    tw = Tween();
    t.RunFor(1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(p.use_count(), 1);
    EXPECT_TRUE(node.expired());
  }
}

}  // namespace
}  // namespace engine::tween
