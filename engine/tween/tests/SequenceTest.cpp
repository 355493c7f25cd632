/*
 * Plays sequences frame by frame in a test app and checks object values, callback order and log
 * messages at chosen times. The fixture supplies two objects, a and b, and a list of events that
 * callbacks append to. Each test builds its timeline before the first step, because a started
 * sequence takes no more tweens, and then runs the app up to the moments it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Sequence.h"

namespace engine::tween {
namespace {

// Frames of 1/8 s, so sums of frame times are exact.
class SequenceTest : public ::testing::Test {
 protected:
  // 0.125 is a power of two, so eight frames add up to exactly 1 and the checks at segment borders
  // don't depend on rounding.
  SequenceTest() { t.SetFrameDelta(0.125); }

  Object* Make(const char* name) { return Object::Create(name); }
  static float X(Object* o) { return o->transform().localPosition().x; }
  TweenCallback Note(std::string what) {
    return [this, what] { events.push_back(what + "@" + std::to_string(Time::time())); };
  }

  test::TestApp t;
  Object* a = Make("a");
  Object* b = Make("b");
  std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendInsertJoinIntervalAndCallbacksLayOutTheTimeline) {
  Sequence seq = DOSequence();
  seq.Append(DOLocalMoveX(a, 1, 0.5).SetEase(Ease::Linear).OnStart(Note("a starts")))  // 0 .. 0.5
      .Join(DOLocalMoveX(b, 1, 0.25).SetEase(Ease::Linear))                            // 0 .. 0.25
      .AppendInterval(0.25)                                                            // 0.5 .. 0.75
      .AppendCallback(Note("callback"))                                                // 0.75
      .Append(DOLocalMoveY(a, 1, 0.5).SetEase(Ease::Linear).SetDelay(0.25))            // 1.0 .. 1.5
      .Insert(0.25, DOScale(b, 3.0f, 0.5).SetEase(Ease::Linear))                       // 0.25 .. 0.75
      .InsertCallback(0.125, Note("early"));
  seq.OnComplete(Note("done"));
  // The last leg sets the length: it is appended at 0.75, waits 0.25 and runs 0.5. The inserted
  // scale ends at 0.75 and adds nothing.
  EXPECT_DOUBLE_EQ(seq.Duration(), 1.5);

  t.RunFor(0.25);
  EXPECT_FLOAT_EQ(X(a), 0.5f);
  EXPECT_FLOAT_EQ(X(b), 1);
  EXPECT_EQ(b->transform().localScale().x, 1);  // not reached yet
  // At 0.5 s the scale from 1 to 3 is halfway through its 0.25 .. 0.75 slot, so it reads 2.
  t.RunFor(0.25);
  EXPECT_FLOAT_EQ(X(a), 1);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 2);
  t.RunFor(0.5);
  EXPECT_FLOAT_EQ(a->transform().localPosition().y, 0);  // inside its own delay
  t.RunFor(0.25);
  EXPECT_FLOAT_EQ(a->transform().localPosition().y, 0.5f);
  t.RunFor(0.25);
  EXPECT_FLOAT_EQ(a->transform().localPosition().y, 1);
  EXPECT_FALSE(seq.IsActive());
  // Both notes at 0.125 come from the first frame: "a starts" is due at 0 but runs once time has
  // moved on, and it comes before "early" in timeline order.
  EXPECT_EQ(events,
            (std::vector<std::string>{"a starts@0.125000", "early@0.125000", "callback@0.750000", "done@1.500000"}));
}

TEST_F(SequenceTest, NestedTweensTakeTheirStartValuesWhenTheTimelineReachesThem) {
  Sequence seq = DOSequence();
  // The relative leg has to read x = 1 when its turn comes. Had it read its start while the
  // sequence was being built, it would have gone from 0 to 1 and the result would be 1.
  seq.Append(DOLocalMoveX(a, 1, 0.5)).Append(DOLocalMoveX(a, 1, 0.5).SetRelative());
  t.RunFor(1);
  EXPECT_FLOAT_EQ(X(a), 2);  // the second leg started from where the first ended
}

TEST_F(SequenceTest, FromTweensShowTheirStartAtOnceAndStartWhenReached) {
  // Items popping in rows: each shrinks to nothing at once and grows back at its time.
  b->SetActive(false);
  Sequence seq = DOSequence();
  seq.Insert(0, DOScale(a, 0.0f, 0.25).From().SetEase(Ease::Linear).OnStart(Note("a pops")))
      .Insert(0.25, DOScale(b, 0.0f, 0.25).From().SetEase(Ease::Linear).OnStart([this] {
        b->SetActive(true);
        events.push_back("b pops");
      }));
  // No frame has run yet: From() writes the zero scale while the timeline is being built and keeps
  // the scale it found, 1, as the end value.
  EXPECT_EQ(a->transform().localScale(), Vec3(0, 0, 0));
  EXPECT_EQ(b->transform().localScale(), Vec3(0, 0, 0));
  t.Step();
  EXPECT_FALSE(b->activeSelf());
  // Now at 0.25 s, the end of a's slot and the start of b's, so a is full size in the same frame
  // in which b's OnStart activates it.
  t.Step();
  EXPECT_EQ(a->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_TRUE(b->activeSelf());  // its time has come: it starts, still at nothing
  EXPECT_EQ(b->transform().localScale(), Vec3(0, 0, 0));
  t.Step();
  EXPECT_EQ(b->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
  t.Step();
  EXPECT_EQ(b->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(events, (std::vector<std::string>{"a pops@0.125000", "b pops"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CompletingLandsOnTheEndAndSkipsPendingCallbacksUnlessAsked) {
  struct Case {
    const char* name;
    bool withCallbacks;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"without callbacks", false, {"first"}},
      {"with callbacks", true, {"first", "leg done", "second", "done"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share a, so its position is reset here and its scale at the end of the loop body.
    a->transform().SetLocalPosition({});
    std::vector<std::string> seen;
    auto note = [&seen](const char* what) { return [&seen, what] { seen.push_back(what); }; };
    Sequence seq = DOSequence().SetId("7");
    seq.InsertCallback(0, note("first"))
        .Append(DOLocalMoveX(a, 4, 1).OnComplete(note("leg done")))
        .AppendCallback(note("second"))
        .Append(DOScale(a, 2.0f, 1));
    seq.OnComplete(note("done"));
    // Far enough to run "first" at 0 but not to finish the one-second move, so everything after
    // "first" depends on withCallbacks.
    t.RunFor(0.25);
    EXPECT_EQ(CompleteById("7", c.withCallbacks), 1);
    EXPECT_FLOAT_EQ(X(a), 4);
    EXPECT_EQ(a->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(seq.IsActive());
    // Runs on after completion to show that skipped callbacks don't turn up late and that none
    // runs twice.
    t.RunFor(1);
    EXPECT_EQ(seen, c.expected);
    a->transform().SetLocalScale({1, 1, 1});
  }
}

TEST_F(SequenceTest, KillingASequenceKeepsValuesAndStopsItsTweens) {
  int legDone = 0;
  Tween leg = DOLocalMoveX(a, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++legDone; });
  Sequence seq = DOSequence().SetId("s");
  seq.Append(leg);
  t.RunFor(0.5);
  EXPECT_TRUE(leg.IsActive());
  // The refused call only logs. The leg stays in the sequence and dies with it below, leaving x at
  // 0.5, where half of its second had taken it.
  leg.Kill();  // nested: the sequence is in charge
  EXPECT_TRUE(t.log().Contains("Tween.Kill: the tween belongs to a sequence"));
  EXPECT_EQ(KillById("s"), 1);
  t.RunFor(1);
  EXPECT_FLOAT_EQ(X(a), 0.5f);
  EXPECT_FALSE(leg.IsActive());
  EXPECT_EQ(legDone, 0);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  // A blink: grey and back in 0.6 s, three passes, the middle one backwards; it ends white.
  auto* sprite = a->AddComponent<SpriteRenderer>();
  Color grey(0.5f, 0.5f, 0.5f, 1);
  Sequence seq = DOSequence();
  seq.Append(DOColor(sprite, grey, 0.3).SetEase(Ease::Linear))
      .Append(DOColor(sprite, Color::white(), 0.3).SetEase(Ease::Linear));
  seq.SetLoops(3, LoopType::Yoyo);
  // 0.05 has no exact binary form, unlike the fixture's 0.125, so the colour checks midway allow a
  // tolerance.
  t.SetFrameDelta(0.05);
  t.RunFor(0.3);
  EXPECT_NEAR(sprite->color().r, 0.5f, 1e-4);
  // Running backwards, 0.15 s into the pass is 0.45 s on the timeline, halfway through the leg
  // from grey to white: 0.5 + 0.5 x 0.5 = 0.75.
  t.RunFor(0.45);  // 0.75 s: second pass, running back from white, 0.15 s in
  EXPECT_NEAR(sprite->color().r, 0.75f, 1e-4);
  t.RunFor(1.05);  // 1.8 s: three blinks
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(sprite->color(), Color::white());
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEveryPass) {
  int calls = 0;
  Sequence seq = DOSequence();
  seq.AppendCallback([&] { ++calls; }).Append(DOLocalMoveX(a, 1, 0.5).SetEase(Ease::Linear)).SetLoops(3);
  // 0.75 s is one whole pass and half of the next, so x has gone back to 0 and climbed to 0.5, and
  // the callback at 0 has run twice.
  t.RunFor(0.75);
  EXPECT_FLOAT_EQ(X(a), 0.5f);
  EXPECT_EQ(calls, 2);
  t.RunFor(0.75);
  EXPECT_FLOAT_EQ(X(a), 1);
  // Three, not four: landing on the end of the last pass doesn't begin another one.
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ACallbackOnlySequenceRunsInItsFirstFrame) {
  int calls = 0;
  Sequence seq = DOSequence();
  seq.AppendCallback([&] { ++calls; });
  // Appending alone runs nothing. The timeline has no length, so the single step below both starts
  // and completes it.
  EXPECT_EQ(calls, 0);
  t.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(seq.IsComplete());
}

TEST_F(SequenceTest, AChildWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
  Sequence seq = DOSequence();
  seq.Append(DOLocalMoveX(a, 1, 0.5)).Join(DOLocalMoveX(b, 1, 1).SetEase(Ease::Linear));
  t.RunFor(0.25);
  // Only a's tween is tied to a. The joined tween on b still has 0.75 s to go and must bring the
  // sequence to a normal completion.
  Object::Destroy(a);
  t.RunFor(1);
  EXPECT_FLOAT_EQ(X(b), 1);
  EXPECT_TRUE(seq.IsComplete());
}

TEST_F(SequenceTest, CallbacksMayKillTheSequenceMidway) {
  Sequence seq = DOSequence();
  // The callback kills the sequence from within its own step, at 0.25 s. The leg on b comes after
  // it, so x of b staying 0 shows that the step stops there.
  seq.Append(DOLocalMoveX(a, 1, 0.25)).AppendCallback([&] { seq.Kill(); }).Append(DOLocalMoveX(b, 1, 0.25));
  t.RunFor(1);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FLOAT_EQ(X(a), 1);
  EXPECT_FLOAT_EQ(X(b), 0);
}

TEST_F(SequenceTest, WhatCannotBeNestedIsRefused) {
  Tween running = DOLocalMoveX(a, 1, 1);
  Sequence seq = DOSequence();
  seq.AppendInterval(1);
  // This frame starts both the lone tween and the sequence, which sets up the first two refusals.
  t.Step();
  seq.Append(DOLocalMoveX(b, 1, 1));  // the sequence has started
  EXPECT_TRUE(t.log().Contains("Sequence.Append: the sequence has already started"));

  Sequence fresh = DOSequence();
  fresh.Append(running);  // already running on its own
  EXPECT_TRUE(t.log().Contains("Sequence.Append: the tween is already running"));
  Tween legit = DOLocalMoveY(b, 1, 1);
  Sequence other = DOSequence();
  // The first Append makes fresh the owner, so the second one, to other, is refused and legit
  // keeps its place in fresh.
  fresh.Append(legit);
  other.Append(legit);
  EXPECT_TRUE(t.log().Contains("Sequence.Append: the tween is in a sequence already"));
  fresh.Append(fresh);
  EXPECT_TRUE(t.log().Contains("a sequence cannot hold itself"));
  fresh.Append(Tween());
  EXPECT_TRUE(t.log().Contains("Sequence.Append: no tween given"));
  fresh.AppendInterval(-1);
  EXPECT_TRUE(t.log().Contains("Sequence.AppendInterval"));
  fresh.Insert(0, DOLocalMoveX(b, 2, 1).SetLoops(-1));
  EXPECT_TRUE(t.log().Contains("runs one pass inside a sequence"));
  // Neither the refused calls nor the endless loop lengthen the timeline: legit fills 0 .. 1, and
  // the inserted tween counts as a single one-second pass over the same span.
  EXPECT_DOUBLE_EQ(fresh.Duration(), 1);

  t.RunFor(1);
  EXPECT_FALSE(fresh.IsActive());
  // The two tweens move b at the same time on different axes, and each reaches its own end value
  // without undoing the other.
  EXPECT_FLOAT_EQ(X(b), 2);
  EXPECT_FLOAT_EQ(b->transform().localPosition().y, 1);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
  Sequence inner = DOSequence();
  inner.Append(DOLocalMoveX(a, 1, 0.5).SetEase(Ease::Linear)).Append(DOLocalMoveX(a, 0, 0.5).SetEase(Ease::Linear));
  Sequence outer = DOSequence();
  outer.AppendInterval(0.5).Append(inner).Append(DOLocalMoveX(b, 1, 0.5));
  // 0.5 of interval, 1 for the inner sequence's two legs and 0.5 for the move of b.
  EXPECT_DOUBLE_EQ(outer.Duration(), 2);
  t.RunFor(0.75);
  EXPECT_FLOAT_EQ(X(a), 0.5f);
  // At 1.25 s the inner sequence is 0.75 s in, halfway through its second leg, so x is 0.5 again
  // but falling.
  t.RunFor(0.5);
  EXPECT_FLOAT_EQ(X(a), 0.5f);  // on the way back
  t.RunFor(0.75);
  EXPECT_FLOAT_EQ(X(a), 0);
  EXPECT_FLOAT_EQ(X(b), 1);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

}  // namespace
}  // namespace engine::tween
