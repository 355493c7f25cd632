// The magic-pot and cobra tables and their weighted draw.
#include <gtest/gtest.h>

#include <set>

#include "engine/testing/TestApp.h"
#include "src/board/model/tests/AsciiBoard.h"
#include "src/board/model/CobraLogic.h"
#include "src/board/model/MagicpotLogic.h"

namespace board::test {
namespace {

// Checks the weighted lookup in the spawn tables for pots and cobras, first with fixed draws and
// then through random ones. A case hands InfoAt a table and a draw counted from 1 and compares the
// whole record that comes back; the other tests cover the totals, the no-block results and the
// random entry points. Tests that call the Get functions create a TestApp first, while the lookup
// and sum tests read the tables directly.
int32_t V(BlockType t) { return static_cast<int32_t>(t); }
int32_t V(BlockItem k) { return static_cast<int32_t>(k); }
int32_t V(BlockBlocker k) { return static_cast<int32_t>(k); }

Data::BlockInfo ItemInfo(BlockItem k) { return Data::BlockInfo(V(BlockType::ITEM), V(k), 0, 0); }
// The third value is the life: the TIMEBOMB cases expect 13, 20, 23 or 25 there, so a row with the
// right blocker but another count still fails.
Data::BlockInfo BlockerInfo(BlockBlocker k, int32_t life = 0) { return Data::BlockInfo(V(BlockType::BLOCKER), V(k), life, 0); }
Data::BlockInfo NormalInfo() { return Data::BlockInfo(V(BlockType::NORMAL), 0, 0, 0); }

struct DrawCase {
  const char* name;
  std::span<const SpawnRate> table;
  // The draw, from 1 up to the table's total; a row covers the numbers after the previous running
  // total up to its own. In the normal pot table 20 still gives BOMB and 21 gives ICE, so the rows
  // up to BOMB add up to 20.
  int64_t a;
  Data::BlockInfo expected;
};

TEST(SpawnTableTest, DrawsByRunningTotal) {
  const DrawCase cases[] = {
      {"pot easy first", MagicpotLogic::easy(), 1, ItemInfo(BlockItem::COL)},
      {"pot easy 31", MagicpotLogic::easy(), 31, ItemInfo(BlockItem::ROW)},
      {"pot easy last", MagicpotLogic::easy(), 100, ItemInfo(BlockItem::BOMB)},
      {"pot normal first", MagicpotLogic::normal(), 1, ItemInfo(BlockItem::COL)},
      {"pot normal 20", MagicpotLogic::normal(), 20, ItemInfo(BlockItem::BOMB)},
      {"pot normal 21", MagicpotLogic::normal(), 21, BlockerInfo(BlockBlocker::ICE)},
      {"pot normal 35", MagicpotLogic::normal(), 35, BlockerInfo(BlockBlocker::ICE)},
      {"pot normal 36", MagicpotLogic::normal(), 36, BlockerInfo(BlockBlocker::STONESLAB)},
      {"pot normal 71", MagicpotLogic::normal(), 71, BlockerInfo(BlockBlocker::TIMEBOMB, 13)},
      {"pot normal 81", MagicpotLogic::normal(), 81, NormalInfo()},
      {"pot normal last", MagicpotLogic::normal(), 100, BlockerInfo(BlockBlocker::LAMP)},
      {"pot hard 46", MagicpotLogic::hard(), 46, BlockerInfo(BlockBlocker::COLORSTONESLAB)},
      {"pot hard 60", MagicpotLogic::hard(), 60, BlockerInfo(BlockBlocker::COLORSTONESLAB)},
      {"pot hard 61", MagicpotLogic::hard(), 61, BlockerInfo(BlockBlocker::MAGICBALL)},
      {"pot hard last", MagicpotLogic::hard(), 100, BlockerInfo(BlockBlocker::LAMP)},
      {"cobra easy first", CobraLogic::easy(), 1, BlockerInfo(BlockBlocker::SHELL, 1)},
      {"cobra easy 16", CobraLogic::easy(), 16, BlockerInfo(BlockBlocker::TIMEBOMB, 20)},
      {"cobra easy 17", CobraLogic::easy(), 17, BlockerInfo(BlockBlocker::STONESLAB, 0)},
      {"cobra easy last", CobraLogic::easy(), 100, BlockerInfo(BlockBlocker::HARP, 2)},
      {"cobra normal 17", CobraLogic::normal(), 17, BlockerInfo(BlockBlocker::TIMEBOMB, 23)},
      {"cobra normal 18", CobraLogic::normal(), 18, BlockerInfo(BlockBlocker::STONESLAB, 0)},
      {"cobra hard 18", CobraLogic::hard(), 18, BlockerInfo(BlockBlocker::STONESLAB, 0)},
      {"cobra hard 17", CobraLogic::hard(), 17, BlockerInfo(BlockBlocker::TIMEBOMB, 25)},
      {"cobra hard 89", CobraLogic::hard(), 89, BlockerInfo(BlockBlocker::QUARTZ, 1)},
      {"cobra hard last", CobraLogic::hard(), 100, BlockerInfo(BlockBlocker::HARP, 2)},
      {"past the total", CobraLogic::hard(), 101, Data::BlockInfo{}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SpawnTable::InfoAt(c.table, c.a), c.expected);
  }
}

// The cases above reach the last row at 100 and fall past it at 101 only while the weights add up
// to exactly 100. The size checks catch a row lost or split with the total kept.
TEST(SpawnTableTest, EveryTableSumsToAHundred) {
  for (auto table : {MagicpotLogic::easy(), MagicpotLogic::normal(), MagicpotLogic::hard(), CobraLogic::easy(),
                     CobraLogic::normal(), CobraLogic::hard()})
    EXPECT_EQ(SpawnTable::Sum(table), 100);
  EXPECT_EQ(MagicpotLogic::easy().size(), 3u);
  EXPECT_EQ(CobraLogic::normal().size(), 13u);
}

TEST(SpawnTableTest, UnknownDifficultyOrEmptyTableGivesNoBlock) {
  engine::test::TestApp app;
  EXPECT_EQ(MagicpotLogic::GetMagicpotBlockInfo(static_cast<MagicpotType>(3)).blockType, V(BlockType::NONE));
  EXPECT_EQ(CobraLogic::GetCobraBlockInfo(static_cast<CobraType>(-1)).blockType, V(BlockType::NONE));
  EXPECT_EQ(CobraLogic::GetRandomInfo({}), Data::BlockInfo{});
  // Two rows are present but weigh nothing, so the total is 0 and there is no number to draw, as
  // with the empty table.
  const SpawnRate zero[] = {{NormalInfo(), 0}, {ItemInfo(BlockItem::BOMB), 0}};
  EXPECT_EQ(MagicpotLogic::GetRandomInfo(zero), Data::BlockInfo{});
}

TEST(SpawnTableTest, DrawsComeFromTheTableAndLeaveItUnchanged) {
  engine::test::TestApp app;
  std::set<int32_t> kinds;
  // Even a kind with weight 10 in 100 is missed by 400 uniform draws with a chance of only about
  // 0.9^400, roughly 5e-19.
  for (int i = 0; i < 400; ++i) {
    Data::BlockInfo drawn = MagicpotLogic::GetMagicpotBlockInfo(MagicpotType::EASY);
    ASSERT_EQ(drawn.blockType, V(BlockType::ITEM));
    kinds.insert(drawn.detailType);
    drawn.detailType = V(BlockItem::BIGPOP);  // a caller's copy, not the table's record
  }
  // Equal sets mean that each of the three kinds turned up and no other did; BIGPOP would show
  // here if a write to a drawn record reached the table.
  EXPECT_EQ(kinds, (std::set<int32_t>{V(BlockItem::COL), V(BlockItem::ROW), V(BlockItem::BOMB)}));
  EXPECT_EQ(MagicpotLogic::easy()[0].info, ItemInfo(BlockItem::COL));
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(CobraLogic::GetCobraBlockInfo(CobraType::HARD).blockType, V(BlockType::BLOCKER));
}

}  // namespace
}  // namespace board::test
