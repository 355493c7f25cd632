// Hints, the move test, the hopeless board and the reshuffle.
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/TestApp.h"
#include "src/board/model/tests/AsciiBoard.h"

namespace board::test {
namespace {

class BlockGridMovesTest : public ::testing::Test {
 protected:
  engine::test::TestApp app;
};

// 'W' and 'K' are not the caged forms of 'w' and 'k', as capital jewel letters would be: 'W' is a
// blue potion and 'K' a chest of another life. 'c' is the one green piece.
const Legend kPieces{
    {'w', Water(BlockColor::RED)},
    {'W', Water(BlockColor::BLUE)},
    {'t', Blocker(BlockBlocker::TIMEBOMB, 5, BlockColor::RED)},
    {'c', Blocker(BlockBlocker::CHAMELEON, 0, BlockColor::GREEN)},
    {'=', Blocker(BlockBlocker::STONESLAB)},
    {'|', Item(BlockItem::COL)},
    {'*', Item(BlockItem::BOMB)},
    {'!', Item(BlockItem::COL, BlockColor::BLUE, LayerType::CAGE)},
    {'k', Chest(1)},
    {'K', Chest(2)},
    {'l', Jewel(BlockColor::RED, LayerType::LOCK)},
    {'d', Jewel(BlockColor::RED, LayerType::DUSTMAN)},
};

// Keeps the order of the groups and of the blocks within each one, so the expected strings fix
// both. No groups at all gives an empty string.
std::string Groups(const std::vector<BlockList>& groups) {
  std::string out;
  for (const BlockList& g : groups) {
    if (!out.empty()) out += " | ";
    out += Cells(g);
  }
  return out;
}

// The scan goes column by column, from row 0 upwards. In the first case the red pair is found from
// (0, 1) in column 0, before the blue group that starts at (1, 0). A block already in a group
// starts no second one, so each group appears once. A potion can be collected but not start a
// hint: the blue pair "W W" gives none.
TEST_F(BlockGridMovesTest, HintListsInBoardOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> drawing;
    const char* hints;
  } cases[] = {
      {"groups of two or more, each block once", {"r r b", "g b b"}, "0,1 1,1 | 1,0 2,0 2,1"},
      {"a lone item is a move; a caged one is not", {"| r !"}, "0,0"},
      {"touching items make one group", {"* |", "r *"}, "0,1 1,1 1,0"},
      {"potions only join a group begun by a jewel", {"w w r W W"}, "2,0 1,0 0,0"},
      {"chests of equal life", {"k k K . K"}, "0,0 1,0"},
      {"covered jewels give no hint", {"l d", "R R"}, ""},
      {"time bombs and chameleons begin no group", {"t t c c"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AsciiBoard board(c.drawing, kPieces);
    EXPECT_EQ(Groups(board.grid().GetHintLists()), c.hints);
  }
}

// The three answers are separate. vaild means there is a move now, gameOver that the board is
// hopeless, and shuffleHelps that recolouring can produce a move. One does not follow from
// another: a lone caged item is neither a move nor game over, and a reshuffle does not help it
// either.
struct MoveCase {
  const char* name;
  std::vector<std::string> drawing;
  bool vaild;
  bool gameOver;
  bool shuffleHelps;
  // Weights for the colours a reshuffled jewel can take; a colour of weight 0 is not drawn while
  // another has weight.
  std::vector<int32_t> rate = {1, 1, 1, 1, 1, 1};
  std::function<void(AsciiBoard&)> setup = nullptr;
};

// The weights decide the two cases of a red potion beside a blue jewel. With {0, 3, 0, 0, 0, 0}
// the jewel can come out red and join it; with {3, 0, 0, 0, 0, 0} it cannot, so no number of
// reshuffles makes a move. In "r . b" over ". r ." the jewels touch only at corners, which does
// not count.
const MoveCase kMoveCases[] = {
    {"a pair of jewels", {"r r"}, true, false, true},
    {"two touching jewels of different colours", {"r b"}, false, false, true},
    {"jewels drawn from one colour", {"r b"}, false, false, true, {0, 0, 0, 0, 4, 0}},
    {"jewels without weights both come out uncoloured", {"r b"}, false, false, true, {0, 0, 0, 0, 0, 0}},
    {"a lone caged item", {"!"}, false, false, false},
    {"a free item", {"|"}, true, false, true},
    {"no two playable blocks touch", {"r . b", ". r ."}, false, true, false},
    {"time bomb of the colour", {"t r"}, true, false, true},
    {"potions of two colours", {"w W"}, false, false, false},
    {"potion beside a jewel that can take its colour", {"w b"}, false, false, true, {0, 3, 0, 0, 0, 0}},
    {"potion beside a jewel that cannot", {"w b"}, false, false, false, {3, 0, 0, 0, 0, 0}},
    {"chests of equal life", {"k k"}, true, false, true},
    {"chests of different life", {"k K"}, false, false, false},
    {"caged pair", {"R R"}, false, true, false},
    {"stone slabs between jewels", {"r = r"}, false, true, false},
    {"a pair on its way out", {"r r"}, false, true, false,
     {1, 1, 1, 1, 1, 1}, [](AsciiBoard& b) { b.at(1, 0)->status = BlockStatus::DESTROY; }},
};

TEST_F(BlockGridMovesTest, MoveTestAndHopelessBoard) {
  for (const MoveCase& c : kMoveCases) {
    SCOPED_TRACE(c.name);
    AsciiBoard board(c.drawing, kPieces, {}, c.rate);
    if (c.setup) c.setup(board);
    EXPECT_EQ(board.grid().CheckVaild(), c.vaild);
    EXPECT_EQ(board.grid().IsGameOverMap(), c.gameOver);
    EXPECT_EQ(board.grid().CanResetBlockMakeMove(), c.shuffleHelps);
  }
}

// Reshuffling until a move appears ends exactly on the boards the query says it can.
TEST_F(BlockGridMovesTest, ReshufflingFindsAMoveExactlyWhenItCan) {
  for (const MoveCase& c : kMoveCases) {
    SCOPED_TRACE(c.name);
    AsciiBoard board(c.drawing, kPieces, {}, c.rate);
    if (c.setup) c.setup(board);
    BlockGrid& grid = board.grid();
    // Testing before each pass leaves a board that already has a move untouched. One pass may
    // miss, since colours are drawn by weight: if two jewels match with a chance of 1 in 6,
    // missing 200 times running has a chance of about 1.5e-16. Boards that cannot be helped use up
    // all 200 passes.
    for (int pass = 0; pass < 200 && !grid.CheckVaild(); ++pass) grid.ResetBlock();
    EXPECT_EQ(grid.CheckVaild(), c.shuffleHelps);
  }
}

// All the weight is on one colour, so the random draw has a single outcome and can be compared
// exactly. The two free jewels take it, while caged, locked and dusted ones keep theirs.
TEST_F(BlockGridMovesTest, ReshuffleRecoloursFreeJewelsOnly) {
  AsciiBoard board({"r b R w", "l d t c"}, kPieces, {}, {0, 0, 5, 0, 0, 0});
  BlockHandler* jewel = board.at(0, 1);
  board.grid().ResetBlock();
  EXPECT_EQ(board.at(0, 1), jewel);  // remade in place
  EXPECT_EQ(board.Colours(4, 2), (std::vector<std::string>{"ppR*", "rr**"}));
  // Colours() prints '*' for anything that is not a jewel, which would hide a wrong recolouring.
  // The potion, the time bomb and the chameleon are therefore checked on their records.
  EXPECT_EQ(board.at(3, 1)->info.blockColor, static_cast<int32_t>(BlockColor::RED));
  EXPECT_EQ(board.at(2, 0)->info.blockColor, static_cast<int32_t>(BlockColor::RED));
  EXPECT_EQ(board.at(3, 0)->info.blockColor, static_cast<int32_t>(BlockColor::GREEN));
}

TEST_F(BlockGridMovesTest, HintAnimationRemembersTheShownGroup) {
  AsciiBoard board({"r r b b"});
  BlockGrid& grid = board.grid();
  const std::vector<BlockList> hints = grid.GetHintLists();
  ASSERT_EQ(hints.size(), 2u);
  // The second hint is the blue pair at (2, 0) and (3, 0), since hints come in column order.
  grid.StartHintAnimation(hints[1]);
  ASSERT_EQ(grid.currentHintBlocks.size(), 2u);
  EXPECT_EQ(grid.currentHintBlocks[0].get(), board.at(2, 0));
  grid.BlockDestroy({2, 0});
  app.RunFrames(1);
  grid.StopHintAnimation();  // a hinted block that is gone is skipped
  // Stopping does not clear the list, and the entry of the destroyed block stays as an empty Ref.
  // Code that walks currentHintBlocks has to test each entry. The next StartHintAnimation replaces
  // the list.
  EXPECT_EQ(grid.currentHintBlocks.size(), 2u);
  EXPECT_FALSE(grid.currentHintBlocks[0]);
  grid.StartHintAnimation(hints[0]);
  EXPECT_EQ(grid.currentHintBlocks[0].get(), board.at(0, 0));
}

}  // namespace
}  // namespace board::test
