// The painter's savings keep the picture: frames of a level being played, drawn with
// every saving and with none, show the same pixels within rounding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/input/InputService.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/data/DataContainer.h"
#include "src/game/autoplay/ScriptedPlayer.h"
#include "src/game/autoplay/StandalonePlay.h"
#include "src/game/scenes/Root.h"

namespace game {
namespace {

// The largest difference of one colour channel between two pictures, and where.
struct Difference {
  int levels = 0;
  int x = 0, y = 0;
};
Difference Compare(const engine::Image& a, const engine::Image& b) {
  Difference d;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      for (int shift : {0, 8, 16}) {
        const int levels = std::abs(static_cast<int>((a.At(x, y) >> shift) & 255) - static_cast<int>((b.At(x, y) >> shift) & 255));
        if (levels > d.levels) d = {levels, x, y};
      }
  return d;
}

TEST(PlainFrameTest, AFrameInTheMiddleOfATurnLooksTheSameWithAndWithoutSavings) {
  engine::test::TestApp t;
  engine::HeadlessRenderer plain(t.app(), engine::RenderSavings::None());
  engine::HeadlessRenderer saving(t.app());
  PlaySceneHandler* play = StartStandalonePlay();
  ASSERT_NE(play, nullptr);
  board::PuzzleCtrl& ctrl = *play->puzzleCtrl.get();
  // The saving painter draws every frame, as the window does, so that what it keeps
  // from frame to frame is what it would keep in play.
  auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      t.Step();
      saving.Render();
    }
  };
  step(2);
  ASSERT_TRUE(t.RunUntil([&] { return !ctrl.touchBlocker; }, 10));
  step(30);

  int kept = 0, pictures = 0, turnedOrGeometry = 0;
  for (int turn = 0; turn < 2; ++turn) {
    auto tap = ScriptedPlayer(ctrl).NextTap();
    ASSERT_TRUE(tap);
    t.app().Service<engine::InputService>().FeedPointer(*tap, true);
    t.app().Service<engine::InputService>().FeedPointer(*tap, false);
    // Moments through the turn: the blast, the score flying off, the fall and the refill.
    for (int moment = 0; moment < 15; ++moment) {
      step(2);
      t.Step();
      SCOPED_TRACE("turn " + std::to_string(turn) + ", frame " + std::to_string(3 * (moment + 1)));
      const engine::Image saved = saving.Capture();  // this frame's one drawing
      const engine::Painter::Stats s = saving.painter()->stats();
      kept += s.staticItems;
      pictures += s.directCopies;
      turnedOrGeometry += s.turnedQuads + s.geometryCalls;
      const engine::Image full = plain.Capture();
      ASSERT_EQ(saved.width, full.width);
      ASSERT_EQ(saved.height, full.height);
      const Difference d = Compare(saved, full);
      EXPECT_LE(d.levels, 3) << "at (" << d.x << ", " << d.y << ")";
    }
    ASSERT_TRUE(t.RunUntil([&] { return !ctrl.touchBlocker; }, 20));
  }
  // The frames compared did use the savings, and had things moving.
  EXPECT_GT(kept, 0);
  EXPECT_GT(pictures, 0);
  EXPECT_GT(turnedOrGeometry, 0);
  foundation::DataContainer<Data::Root>::ResetForTesting();
}

}  // namespace
}  // namespace game
