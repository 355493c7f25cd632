// Blocks entering the board from above are seen only once they are on it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/Renderer.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "src/board/core/Coordinate.h"
#include "src/board/model/BlockGrid.h"
#include "src/foundation/data/DataContainer.h"
#include "src/game/autoplay/ScriptedPlayer.h"
#include "src/game/autoplay/StandalonePlay.h"
#include "src/game/scenes/Root.h"
#include "src/scene/Scene.h"

namespace game {
namespace {

class BoardClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play = StartStandalonePlay();
    ASSERT_NE(play, nullptr);
    t.RunFrames(2);
    // The first taps wait, as a player's do, for the board to open and the scene's
    // entrance to end (the screen is locked through it).
    ASSERT_TRUE(t.RunUntil([&] { return !Ctrl().touchBlocker && !scene::Scene::IsLocked(); }, 10));
  }
  void TearDown() override { foundation::DataContainer<Data::Root>::ResetForTesting(); }

  board::PuzzleCtrl& Ctrl() { return *play->puzzleCtrl.get(); }
  board::BlockGrid& Grid() { return *Ctrl().grid.get(); }

  // The highest block centre on the board's grid, in world units.
  float HighestBlock() {
    float top = -1e9f;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (board::BlockHandler* b = Grid().blocks(x, y).get()) top = std::max(top, b->transform().position().y);
    return top;
  }

  void ShowBlocks(bool show) {
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (board::BlockHandler* b = Grid().blocks(x, y).get())
          for (engine::Renderer* r : b->gameObject()->GetComponentsInChildren<engine::Renderer>()) r->SetEnabled(show);
  }

  engine::test::TestApp t;
  engine::HeadlessRenderer renderer{t.app()};
  PlaySceneHandler* play = nullptr;
};

TEST_F(BoardClipTest, AShotInTheMiddleOfARefillShowsNoBlockOutsideTheBoard) {
  auto* clip = Grid().GetComponent<engine::ClipRect>();
  ASSERT_NE(clip, nullptr) << "the play scene confines the board's blocks";
  const engine::Rect board = clip->WorldRect();
  EXPECT_NEAR(board.width, 9 * board::Coordinate::sizeX, 1e-4f);
  EXPECT_NEAR(board.height, 9 * board::Coordinate::sizeY, 1e-4f);

  auto tap = ScriptedPlayer(Ctrl()).NextTap();
  ASSERT_TRUE(tap);
  engine::test::TapScreen(t, *tap);
  // A refill is under way once a block stands half a cell above the board.
  ASSERT_TRUE(t.RunUntil([&] { return HighestBlock() > board.yMax() + 0.5f * board::Coordinate::sizeY; }, 5));

  const engine::Image shot = renderer.Capture();
  ShowBlocks(false);
  const engine::Image bare = renderer.Capture();
  clip->SetEnabled(false);
  ShowBlocks(true);
  const engine::Image unclipped = renderer.Capture();
  clip->SetEnabled(true);

  const engine::Camera* cam = engine::Camera::main();
  const engine::Vec3 lo = cam->WorldToScreenPoint({board.x, board.y, 0});
  const engine::Vec3 hi = cam->WorldToScreenPoint({board.xMax(), board.yMax(), 0});
  int outsideShot = 0, outsideUnclipped = 0, inside = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const float sx = x + 0.5f, sy = static_cast<float>(shot.height - y) - 0.5f;  // origin bottom-left
      const bool in = sx > lo.x - 1 && sx < hi.x + 1 && sy > lo.y - 1 && sy < hi.y + 1;
      const bool changed = shot.At(x, y) != bare.At(x, y);
      if (in) inside += changed;
      else outsideShot += changed, outsideUnclipped += unclipped.At(x, y) != bare.At(x, y);
    }
  EXPECT_EQ(outsideShot, 0) << "pixels off the board that a block drew";
  EXPECT_GT(inside, 1000) << "the blocks on the board are drawn";
  EXPECT_GT(outsideUnclipped, 100) << "a block stood above the board when the shot was taken";
}

}  // namespace
}  // namespace game
