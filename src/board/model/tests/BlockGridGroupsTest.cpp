// Tap groups and side hits.
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/TestApp.h"
#include "src/board/model/tests/AsciiBoard.h"

namespace board::test {
namespace {

class BlockGridGroupsTest : public ::testing::Test {
 protected:
  engine::test::TestApp app;
};

// Apart from the chests every entry is red. A piece that stays out of a red group is therefore
// kept out by its kind or its layer and never by its colour.
const Legend kMixed{
    {'w', Water(BlockColor::RED)},
    {'t', Blocker(BlockBlocker::TIMEBOMB, 5, BlockColor::RED)},
    {'c', Blocker(BlockBlocker::CHAMELEON, 0, BlockColor::RED)},
    {'m', Blocker(BlockBlocker::MAGICPOT, 0, BlockColor::RED)},
    {'l', Jewel(BlockColor::RED, LayerType::LOCK)},
    {'d', Jewel(BlockColor::RED, LayerType::DUSTMAN)},
    {'u', Jewel(BlockColor::RED, LayerType::UNLOCK)},
    {'j', Jewel(BlockColor::RED, LayerType::JAM)},
    {'q', Jewel(BlockColor::RED, LayerType::BUBBLE)},
    {'x', Item(BlockItem::COL, BlockColor::RED)},
    {'k', Chest(2)},
    {'K', Chest(3)},
    {'z', Chest(2, LayerType::CAGE)},
};

// The group is compared as an ordered string and not as a set, so a change in the order of the
// fill fails these cases too.
struct GroupCase {
  const char* name;
  std::vector<std::string> drawing;
  Point tap;
  const char* group;  // in fill order, the tapped block first
  std::function<void(AsciiBoard&)> setup = nullptr;
};

// The fill is breadth first, and each block looks left, right, below, above. In the second case
// (1, 1) finds (0, 1) on its left and (1, 0) below. After that (0, 1) adds (0, 2), which adds (0,
// 3), which adds (1, 3). A depth-first fill would reach (0, 2) before (1, 0).
TEST_F(BlockGridGroupsTest, ColourGroupsInFillOrder) {
  const std::vector<std::string> jewels{
      "r r b . .",
      "r b b R .",
      "r r b r .",
      "b r y y .",
  };
  const GroupCase cases[] = {
      {"lone jewel", jewels, {0, 0}, "0,0"},
      {"left, right, below, above", jewels, {1, 1}, "1,1 0,1 1,0 0,2 0,3 1,3"},
      {"caged neighbour stays out", jewels, {3, 1}, "3,1"},
      {"branches", jewels, {2, 2}, "2,2 1,2 2,1 2,3"},
      {"potions, time bombs and chameleons join; covered cells and pots do not",
       {"l r d", "w r t", "m r c"}, {1, 1}, "1,1 0,1 2,1 1,0 1,2 2,0"},
      {"open layers leave a cell free", {"u j q"}, {0, 0}, "0,0 1,0 2,0"},
      {"an item of the colour stays out", {"r x r"}, {0, 0}, "0,0"},
      {"a block on its way out stays out", {"r r r"}, {0, 0}, "0,0",
       [](AsciiBoard& b) { b.at(1, 0)->status = BlockStatus::DESTROY; }},
      {"along the last column and the top row", {"r r r r r r r r r", ". . . . . . . . r", ". . . . . . . . r",
        ". . . . . . . . r", ". . . . . . . . r", ". . . . . . . . r", ". . . . . . . . r", ". . . . . . . . r",
        ". . . . . . . . r"}, {8, 0}, "8,0 8,1 8,2 8,3 8,4 8,5 8,6 8,7 8,8 7,8 6,8 5,8 4,8 3,8 2,8 1,8 0,8"},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    AsciiBoard board(c.drawing, kMixed);
    // The status is changed on the finished board, because the drawing has no letter for a block
    // that is leaving.
    if (c.setup) c.setup(board);
    EXPECT_EQ(Cells(board.grid().GetNormalMatchBlock(board.at(c.tap.x, c.tap.y))), c.group);
  }
}

// The three chests of life 2 join. The one of life 3 at (1, 1) forms a group of its own, and the
// caged one at (2, 0) stays out although kind and life agree.
TEST_F(BlockGridGroupsTest, ChestGroupsNeedEqualKindAndLife) {
  AsciiBoard board({"k K .", "k k z"}, kMixed);
  EXPECT_EQ(Cells(board.grid().GetCombinationMatchBlock(board.at(0, 0))), "0,0 1,0 0,1");
  EXPECT_EQ(Cells(board.grid().CombinationMatch(board.at(1, 1))), "1,1");
  // Being tappable as a chest depends on the kind alone; a life of 9 makes no difference.
  EXPECT_TRUE(BlockGrid::IsVaildCombinationTouchBlock(Chest(9).block));
  EXPECT_FALSE(BlockGrid::IsVaildCombinationTouchBlock(Jewel(BlockColor::RED).block));
}

// The order left, right, below, above is the one the group fill follows. Points are dropped at the
// edge of the 9 x 9 board and nowhere else: this drawing has a single cell, yet all four points
// around (4, 4) come back. Callers still have to check what stands there.
TEST_F(BlockGridGroupsTest, NeighboursLeaveTheBoardOut) {
  AsciiBoard board({"."});
  EXPECT_EQ(Cells(board.grid().GetNeighborPoints({4, 4})), "3,4 5,4 4,3 4,5");
  EXPECT_EQ(Cells(board.grid().GetNeighborPoints({0, 8})), "1,8 0,7");
  EXPECT_EQ(Cells(board.grid().GetNeighborPoints({8, 0})), "7,0 8,1");
}

TEST_F(BlockGridGroupsTest, NoBlockOrAMisplacedOneGivesAnEmptyOrLoneGroup) {
  AsciiBoard board({"r r"});
  EXPECT_TRUE(board.grid().NormalMatch(nullptr).empty());
  // The fill starts from the block's own point and not from the slot it was found in. A point off
  // the board has no usable neighbours, so the block comes back alone although a red jewel stands
  // next to its slot.
  board.at(0, 0)->point = {40, 0};
  EXPECT_EQ(board.grid().NormalMatch(board.at(0, 0)).size(), 1u);
  EXPECT_TRUE(app.log().Contains("outside the 9 x 9 board"));
}

// hits lists the struck cells in the order they are found; an empty string means that nothing is
// struck.
struct SideCase {
  const char* name;
  std::vector<std::string> drawing;
  const char* hits;
};

// In the case "i r" over "r r s" the group is (0, 0), (1, 0), (1, 1). Its first block finds the
// ice above it at (0, 1) and the second finds the slab at (2, 0). The third meets the same ice on
// its left, which is not added again.
TEST_F(BlockGridGroupsTest, SideHitsOfATappedGroup) {
  const Legend legend{
      {'i', Blocker(BlockBlocker::ICE)},
      {'s', Blocker(BlockBlocker::STONESLAB)},
      {'l', Jewel(BlockColor::RED, LayerType::LOCK)},
      {'d', Jewel(BlockColor::RED, LayerType::DUSTMAN)},
      {'x', Item(BlockItem::COL, BlockColor::RED)},
      {'X', Item(BlockItem::COL, BlockColor::RED, LayerType::CAGE)},
  };
  // The group is always the one of the red jewel at (0, 0).
  const SideCase cases[] = {
      {"caged jewel of the colour", {"r r R"}, "2,0"},
      {"caged jewel of another colour", {"r r B"}, ""},
      {"locked and dusted jewels of the colour", {"l .", "r r d"}, ""},
      {"items never, caged or not", {"X .", "r r x"}, ""},
      {"a group of one has no sides", {"r s"}, ""},
      {"in the order found, each once", {"i r", "r r s"}, "0,1 2,0"},
      {"free jewels never", {"b b", "r r b"}, ""},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.name);
    AsciiBoard board(c.drawing, legend);
    BlockGrid& grid = board.grid();
    // The group from GetNormalMatchBlock is passed straight on, so the order of the hits follows
    // the order of the fill.
    EXPECT_EQ(Cells(grid.GetMatchSide(grid.GetNormalMatchBlock(board.at(0, 0)))), c.hits);
  }
}

// Whether the piece at (2, 0) beside a red pair takes a hit: free of the pair's colour,
// free of another, caged of the colour, caged of another.
struct SideKindCase {
  const char* name;
  Data::BlockInfo block;
  // Position i belongs to case i of the loop below. "1000", for example, means that the piece is
  // struck only when it is free and has the colour of the pair.
  const char* taken;  // four 0/1 flags
};

// No colour is given here because the loop writes one into each record before the board is built.
Data::BlockInfo B(BlockBlocker kind, int32_t life = 0) { return Blocker(kind, life).block; }
// Sets the type and leaves the other three values at 0, for kinds whose detail and life play no
// part in the table.
Data::BlockInfo Of(BlockType type) { return Data::BlockInfo(static_cast<int32_t>(type), 0, 0, 0); }

TEST_F(BlockGridGroupsTest, SideHitTableWithTheCageShield) {
  const SideKindCase cases[] = {
      {"NORMAL", Of(BlockType::NORMAL), "0010"},
      {"SINKER", Of(BlockType::SINKER), "0010"},
      {"WATER", Of(BlockType::WATER), "0010"},
      {"COMBINATION", Of(BlockType::COMBINATION), "0010"},
      {"EMPTYWATER", Of(BlockType::EMPTYWATER), "0010"},
      {"MAGICBALL", B(BlockBlocker::MAGICBALL), "1100"},
      {"STONESLAB", B(BlockBlocker::STONESLAB), "1100"},
      {"BROOCH", B(BlockBlocker::BROOCH), "1100"},
      {"SHELL", B(BlockBlocker::SHELL), "1100"},
      {"HARP", B(BlockBlocker::HARP), "1100"},
      {"MIRROROFF", B(BlockBlocker::MIRROROFF), "1100"},
      {"ICE", B(BlockBlocker::ICE), "1111"},
      {"CRYSTAL", B(BlockBlocker::CRYSTAL), "1111"},
      {"CRYSTALNEIGHBOR", B(BlockBlocker::CRYSTALNEIGHBOR), "1111"},
      {"POUCH", B(BlockBlocker::POUCH), "1111"},
      {"MAGICPOT", B(BlockBlocker::MAGICPOT), "1000"},
      {"COLORSTONESLAB", B(BlockBlocker::COLORSTONESLAB), "1000"},
      {"BUTTERFLY", B(BlockBlocker::BUTTERFLY), "1000"},
      {"QUARTZ", B(BlockBlocker::QUARTZ, 1), "1000"},
      {"LAMP", B(BlockBlocker::LAMP), "0010"},
      {"CHAMELEON", B(BlockBlocker::CHAMELEON), "0010"},
      {"COBRA", B(BlockBlocker::COBRA), "0010"},
      {"TIMEBOMB", B(BlockBlocker::TIMEBOMB, 9), "0000"},
      {"MIRRORON", B(BlockBlocker::MIRRORON), "0000"},
  };
  // Read together with colours, index by index: 0 is free and red, 1 free and green, 2 caged and
  // red, 3 caged and green.
  const LayerType layers[] = {LayerType::NONE, LayerType::NONE, LayerType::CAGE, LayerType::CAGE};
  const BlockColor colours[] = {BlockColor::RED, BlockColor::GREEN, BlockColor::RED, BlockColor::GREEN};
  for (const SideKindCase& c : cases) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(std::string(c.name) + " case " + std::to_string(i));
      TestCell piece{layers[i], c.block};
      piece.block.blockColor = static_cast<int32_t>(colours[i]);
      AsciiBoard board({"r r X"}, {{'X', piece}});
      BlockGrid& grid = board.grid();
      // The whole list is compared, so a hit on anything besides the piece counts as not taken. A
      // free red jewel, potion, time bomb or chameleon joins the tapped group instead of standing
      // at its side, which is why its first flag is 0.
      const bool taken = grid.MatchSide(grid.NormalMatch(board.at(0, 0))) == BlockList{board.at(2, 0)};
      EXPECT_EQ(taken, c.taken[i] == '1');
    }
  }
}

TEST_F(BlockGridGroupsTest, CageShieldsBlockersButLampIceChameleonCrystalsPouchAndCobra) {
  const Legend legend{
      {'1', Blocker(BlockBlocker::MAGICBALL, 0, BlockColor::RED, LayerType::CAGE)},
      {'2', Blocker(BlockBlocker::LAMP, 0, BlockColor::RED, LayerType::CAGE)},
      {'3', Blocker(BlockBlocker::COBRA, 0, BlockColor::RED, LayerType::CAGE)},
      {'4', Blocker(BlockBlocker::MIRROROFF, 0, BlockColor::RED, LayerType::CAGE)},
      {'5', Blocker(BlockBlocker::POUCH, 0, BlockColor::RED, LayerType::CAGE)},
      {'6', Blocker(BlockBlocker::MAGICBALL)},
  };
  AsciiBoard board({"1 2 3 4 5 6 R"}, legend);
  // One flag per column, 1 where the cage keeps the hit off. Of the pieces drawn here these are
  // the caged magic ball in column 0 and the caged MIRROROFF in column 3. The ball in column 5 has
  // no cage, and the caged jewel in column 6 is not shielded.
  const char* shielded = "1001000";
  for (int32_t x = 0; x < 7; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(BlockGrid::IsVaildMatchCageSide(board.at(x, 0), board.layerAt(x, 0)), shielded[x] == '0');
  }
  // Without a layer there is no shield. The same ball that its cage protects in the loop above can
  // be struck when null is passed.
  EXPECT_TRUE(BlockGrid::IsVaildMatchCageSide(board.at(0, 0), nullptr));
}

TEST_F(BlockGridGroupsTest, QuartzOfNoColourTakesAFreeSideHit) {
  TestCell quartz = Blocker(BlockBlocker::QUARTZ, 1, BlockColor::RANDOM);
  AsciiBoard board({"r r X"}, {{'X', quartz}});
  // The view gives a quartz no colour of its own.
  ASSERT_EQ(board.at(2, 0)->info.blockColor, static_cast<int32_t>(BlockColor::RANDOM));
  BlockGrid& grid = board.grid();
  // In the table a green quartz beside a red pair is not struck. A quartz of colour RANDOM is
  // struck although it is not red either, so that colour needs its own way past the comparison.
  EXPECT_EQ(Cells(grid.MatchSide(grid.NormalMatch(board.at(0, 0)))), "2,0");
}

}  // namespace
}  // namespace board::test
