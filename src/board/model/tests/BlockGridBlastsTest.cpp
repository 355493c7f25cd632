// What items hit, how touching items merge, and the preview of what a tap would make.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestApp.h"
#include "src/board/core/BlockSpriteName.h"
#include "src/board/model/tests/AsciiBoard.h"

namespace board::test {
namespace {

// Checks item blasts, item merging and tap previews on small drawn boards. Most tests build an
// AsciiBoard, call one BlockGrid method on a chosen cell, and compare the returned cells as a
// string, so the order and repetition of hits are checked along with membership. Merge and preview
// tests also read the state the call leaves on the blocks. The fixture's app exists before a test
// body starts and outlives the boards, which are locals of that body.
class BlockGridBlastsTest : public ::testing::Test {
 protected:
  engine::test::TestApp app;
};

// Records keep kinds, colours and types as plain integers, so expectations convert the enum values
// before comparing.
int32_t V(BlockItem k) { return static_cast<int32_t>(k); }
int32_t V(BlockColor c) { return static_cast<int32_t>(c); }
int32_t V(BlockType t) { return static_cast<int32_t>(t); }

// A red item of each kind at (1, 1); a caged red jewel at (2, 0).
const std::vector<std::string> kSmall{
    "r b r",
    "b X b",
    "r b R",
};

// The hits string is compared exactly: reordering the blast, or dropping a repeated cell, fails
// the test.
struct BlastCase {
  BlockItem kind;
  const char* hits;
};

// The item at (1, 1) is listed first, and the rest follow in the order the blast visits them.
// BIGCOLROW lists the left column, bottom row, middle column, middle row, right column and top
// row, so cells on two of these lines appear twice. POP and the two EXTEND kinds reach the red
// corners, including the caged one at (2, 0). NONE and the out-of-list value 11 hit nothing, not
// even the item's own cell.
TEST_F(BlockGridBlastsTest, TheTenShapesInTheirOrder) {
  const BlastCase cases[] = {
      {BlockItem::COL, "1,1 1,0 1,2"},
      {BlockItem::ROW, "1,1 0,1 2,1"},
      {BlockItem::BOMB, "1,1 0,0 0,1 0,2 1,0 1,2 2,0 2,1 2,2"},
      {BlockItem::POP, "1,1 0,0 0,2 2,0 2,2"},
      {BlockItem::COLROW, "1,1 1,0 1,2 0,1 2,1"},
      {BlockItem::BIGCOLROW, "1,1 0,0 0,1 0,2 0,0 1,0 2,0 1,0 1,2 0,1 2,1 2,0 2,1 2,2 0,2 1,2 2,2"},
      {BlockItem::BIGBOMB, "1,1 0,0 0,1 0,2 1,0 1,2 2,0 2,1 2,2"},
      {BlockItem::EXTENDCOLROW, "1,1 0,0 0,2 2,0 2,2"},
      {BlockItem::EXTENDBOMB, "1,1 0,0 0,2 2,0 2,2"},
      {BlockItem::BIGPOP, "1,1 0,0 0,1 0,2 1,0 1,2 2,0 2,1 2,2"},
      {BlockItem::NONE, ""},
      {static_cast<BlockItem>(11), ""},
  };
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // A fresh board per case is needed because the EXTEND kinds rewrite the blocks they hit.
    AsciiBoard board(kSmall, {{'X', Item(c.kind, BlockColor::RED)}});
    EXPECT_EQ(Cells(board.grid().GetItemMatchBlock(board.at(1, 1))), c.hits);
  }
}

TEST_F(BlockGridBlastsTest, ShapesOnAFullBoard) {
  std::vector<std::string> full(9, "brpygobrp");
  AsciiBoard board(full, {{'X', Item(BlockItem::BOMB)}});
  BlockGrid& grid = board.grid();
  BlockHandler* middle = board.at(4, 4);
  // Only the record is replaced, so the jewel already standing there acts as the item and the
  // board around it stays full.
  middle->info = Item(BlockItem::BIGCOLROW).block;
  const BlockList cross = grid.BigcolrowMatch(middle);
  // Four outer lines of 9 cells give 36, the middle column and row without the centre give 8 each,
  // and the centre itself adds 1: 53 entries.
  ASSERT_EQ(cross.size(), 53u);
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      // The eight cells around the centre each lie on one of the three columns and one of the
      // three rows, so they are counted twice.
      EXPECT_EQ(std::count(cross.begin(), cross.end(), board.at(4 + dx, 4 + dy)), 2) << dx << "," << dy;
    }
  // A reach of two cells each way gives 5 x 5 = 25. At the corner (8, 8) the same square is cut to
  // the 3 x 3 from (6, 6).
  EXPECT_EQ(grid.BigbombMatch(middle).size(), 25u);
  EXPECT_EQ(Cells(grid.BombMatch(board.at(0, 0))), "0,0 0,1 1,0 1,1");
  EXPECT_EQ(Cells(grid.BigbombMatch(board.at(8, 8))), "8,8 6,6 6,7 6,8 7,6 7,7 7,8 8,6 8,7");
  // BigpopMatch takes the whole 9 x 9 board, whatever the colours.
  EXPECT_EQ(grid.BigpopMatch(middle).size(), 81u);
}

// Shows that a cell which cannot be hit is left out but does not stop the rocket. From the bottom,
// the sinker at y = 2, the brooch at 3, the quartz with life 2 at 4 and the locked jewel at 8 are
// missing, while the cells at 5, 6 and 7 beyond them are still hit.
TEST_F(BlockGridBlastsTest, RocketSkipsWhatItemsCannotHit) {
  const Legend legend{
      {'|', Item(BlockItem::COL)},
      {'1', Sinker(BlockSinker::CROWN_DOWN)},
      {'2', Blocker(BlockBlocker::BROOCH)},
      {'3', Blocker(BlockBlocker::QUARTZ, 2)},
      {'4', Blocker(BlockBlocker::QUARTZ, 0)},
      {'5', Blocker(BlockBlocker::STONESLAB)},
      {'6', Sinker(BlockSinker::KEY_UP, LayerType::CAGE)},
      {'l', Jewel(BlockColor::RED, LayerType::LOCK)},
  };
  AsciiBoard board({"l", "6", "5", "4", "3", "2", "1", "r", "|"}, legend);
  EXPECT_EQ(Cells(board.grid().GetItemMatchBlock(board.at(0, 0))), "0,0 0,1 0,5 0,6 0,7");
}

struct CrushCase {
  const char* name;
  TestCell cell;
  bool hittable;
};

// The layer decides before the block does: under a CAGE even a sinker or brooch counts as
// hittable, while LOCK and DUSTMAN shield an ordinary jewel. Among uncovered blocks, quartz
// depends on its life, with 1 refused and 0 or below accepted.
TEST_F(BlockGridBlastsTest, WhichCellsAnItemCanHit) {
  const CrushCase cases[] = {
      {"caged sinker", Sinker(BlockSinker::CROWN_DOWN, LayerType::CAGE), true},
      {"caged brooch", Blocker(BlockBlocker::BROOCH, 0, BlockColor::BLUE, LayerType::CAGE), true},
      {"locked jewel", Jewel(BlockColor::RED, LayerType::LOCK), false},
      {"dusted jewel", Jewel(BlockColor::RED, LayerType::DUSTMAN), false},
      {"sinker", Sinker(BlockSinker::CROWN_DOWN), false},
      {"item", Item(BlockItem::BOMB), true},
      {"chest", Chest(1), true},
      {"brooch", Blocker(BlockBlocker::BROOCH), false},
      {"mirror on", Blocker(BlockBlocker::MIRRORON), false},
      {"mirror off", Blocker(BlockBlocker::MIRROROFF), true},
      {"cobra", Blocker(BlockBlocker::COBRA), false},
      {"quartz life 1", Blocker(BlockBlocker::QUARTZ, 1), false},
      {"quartz life 0", Blocker(BlockBlocker::QUARTZ, 0), true},
      {"quartz life -1", Blocker(BlockBlocker::QUARTZ, -1), true},
      {"stone slab", Blocker(BlockBlocker::STONESLAB, 2), true},
      {"no block", Plain(), false},
  };
  for (const CrushCase& c : cases) {
    SCOPED_TRACE(c.name);
    AsciiBoard board({"X"}, {{'X', c.cell}});
    EXPECT_EQ(board.grid().IsVaildItemCrushBlock({0, 0}), c.hittable);
  }
}

// The four red corners become red items while the blast list is being gathered, so calling
// GetItemMatchBlock on these kinds changes the board.
TEST_F(BlockGridBlastsTest, ColourExtensionsTurnTheirTargetsIntoItems) {
  for (BlockItem kind : {BlockItem::EXTENDCOLROW, BlockItem::EXTENDBOMB}) {
    SCOPED_TRACE(static_cast<int>(kind));
    AsciiBoard board(kSmall, {{'X', Item(kind, BlockColor::RED)}});
    // Taken before the call so that the later comparison can tell a rewritten block from a newly
    // created one. This corner is the caged jewel, so the cage does not keep it from being
    // converted.
    BlockHandler* target = board.at(2, 0);
    const BlockList hits = board.grid().GetItemMatchBlock(board.at(1, 1));
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(board.at(2, 0), target);  // remade in place
    EXPECT_EQ(board.at(1, 1)->info.detailType, V(kind));
    // Starts at 1 because entry 0 is the tapped item, which keeps its own kind.
    for (size_t i = 1; i < hits.size(); ++i) {
      const Data::BlockInfo& info = hits[i]->info;
      EXPECT_EQ(info.blockType, V(BlockType::ITEM));
      EXPECT_EQ(info.blockColor, V(BlockColor::RED));
      if (kind == BlockItem::EXTENDBOMB)
        EXPECT_EQ(info.detailType, V(BlockItem::BOMB));
      else
        EXPECT_TRUE(info.detailType == V(BlockItem::COL) || info.detailType == V(BlockItem::ROW));
    }
    // A blue neighbour is not a target and must remain a normal jewel.
    EXPECT_EQ(board.at(0, 1)->info.blockType, V(BlockType::NORMAL));
  }
}

// Here an armed UseItem is applied to an ordinary blue jewel. COL and ROW start with the tapped
// cell and then go along its line, POP gathers the five blue cells, and SHUFFLE and BOOSTER_BOMB
// return an empty list without even the tapped cell.
TEST_F(BlockGridBlastsTest, ArmedItemsAndColourTargets) {
  AsciiBoard board(kSmall, {{'X', Jewel(BlockColor::BLUE)}});
  BlockGrid& grid = board.grid();
  BlockHandler* tapped = board.at(1, 0);
  EXPECT_EQ(Cells(grid.GetUseItemMatchBlock(tapped, UseItem::DRILL)), "1,0");
  EXPECT_EQ(Cells(grid.GetUseItemMatchBlock(tapped, UseItem::COL)), "1,0 1,1 1,2");
  EXPECT_EQ(Cells(grid.GetUseItemMatchBlock(tapped, UseItem::ROW)), "1,0 0,0 2,0");
  EXPECT_EQ(Cells(grid.GetUseItemMatchBlock(tapped, UseItem::POP)), "1,0 0,1 1,1 1,2 2,1");
  EXPECT_EQ(Cells(grid.GetUseItemMatchBlock(tapped, UseItem::SHUFFLE)), "");
  EXPECT_EQ(Cells(grid.GetUseItemMatchBlock(tapped, UseItem::BOOSTER_BOMB)), "");
  // The search takes a record instead of a standing block, so there is no tapped cell to put
  // first; the caged red at (2, 0) is included.
  EXPECT_EQ(Cells(grid.GetPopTargetBlockLists(Jewel(BlockColor::RED).block)), "0,0 0,2 2,0 2,2");
}

struct MergeCase {
  const char* name;
  std::vector<std::string> drawing;
  const char* group;
  BlockItem becomes;
  BlockColor colour;
};

// Touching items join whatever their kind or colour, and the mix decides the result written to the
// tapped item. In these cases two pops give BIGPOP, even with a bomb beside them, and one pop with
// a bomb gives EXTENDBOMB, even with a rocket or second bomb. A group with a pop takes the colour
// of the first pop in the list: "* $ @" lists green before red, so the result is green. A jewel
// between items or a cage over one keeps them apart.
TEST_F(BlockGridBlastsTest, MergeTable) {
  const Legend legend{
      {'@', Item(BlockItem::POP, BlockColor::RED)},
      {'$', Item(BlockItem::POP, BlockColor::GREEN)},
      {'!', Item(BlockItem::POP, BlockColor::GREEN, LayerType::CAGE)},
      {'*', Item(BlockItem::BOMB, BlockColor::BLUE)},
      {'|', Item(BlockItem::COL, BlockColor::BLUE)},
      {'-', Item(BlockItem::ROW, BlockColor::BLUE)},
      {'+', Item(BlockItem::COLROW, BlockColor::BLUE)},
  };
  // The tapped item is the one at (0, 0).
  const MergeCase cases[] = {
      {"two pops", {"@ $"}, "0,0 1,0", BlockItem::BIGPOP, BlockColor::RED},
      {"bomb with pops takes the first pop's colour", {"* $ @"}, "0,0 1,0 2,0", BlockItem::BIGPOP, BlockColor::GREEN},
      {"pop, bomb and rocket", {"@ * |"}, "0,0 1,0 2,0", BlockItem::EXTENDBOMB, BlockColor::RED},
      {"two bombs and a pop", {"* * @"}, "0,0 1,0 2,0", BlockItem::EXTENDBOMB, BlockColor::RED},
      {"pop and rocket", {"- .", "@ |"}, "0,0 1,0 0,1", BlockItem::EXTENDCOLROW, BlockColor::RED},
      {"two bombs", {"* *"}, "0,0 1,0", BlockItem::BIGBOMB, BlockColor::BLUE},
      {"bomb and rocket", {"* -"}, "0,0 1,0", BlockItem::BIGCOLROW, BlockColor::BLUE},
      {"two rockets", {"| -"}, "0,0 1,0", BlockItem::COLROW, BlockColor::BLUE},
      {"merged kinds stay", {"+ |"}, "0,0 1,0", BlockItem::COLROW, BlockColor::BLUE},
      {"lone bomb", {"* r *"}, "0,0", BlockItem::BOMB, BlockColor::BLUE},
      {"caged pop stays out", {"* !"}, "0,0", BlockItem::BOMB, BlockColor::BLUE},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    AsciiBoard board(c.drawing, legend);
    BlockHandler* tapped = board.at(0, 0);
    // The second argument true lets the merge rewrite the tapped item; the three checks below read
    // that result.
    EXPECT_EQ(Cells(board.grid().GetItemCompose(tapped, true)), c.group);
    EXPECT_EQ(tapped->info.detailType, V(c.becomes));
    EXPECT_EQ(tapped->info.blockColor, V(c.colour));
    EXPECT_EQ(tapped->info.blockType, V(BlockType::ITEM));
  }
}

// With false the group is still gathered, starting from the tapped cell, but the two pops are not
// turned into a BIGPOP.
TEST_F(BlockGridBlastsTest, MergeWithoutChangeLeavesTheItem) {
  AsciiBoard board({"@ $"}, {{'@', Item(BlockItem::POP, BlockColor::RED)}, {'$', Item(BlockItem::POP, BlockColor::GREEN)}});
  EXPECT_EQ(Cells(board.grid().GetItemCompose(board.at(1, 0), false)), "1,0 0,0");
  EXPECT_EQ(board.at(1, 0)->info, Item(BlockItem::POP, BlockColor::GREEN).block);
}

struct PreviewCase {
  int32_t size;
  BlockItem preview;
};

// The sizes sit on both sides of each step: 4 shows no preview, 5 and 6 show COL, 7 and 8 show
// BOMB, and 9 shows POP.
TEST_F(BlockGridBlastsTest, PreviewByGroupSize) {
  const PreviewCase cases[] = {{1, BlockItem::NONE}, {4, BlockItem::NONE}, {5, BlockItem::COL}, {6, BlockItem::COL},
                               {7, BlockItem::BOMB}, {8, BlockItem::BOMB}, {9, BlockItem::POP}};
  for (const PreviewCase& c : cases) {
    SCOPED_TRACE(c.size);
    // A red run of `size` along the bottom row, above it a row that joins nothing.
    std::string run(static_cast<size_t>(c.size), 'r');
    // Fills the row up to nine cells without red, so the run stays the only red group. Size 5
    // gives "rrrrrbgbg", and size 9 adds nothing.
    run += std::string("bgbgbgbgb").substr(0, 9 - static_cast<size_t>(c.size));
    AsciiBoard board({"ygygygygy", run});
    board.grid().SetBlockState();
    for (int32_t x = 0; x < c.size; ++x) {
      BlockHandler* b = board.at(x, 0);
      // Every cell of the run must carry the preview sprite, not just one. The expected name is
      // worked out from the block's own record, and the status check shows that no change is
      // pending.
      EXPECT_EQ(b->sprite->spriteName, BlockSpriteName::GetStateName(c.preview, b->info)) << x;
      EXPECT_EQ(b->statusChange, BlockStatusChange::NONE);
    }
  }
}

// Two free items side by side glow. The caged bomb at (3, 1) does not, and it does not count as a
// partner either, so the bomb at (4, 1) is left without one and must lose its earlier glow.
TEST_F(BlockGridBlastsTest, PreviewOfItemsAndCoveredJewels) {
  const Legend legend{
      {'|', Item(BlockItem::COL)},
      {'*', Item(BlockItem::BOMB)},
      {'!', Item(BlockItem::BOMB, BlockColor::BLUE, LayerType::CAGE)},
  };
  AsciiBoard board({"| * . ! *", "R R R R R"}, legend);
  board.at(4, 1)->SetState(BlockItem::COLROW);  // a glow left from an earlier pass
  board.at(4, 1)->InitState();
  board.grid().SetBlockState();
  EXPECT_TRUE(board.at(0, 1)->specialGlow);
  EXPECT_TRUE(board.at(1, 1)->specialGlow);
  EXPECT_FALSE(board.at(3, 1)->specialGlow);
  EXPECT_FALSE(board.at(4, 1)->specialGlow);
  // Five reds in a row would preview COL if they were free; under cages they keep the plain
  // sprite.
  BlockHandler* caged = board.at(0, 0);
  EXPECT_EQ(caged->sprite->spriteName, BlockSpriteName::GetStateName(BlockItem::NONE, caged->info));
}

}  // namespace
}  // namespace board::test
