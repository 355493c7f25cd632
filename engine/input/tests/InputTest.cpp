#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// What Update sees of the pointer and one key in each frame.
struct FrameSeen {
  bool down, held, up;
  bool keyDown, key, keyUp;
  int touches;
};

class Recorder : public Component {
 public:
  std::vector<FrameSeen> frames;
  std::vector<Vec3> positions;
  void Update() override {
    frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                      Input::GetKeyDown(Key::Escape), Input::GetKey(Key::Escape), Input::GetKeyUp(Key::Escape),
                      Input::touchCount()});
    positions.push_back(Input::mousePosition());
  }
};

// One frame of a script: what the back end feeds before the frame runs.
struct Feed {
  std::vector<bool> pointer;  // pointer states fed, in order
  std::vector<bool> escape;   // escape key states fed, in order
};

struct EdgeCase {
  const char* name;
  std::vector<Feed> feeds;
  std::vector<FrameSeen> expected;
};

TEST(InputEdges, FedChangesBecomeOneEdgePerFrame) {
  const std::vector<EdgeCase> cases = {
      {"press held release",
       {{{true}, {}}, {{}, {}}, {{false}, {}}, {{}, {}}},
       {{true, true, false, false, false, false, 1},
        {false, true, false, false, false, false, 1},
        {false, false, true, false, false, false, 1},
        {false, false, false, false, false, false, 0}}},
      {"quick tap between frames is spread over two frames",
       {{{true, false}, {}}, {{}, {}}, {{}, {}}},
       {{true, true, false, false, false, false, 1},
        {false, false, true, false, false, false, 1},
        {false, false, false, false, false, false, 0}}},
      {"repeated state is not a new edge",
       {{{true, true, true}, {}}, {{true}, {}}},
       {{true, true, false, false, false, false, 1}, {false, true, false, false, false, false, 1}}},
      {"back key press and release",
       {{{}, {true}}, {{}, {false}}, {{}, {}}},
       {{false, false, false, true, true, false, 0},
        {false, false, false, false, false, true, 0},
        {false, false, false, false, false, false, 0}}},
      {"key down up down in one gap takes three frames",
       {{{}, {true, false, true}}, {{}, {}}, {{}, {}}},
       {{false, false, false, true, true, false, 0},
        {false, false, false, false, false, true, 0},
        {false, false, false, true, true, false, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestApp t;
    auto* rec = Object::Create("rec")->AddComponent<Recorder>();
    auto& in = t.app().Service<InputService>();
    for (const Feed& f : c.feeds) {
      for (bool s : f.pointer) in.FeedPointer({10, 20}, s);
      for (bool s : f.escape) in.FeedKey(Key::Escape, s);
      t.Step();
    }
    ASSERT_EQ(rec->frames.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i));
      const FrameSeen& e = c.expected[i];
      const FrameSeen& g = rec->frames[i];
      EXPECT_EQ(g.down, e.down);
      EXPECT_EQ(g.held, e.held);
      EXPECT_EQ(g.up, e.up);
      EXPECT_EQ(g.keyDown, e.keyDown);
      EXPECT_EQ(g.key, e.key);
      EXPECT_EQ(g.keyUp, e.keyUp);
      EXPECT_EQ(g.touches, e.touches);
    }
  }
}

TEST(InputEdges, PositionFollowsThePointerAndTouchReportsItsPhase) {
  test::TestApp t;
  auto* rec = Object::Create("rec")->AddComponent<Recorder>();
  test::PointerDown(t, {100, 200});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  test::PointerMove(t, {130, 260});
  Touch moved = Input::GetTouch(0);
  EXPECT_EQ(moved.phase, TouchPhase::Moved);
  EXPECT_EQ(moved.position, Vec2(130, 260));
  EXPECT_EQ(moved.deltaPosition, Vec2(30, 60));
  test::PointerMove(t, {130, 260});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  test::PointerUp(t, {140, 270});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  ASSERT_EQ(rec->positions.size(), 4u);
  EXPECT_EQ(rec->positions[0], Vec3(100, 200, 0));
  EXPECT_EQ(rec->positions[3], Vec3(140, 270, 0));
}

TEST(InputEdges, BadInputIsNeutral) {
  test::TestApp t;
  auto& in = t.app().Service<InputService>();
  in.FeedPointer({50, 60}, false);
  t.Step();
  in.FeedPointer({NAN, INFINITY}, true);
  in.FeedKey(static_cast<Key>(9999), true);
  in.FeedKey(Key::None, true);
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(50, 60, 0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetKey(static_cast<Key>(9999)));
  // Only the first touch exists.
  Touch none = Input::GetTouch(3);
  EXPECT_EQ(none.position, Vec2());
  EXPECT_TRUE(t.log().Contains("no touch with index 3"));
}

TEST(InputEdges, ReleaseAllLetsGoOfEverythingNextFrame) {
  test::TestApp t;
  auto& in = t.app().Service<InputService>();
  in.FeedPointer({1, 1}, true);
  in.FeedKey(Key::Space, true);
  t.Step();
  EXPECT_TRUE(Input::anyKey());
  in.ReleaseAll();
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::anyKey());
}

TEST(InputEdges, NoAppReadsIdle) {
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

TEST(InputEdges, PressKeyGivesDownThenUp) {
  test::TestApp t;
  auto* rec = Object::Create("rec")->AddComponent<Recorder>();
  test::PressKey(t, Key::Escape);
  ASSERT_EQ(rec->frames.size(), 2u);
  EXPECT_TRUE(rec->frames[0].keyDown);
  EXPECT_FALSE(rec->frames[0].keyUp);
  EXPECT_TRUE(rec->frames[1].keyUp);
  EXPECT_FALSE(rec->frames[1].key);
}

TEST(InputEdges, SecondaryButtonsHaveTheirOwnEdges) {
  test::TestApp t;
  test::MouseButtonDown(t, 1, {30, 40});
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(0));  // the pointer stays up
  EXPECT_FALSE(Input::GetMouseButton(2));
  EXPECT_EQ(Input::mousePosition().x, 30);
  t.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  test::MouseButtonUp(t, 1, {30, 40});
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(5));
}

TEST(InputEdges, TextReachesOnlyAListeningFieldAndItsKeysFireNoCommand) {
  test::TestApp t;
  auto& in = t.app().Service<InputService>();
  test::TypeText(t, "ignored");
  EXPECT_EQ(Input::inputString(), "");
  in.SetTextInputActive(true);
  in.FeedKey(Key::A, true);
  in.FeedKey(Key::Escape, true);
  test::TypeText(t, "a\b");
  EXPECT_EQ(Input::inputString(), "a\b");
  EXPECT_FALSE(Input::GetKey(Key::A));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  t.Step();
  EXPECT_EQ(Input::inputString(), "");  // one frame's text only
  in.FeedText("lost");
  in.SetTextInputActive(false);
  t.Step();
  EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
}  // namespace engine
