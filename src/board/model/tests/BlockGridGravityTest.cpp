// Fall targets and sinker exits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/testing/TestApp.h"
#include "src/board/model/tests/AsciiBoard.h"

namespace board::test {
namespace {

// The table tests build one AsciiBoard per case inside a loop, so many boards come and go under
// the same TestApp.
class BlockGridGravityTest : public ::testing::Test {
 protected:
  engine::test::TestApp app;
};

// All three drawings list the top row first, so the last string is row 0. In fall, '^' marks a
// cell whose blocks move up and 'v' one whose blocks move down.
struct FallCase {
  const char* name;
  std::vector<std::string> before;
  std::vector<std::string> fall;  // empty: all DOWN
  std::vector<std::string> after;
  // Runs on the finished board before the fall, for states that no letter can draw, such as a
  // block in DESTROY status.
  std::function<void(AsciiBoard&)> setup = nullptr;
};

// 'C' is a cage with no block in it, unlike a capital jewel letter, which is a caged jewel. It
// shows that the layer stops a fall by itself, whatever it holds.
const Legend kFall{
    {'=', Blocker(BlockBlocker::STONESLAB)},
    {'m', Blocker(BlockBlocker::MAGICBALL)},
    {'l', Jewel(BlockColor::RED, LayerType::LOCK)},
    {'d', Jewel(BlockColor::GREEN, LayerType::DUSTMAN)},
    {'C', Plain(LayerType::CAGE)},
};

TEST_F(BlockGridGravityTest, FallTargets) {
  // Two cases show the difference between fixed and falling blockers. With b, empty, slab, empty
  // from top to bottom, the slab stays in row 1 and the jewel stops on it in row 2. With a magic
  // ball in its place the ball drops to row 0 and the jewel follows to row 1. Where the direction
  // changes between rows 4 and 3, g and b rise to rows 8 and 7 while r drops to row 0. In the
  // after drawings '*' stands for a block that is not a jewel.
  const FallCase cases[] = {
      {"two jewels settle in order", {".", ".", ".", "r", ".", "b", ".", ".", "."}, {},
       {".", ".", ".", ".", ".", ".", ".", "r", "b"}},
      {"a hole is passed over", {"r", "#", "."}, {}, {".", "#", "r"}},
      {"a cage stops the fall and its jewel stays", {"b", ".", "G", "."}, {}, {".", "b", "G", "."}},
      {"an empty cage stops the fall too", {"b", ".", "C", "."}, {}, {".", "b", ".", "."}},
      {"a stone slab stops the fall", {"b", ".", "=", "."}, {}, {".", "b", "*", "."}},
      {"a magic ball falls itself", {"b", ".", "m", "."}, {}, {".", ".", "b", "*"}},
      {"locked and dusted jewels fall", {"l", "d", ".", "."}, {}, {".", ".", "r", "g"}},
      {"no block crosses where the direction changes",
       {".", ".", "g", "b", ".", ".", "r", ".", "."},
       {"^", "^", "^", "^", "^", "v", "v", "v", "v"},
       {"g", "b", ".", ".", ".", ".", ".", ".", "r"}},
      {"up columns gather at the top", {".", "r", ".", "b"}, {"^", "^", "^", "^"}, {"r", "b", ".", "."}},
      {"columns fall apart from each other", {"r b", ". .", "g ."}, {}, {". .", "r .", "g b"}},
      {"a view on its way out is taken over", {"r", "b"}, {}, {".", "r"},
       [](AsciiBoard& b) { b.at(0, 0)->status = BlockStatus::DESTROY; }},
  };
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.name);
    AsciiBoard board(c.before, kFall, c.fall);
    if (c.setup) c.setup(board);
    // Letters are parted by single spaces, so a line of n letters has 2n - 1 characters: "r b" has
    // 3, and (3 + 1) / 2 gives 2.
    const int32_t width = static_cast<int32_t>(c.before[0].size() + 1) / 2;
    const int32_t height = static_cast<int32_t>(c.before.size());
    std::vector<Point> from(static_cast<size_t>(width * height));
    for (int32_t x = 0; x < width; ++x)
      for (int32_t y = 0; y < height; ++y)
        if (BlockHandler* b = board.at(x, y)) from[static_cast<size_t>(x * height + y)] = b->point;
    board.grid().SetMoveBlockPoint();
    std::vector<std::string> after;
    for (const std::string& line : c.after) {
      // Colours() returns its rows without spaces, so the expected lines are squeezed to the same
      // form before they are compared.
      std::string squeezed;
      for (char ch : line)
        if (ch != ' ') squeezed += ch;
      after.push_back(squeezed);
    }
    EXPECT_EQ(board.Colours(width, height), after);
    // Every block now in a slot is moving to it and still stands where it was.
    for (int32_t x = 0; x < width; ++x)
      for (int32_t y = 0; y < height; ++y) {
        BlockHandler* b = board.at(x, y);
        // Empty slots and blocks on their way out have no landing to check.
        if (!BlockGrid::IsExtantBlock(b)) continue;
        EXPECT_EQ(b->movePoint, (Point{x, y}));
        // A fall changes the row and never the column, so the column can be compared even though
        // the move is not committed yet.
        EXPECT_EQ(b->point.x, x);
      }
  }
}

TEST_F(BlockGridGravityTest, SetBlockCommitsEachLanding) {
  AsciiBoard board({"r", ".", "."});
  BlockHandler* jewel = board.at(0, 2);
  // A fall takes two steps. This call puts the jewel in slot (0, 0) and sets movePoint, but point
  // keeps the old cell, (0, 2), until SetBlock commits the landing. Between the two, slot and
  // point disagree on purpose.
  board.grid().SetMoveBlockPoint();
  EXPECT_EQ(jewel->point, (Point{0, 2}));
  board.grid().SetBlock(jewel);
  EXPECT_EQ(jewel->point, (Point{0, 0}));
  board.grid().SetMoveBlockPoint();  // at rest: nothing moves
  EXPECT_EQ(board.at(0, 0), jewel);
  EXPECT_EQ(jewel->movePoint, (Point{0, 0}));
}

TEST_F(BlockGridGravityTest, FixedBlockersAreTheOnesThatDoNotFall) {
  const BlockBlocker fixed[] = {BlockBlocker::STONESLAB, BlockBlocker::ICE, BlockBlocker::BROOCH,
                                BlockBlocker::CRYSTAL, BlockBlocker::CRYSTALNEIGHBOR, BlockBlocker::COLORSTONESLAB,
                                BlockBlocker::POUCH, BlockBlocker::COBRA};
  // Every value from 0 to 18 is tried, so a kind missing from the fixed list must be reported as
  // falling. A blocker with a higher number is not reached until this bound is raised.
  for (int32_t kind = 0; kind <= 18; ++kind) {
    AsciiBoard board({"X"}, {{'X', Blocker(static_cast<BlockBlocker>(kind))}});
    const bool expected = std::find(std::begin(fixed), std::end(fixed), static_cast<BlockBlocker>(kind)) != std::end(fixed);
    EXPECT_EQ(BlockGrid::IsFixedBlock(board.at(0, 0)), expected) << kind;
  }
}

// GetFinalY finds the row where a column ends in the direction of fall: the lowest cell with a
// layer for DOWN, the highest for UP. Column 0 has rows 0 and 1 and gives those two. Once the
// layer at (1, 0) is gone, column 1 ends at row 1 going down. A column without cells, or off the
// board, gives 0 both ways.
TEST_F(BlockGridGravityTest, ExitRowsOfEachColumn) {
  AsciiBoard board({". . . .", ". . . ."});
  BlockGrid& grid = board.grid();
  grid.LayerDestroy({1, 0});
  EXPECT_EQ(grid.GetFinalY(0, DirectionType::DOWN), 0);
  EXPECT_EQ(grid.GetFinalY(0, DirectionType::UP), 1);
  EXPECT_EQ(grid.GetFinalY(1, DirectionType::DOWN), 1);
  EXPECT_EQ(grid.GetFinalY(5, DirectionType::DOWN), 0);  // a column with no board cell
  EXPECT_EQ(grid.GetFinalY(5, DirectionType::UP), 0);
  EXPECT_EQ(grid.GetFinalY(-1, DirectionType::UP), 0);
}

TEST_F(BlockGridGravityTest, SinkersOnTheirExit) {
  const Legend legend{
      {'1', Sinker(BlockSinker::CROWN_DOWN)},
      {'2', Sinker(BlockSinker::CROWN_UP)},
      {'3', Sinker(BlockSinker::CROWN_DOWN, LayerType::CAGE)},
      {'4', Sinker(BlockSinker::RING_UP)},
      {'5', Sinker(BlockSinker::PENDANT_DOWN)},
      {'6', Sinker(BlockSinker::KEY_UP)},
  };
  AsciiBoard board(
      {
          ". . . 4 . 6",
          ". . . . . .",
          "1 . . . . .",
          "# 2 3 . 5 .",
      },
      legend);
  // A sinker counts when it stands on the exit row of its own direction and is not caged. '1'
  // qualifies in row 1 because (0, 0) is no cell, and '4' and '6' go up from the top row. '2' is
  // at the bottom but goes up, and '3' is on its exit but caged, so both stay out. The result is
  // ordered by column.
  EXPECT_EQ(Cells(board.grid().GetFinalSinker()), "0,1 3,3 4,0 5,3");
  // A sinker already leaving must not be collected a second time, even though it still stands on
  // its exit.
  board.at(4, 0)->status = BlockStatus::DESTROY;
  EXPECT_EQ(Cells(board.grid().GetFinalSinker()), "0,1 3,3 5,3");
}

}  // namespace
}  // namespace board::test
