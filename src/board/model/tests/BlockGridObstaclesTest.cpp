// The obstacle scans and the turn changes that are board edits.
#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "src/board/model/tests/AsciiBoard.h"

namespace board::test {
namespace {

class BlockGridObstaclesTest : public ::testing::Test {
 protected:
  engine::test::TestApp app;
};

// The info records store kinds as int32_t, and scoped enums do not convert by themselves. These
// overloads keep the comparisons below short.
int32_t V(BlockItem k) { return static_cast<int32_t>(k); }
int32_t V(BlockBlocker k) { return static_cast<int32_t>(k); }
int32_t V(LayerType k) { return static_cast<int32_t>(k); }

// 'L' is a lock over an empty cell, while 'U', 'D', 'q' and 'j' cover a red jewel. That lets the
// layer tests tell a rule about layers from one about blocks.
const Legend kObstacles{
    {'i', Blocker(BlockBlocker::ICE)},
    {'c', Blocker(BlockBlocker::CHAMELEON, 0, BlockColor::GREEN)},
    {'s', Blocker(BlockBlocker::COBRA)},
    {'t', Blocker(BlockBlocker::TIMEBOMB, 3, BlockColor::RED)},
    {'0', Blocker(BlockBlocker::TIMEBOMB, 0, BlockColor::RED)},
    {'|', Item(BlockItem::COL)},
    {'-', Item(BlockItem::ROW)},
    {'*', Item(BlockItem::BOMB)},
    {'M', Blocker(BlockBlocker::MIRRORON)},
    {'m', Blocker(BlockBlocker::MIRROROFF)},
    {'L', Plain(LayerType::LOCK)},
    {'U', Jewel(BlockColor::RED, LayerType::UNLOCK)},
    {'D', Jewel(BlockColor::RED, LayerType::DUSTMAN)},
    {'q', Jewel(BlockColor::RED, LayerType::BUBBLE)},
    {'j', Jewel(BlockColor::RED, LayerType::JAM)},
};

// The order comes from scanning the ice column by column, each one looking left, right, below,
// above. Ice at (0, 0) gives (1, 0), and ice at (0, 1) gives (1, 1) and (0, 2). Ice at (1, 2) adds
// just (2, 2), because its other neighbours are listed already, and ice at (2, 0) adds (2, 1).
TEST_F(BlockGridObstaclesTest, IceNeighboursEachOnceCagedIncluded) {
  AsciiBoard board({"r i r", "i b R", "i B i"}, kObstacles);
  // (1, 1) touches two ice blocks; the caged jewels count; ice beside ice does not.
  EXPECT_EQ(Cells(board.grid().GetIceNeighbor()), "1,0 1,1 0,2 2,2 2,1");
  // Ice that may not act does not look around. With (0, 0) and (0, 1) out, the scan begins at (1,
  // 2). The same five cells are still reached from the remaining ice, but in another order.
  board.at(0, 1)->action = BlockAction::NONACTION;
  board.at(0, 0)->action = BlockAction::NONACTION;
  EXPECT_EQ(Cells(board.grid().GetIceNeighbor()), "0,2 2,2 1,1 1,0 2,1");
}

TEST_F(BlockGridObstaclesTest, ActingPiecesByKind) {
  AsciiBoard board({"c s t r", "c s t r"}, kObstacles);
  // The pieces in row 1 stay standing but may not act, so each query should find just the one in
  // row 0. The jewel in row 0 is ruled out by its status instead, which leaves no normal block at
  // all.
  for (int32_t x = 0; x < 4; ++x) board.at(x, 1)->action = BlockAction::NONACTION;
  board.at(3, 0)->status = BlockStatus::DESTROY;
  BlockGrid& grid = board.grid();
  EXPECT_EQ(Cells(grid.GetChameleon()), "0,0");
  EXPECT_EQ(Cells(grid.GetCobra()), "1,0");
  EXPECT_EQ(Cells(grid.GetTimebomb()), "2,0");
  EXPECT_EQ(Cells(grid.GetNormalBlock()), "");
}

// Unlike GetTimebomb, this check ignores the action flag: a bomb whose life has reached 0 counts
// even when it may not act.
TEST_F(BlockGridObstaclesTest, AnyTimeBombAtZeroActingOrNot) {
  AsciiBoard board({"t 0"}, kObstacles);
  EXPECT_TRUE(board.grid().IsTimebombZero());
  board.at(1, 0)->action = BlockAction::NONACTION;
  EXPECT_TRUE(board.grid().IsTimebombZero());
  board.at(1, 0)->info.blockLife = 1;
  EXPECT_FALSE(board.grid().IsTimebombZero());
}

TEST_F(BlockGridObstaclesTest, CountsAndPointsOfAKind) {
  AsciiBoard board({"t | r", "0 - b", "t | R"}, kObstacles);
  board.at(0, 0)->status = BlockStatus::DESTROY;
  BlockGrid& grid = board.grid();
  // The life of 99 in the query is not compared. The bombs at (0, 1) and (0, 2) match with lives 0
  // and 3, and the one at (0, 0) is left out because it is leaving.
  EXPECT_EQ(grid.GetBlockTypeCount(Blocker(BlockBlocker::TIMEBOMB, 99).block), 2);
  EXPECT_EQ(Cells(grid.GetBlockTypePoints(Item(BlockItem::COL).block)), "1,0 1,2");
  // A jewel query matches on type without regard to colour or cage, so asking with green returns
  // red, blue and the caged red. The item query above does compare the detail type, which leaves
  // out the ROW at (1, 1).
  EXPECT_EQ(Cells(grid.GetBlockTypePoints(Jewel(BlockColor::GREEN).block)), "2,0 2,1 2,2");
  EXPECT_EQ(Cells(grid.GetLayerTypePoints(Data::LayerInfo(V(LayerType::CAGE)))), "2,0");
  EXPECT_EQ(grid.GetBlockTypeCount(Sinker(BlockSinker::KEY_UP).block), 0);
}

// NONACTION marks the rocket made this turn, and it keeps its direction. The others swap between
// COL and ROW in the same view. They still have ACTION afterwards, so a second call would turn
// them back.
TEST_F(BlockGridObstaclesTest, RocketsTurnUnlessMadeThisTurn) {
  AsciiBoard board({"| - * |"}, kObstacles);
  BlockHandler* fresh = board.at(3, 0);
  fresh->action = BlockAction::NONACTION;
  BlockHandler* col = board.at(0, 0);
  EXPECT_EQ(Cells(board.grid().ChangeColRow()), "0,0 1,0");
  EXPECT_EQ(board.at(0, 0), col);
  EXPECT_EQ(col->info.detailType, V(BlockItem::ROW));
  EXPECT_EQ(board.at(1, 0)->info.detailType, V(BlockItem::COL));
  EXPECT_EQ(board.at(2, 0)->info.detailType, V(BlockItem::BOMB));
  EXPECT_EQ(fresh->info.detailType, V(BlockItem::COL));
  EXPECT_EQ(col->action, BlockAction::ACTION);
}

// Both mirrors that may act change kind. The one at (0, 0) is left inactive with its new kind
// already in the record. The NONACTION one is neither switched nor hidden.
TEST_F(BlockGridObstaclesTest, MirrorsSwitchAndHide) {
  AsciiBoard board({"M m M"}, kObstacles);
  board.at(2, 0)->action = BlockAction::NONACTION;
  EXPECT_EQ(Cells(board.grid().ChangeMirror()), "0,0 1,0");
  EXPECT_EQ(board.at(0, 0)->info.detailType, V(BlockBlocker::MIRROROFF));
  EXPECT_EQ(board.at(1, 0)->info.detailType, V(BlockBlocker::MIRRORON));
  EXPECT_EQ(board.at(2, 0)->info.detailType, V(BlockBlocker::MIRRORON));
  EXPECT_FALSE(board.at(0, 0)->gameObject()->activeSelf());
  EXPECT_TRUE(board.at(2, 0)->gameObject()->activeSelf());
}

TEST_F(BlockGridObstaclesTest, TrapsSwitchAndClearTheMarks) {
  AsciiBoard board({"L U r"}, kObstacles);
  // SetState leaves a CHANGE mark on a jewel that has no trap of its own. Seeing it cleared shows
  // that the switch resets marks on the board and not just on the cells it changed.
  board.at(2, 0)->SetState(BlockItem::NONE);
  LayerHandler* lock = board.layerAt(0, 0);
  EXPECT_EQ(Cells(board.grid().ChangeTrapLayer(), board.grid()), "0,0 1,0");
  EXPECT_EQ(board.layerAt(0, 0), lock);
  EXPECT_EQ(lock->info.layerType, V(LayerType::UNLOCK));
  EXPECT_EQ(board.layerAt(1, 0)->info.layerType, V(LayerType::LOCK));
  EXPECT_EQ(board.at(2, 0)->statusChange, BlockStatusChange::NONE);
}

// The marks are cleared only when some trap has switched. A bubble is no trap, so the list is
// empty and the mark stays.
TEST_F(BlockGridObstaclesTest, NoTrapsLeaveTheMarks) {
  AsciiBoard board({"r q"}, kObstacles);
  board.at(0, 0)->SetState(BlockItem::NONE);
  EXPECT_TRUE(board.grid().ChangeTrapLayer().empty());
  EXPECT_EQ(board.at(0, 0)->statusChange, BlockStatusChange::CHANGE);
}

// Dust can land on (0, 1) and (3, 0). The bubble, cage, jam, dust and unlock cells are ruled out
// by their layer, and (0, 0) because it holds no block. Neither target has to touch the dust at
// (1, 0).
TEST_F(BlockGridObstaclesTest, DustTargetsArePlainCellsWithABlock) {
  AsciiBoard board({"r q R j", ". D U r"}, kObstacles);
  EXPECT_EQ(Cells(board.grid().GetVaildDustManPoints()), "0,1 3,0");
  EXPECT_EQ(Cells(board.grid().GetDustLayers(), board.grid()), "1,0");
}

// The bubble cell is not plain and the last cell has no block, so there is no target. As with the
// traps, an empty result leaves the marks alone.
TEST_F(BlockGridObstaclesTest, DustWithNowhereToGoStays) {
  AsciiBoard board({"D q ."}, kObstacles);
  board.at(0, 0)->SetState(BlockItem::NONE);
  EXPECT_TRUE(board.grid().ChangeDustLayer().empty());
  EXPECT_EQ(board.layerAt(0, 0)->info.layerType, V(LayerType::DUSTMAN));
  EXPECT_EQ(board.at(0, 0)->statusChange, BlockStatusChange::CHANGE);
}

// The result holds pairs, the layer left and then the layer entered, so four entries mean two
// moves. The scan meets the dust again at (1, 0) because that cell comes after (0, 0).
TEST_F(BlockGridObstaclesTest, DustLandingLaterInTheScanMovesAgain) {
  AsciiBoard board({"D r"}, kObstacles);
  board.at(1, 0)->SetState(BlockItem::NONE);
  // From (0, 0) the only target is (1, 0); from there the only one is (0, 0) again.
  EXPECT_EQ(Cells(board.grid().ChangeDustLayer(), board.grid()), "0,0 1,0 1,0 0,0");
  EXPECT_EQ(board.layerAt(0, 0)->info.layerType, V(LayerType::DUSTMAN));
  EXPECT_EQ(board.layerAt(1, 0)->info.layerType, V(LayerType::NONE));
  EXPECT_EQ(board.at(1, 0)->statusChange, BlockStatusChange::NONE);
}

TEST_F(BlockGridObstaclesTest, DustPicksAmongItsTargets) {
  AsciiBoard board({"r r r", "r D r"}, kObstacles);
  const LayerList moved = board.grid().ChangeDustLayer();
  ASSERT_GE(moved.size(), 2u);
  // The number of moves depends on the random targets, so the test checks what holds for each
  // outcome. Landing in column 0, which the scan has passed, ends after one pair; landing further
  // on, for instance at (2, 0), adds another. The list starts with the layer the dust left first,
  // and one dust layer remains at the end.
  EXPECT_EQ(moved.size() % 2, 0u);
  EXPECT_EQ(moved[0], board.layerAt(1, 0));
  EXPECT_EQ(board.grid().GetDustLayers().size(), 1u);
}

}  // namespace
}  // namespace board::test
