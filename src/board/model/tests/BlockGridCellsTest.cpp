// Making, refreshing and removing the cell views, and the per-block flags.
#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "src/board/model/tests/AsciiBoard.h"

namespace board::test {
namespace {

// GoogleTest builds a new fixture object for each test, so log messages and engine frames belong
// to a TestApp that was started for that test alone.
class BlockGridCellsTest : public ::testing::Test {
 protected:
  engine::test::TestApp app;
};

TEST_F(BlockGridCellsTest, CreateBlockSkipsCellsOffTheBoardAndEmptyKinds) {
  // '#' draws a position without a layer and '.' one with a layer but no block. The two
  // CreateBlock calls below are therefore refused for different reasons: the first has a real
  // jewel but no cell to stand on, the second a cell but a record of kind NONE.
  AsciiBoard board({"# ."});
  BlockGrid& grid = board.grid();
  const std::vector<int32_t> rate{1, 1, 1, 1, 1, 1};
  grid.CreateBlock(board.controller(), {0, 0}, Jewel(BlockColor::RED).block, rate, false);  // no layer
  grid.CreateBlock(board.controller(), {1, 0}, Data::BlockInfo{}, rate, false);            // NONE
  EXPECT_EQ(board.at(0, 0), nullptr);
  EXPECT_EQ(board.at(1, 0), nullptr);
  EXPECT_EQ(board.layerAt(0, 0), nullptr);
}

// Creating on an occupied cell refreshes the view in place. The BlockHandler pointer stays the
// same while its record is replaced, and point and movePoint both name the cell, so a pointer held
// across the call still refers to the block in that slot.
TEST_F(BlockGridCellsTest, CreateBlockOnAnOccupiedCellKeepsTheViewAndCopiesTheRecord) {
  AsciiBoard board({"r"});
  BlockGrid& grid = board.grid();
  BlockHandler* before = board.at(0, 0);
  Data::BlockInfo info = Blocker(BlockBlocker::STONESLAB, 2).block;
  grid.CreateBlock(board.controller(), {0, 0}, info, std::vector<int32_t>{1, 1, 1, 1, 1, 1}, false);
  info.blockLife = 7;  // the caller's record is not the board's
  ASSERT_EQ(board.at(0, 0), before);
  EXPECT_EQ(before->info, Blocker(BlockBlocker::STONESLAB, 2).block);
  EXPECT_EQ(before->point, (Point{0, 0}));
  EXPECT_EQ(before->movePoint, (Point{0, 0}));
  EXPECT_EQ(before->parent.get(), board.controller());
}

TEST_F(BlockGridCellsTest, ViewsArePlacedUnderTheBoardByCellAndKind) {
  // The cell sizes are static and shared by all boards, so they are set before the board is built
  // and put back right after. Restoring them ahead of the first assertion matters: a failed
  // ASSERT_TRUE leaves the test at once and would carry the half size into later tests.
  Coordinate::sizeX = 0.5f;
  Coordinate::sizeY = 0.5f;
  // Drawings list the top row first. The jewel in the last line is at (0, 0) and the item in the
  // first line at (1, 1).
  AsciiBoard board({". |", "r ."}, {{'|', Item(BlockItem::COL)}});
  Coordinate::sizeX = 1.0f;
  Coordinate::sizeY = 1.0f;
  BlockHandler* jewel = board.at(0, 0);
  BlockHandler* item = board.at(1, 1);
  LayerHandler* layer = board.layerAt(1, 1);
  // The lines below dereference all three views, so a missing one has to end the test here.
  ASSERT_TRUE(jewel && item && layer);
  EXPECT_EQ(jewel->gameObject()->name(), "block");
  EXPECT_EQ(layer->gameObject()->name(), "layer");
  EXPECT_EQ(jewel->gameObject()->parent(), board.grid().gameObject());
  // The nine columns are centred on the board: column 0 lies four cells left of the middle, and 4
  // * 0.5 gives -2.0.
  EXPECT_FLOAT_EQ(jewel->transform().localPosition().x, -2.0f);
  EXPECT_FLOAT_EQ(jewel->transform().localPosition().z, -0.5f);
  EXPECT_FLOAT_EQ(item->transform().localPosition().z, -3.51f);  // items 3 nearer, rows above behind
  EXPECT_FLOAT_EQ(layer->transform().localPosition().z, -0.011f);
  EXPECT_FLOAT_EQ(jewel->transform().localScale().y, 0.5f);
}

// An EMPTY record does not clear a cell. The cage keeps both its view and its type; taking a layer
// away needs LayerDestroy, which does empty the slot.
TEST_F(BlockGridCellsTest, EmptyLayerLeavesAnExistingLayerView) {
  AsciiBoard board({"R"});
  LayerHandler* cage = board.layerAt(0, 0);
  board.grid().CreateLayer({0, 0}, Data::LayerInfo(static_cast<int32_t>(LayerType::EMPTY)), BlockSinkerDirection::NONE);
  ASSERT_EQ(board.layerAt(0, 0), cage);
  EXPECT_EQ(cage->info.layerType, static_cast<int32_t>(LayerType::CAGE));
}

TEST_F(BlockGridCellsTest, InitDestroysEveryViewMadeSinceTheLastInit) {
  AsciiBoard board({"r b", ". g"});
  // These are Refs and not raw pointers because they are read after the views are gone: a Ref then
  // tests false, where a raw pointer would dangle.
  engine::Ref<BlockHandler> jewel = board.at(0, 1);
  engine::Ref<LayerHandler> layer = board.layerAt(1, 0);
  board.grid().Init();
  board.grid().Init();  // nothing left to destroy
  // The frame lets the destruction finish before the Refs are read.
  app.RunFrames(1);
  EXPECT_FALSE(jewel);
  EXPECT_FALSE(layer);
  EXPECT_EQ(board.at(0, 1), nullptr);
  EXPECT_EQ(board.grid().directions(3, 3), DirectionType::DOWN);
}

TEST_F(BlockGridCellsTest, DestroyEmptiesTheSlotAndRemovesTheView) {
  AsciiBoard board({"r"});
  engine::Ref<BlockHandler> jewel = board.at(0, 0);
  board.grid().BlockDestroy({0, 0});
  board.grid().BlockDestroy({0, 0});  // an empty slot is left alone
  board.grid().LayerDestroy({0, 0});
  EXPECT_EQ(board.at(0, 0), nullptr);
  EXPECT_EQ(board.layerAt(0, 0), nullptr);
  // The slots are already empty before this frame, as the two checks above show. The view itself
  // is looked at after the frame, so code that needs the object gone must not count on it within
  // the same frame.
  app.RunFrames(1);
  EXPECT_FALSE(jewel);
}

// A block in DESTROY status still occupies its slot, so a non-null at() does not prove that a cell
// holds a usable block. IsExtantBlock tells the two apart and also accepts null, which counts as
// not extant.
TEST_F(BlockGridCellsTest, ABlockOnItsWayOutIsNotExtant) {
  AsciiBoard board({"r"});
  BlockHandler* jewel = board.at(0, 0);
  EXPECT_TRUE(BlockGrid::IsExtantBlock(jewel));
  jewel->status = BlockStatus::DESTROY;
  EXPECT_FALSE(BlockGrid::IsExtantBlock(jewel));
  EXPECT_EQ(board.at(0, 0), jewel);
  EXPECT_FALSE(BlockGrid::IsExtantBlock(static_cast<BlockHandler*>(nullptr)));
}

TEST_F(BlockGridCellsTest, DirectionWithoutARecordFallsDown) {
  AsciiBoard board({"."});
  Data::DirectionInfo up;
  up.directionType = static_cast<int32_t>(DirectionType::UP);
  board.grid().CreateDirection({2, 2}, up);
  EXPECT_EQ(board.grid().directions(2, 2), DirectionType::UP);
  // A missing record is written as DOWN and does not leave the earlier UP in place.
  board.grid().CreateDirection({2, 2}, std::nullopt);
  EXPECT_EQ(board.grid().directions(2, 2), DirectionType::DOWN);
  Data::DirectionInfo sideways;
  sideways.directionType = 7;
  // UP goes in first so that the DOWN read afterwards must have been written by the call with the
  // unknown value 7, and cannot be left over from the start.
  board.grid().CreateDirection({2, 3}, up);
  board.grid().CreateDirection({2, 3}, sideways);
  EXPECT_EQ(board.grid().directions(2, 3), DirectionType::DOWN);
  EXPECT_TRUE(app.log().Contains("unknown direction 7"));
}

// SetInitAction gives the right to act back to standing blocks. The one in DESTROY status keeps
// NONACTION, so it cannot act again while it is leaving.
TEST_F(BlockGridCellsTest, ActionsComeBackForStandingBlocksOnly) {
  AsciiBoard board({"r b"});
  board.at(0, 0)->action = BlockAction::NONACTION;
  board.at(1, 0)->action = BlockAction::NONACTION;
  board.at(1, 0)->status = BlockStatus::DESTROY;
  board.grid().SetInitAction();
  EXPECT_EQ(board.at(0, 0)->action, BlockAction::ACTION);
  EXPECT_EQ(board.at(1, 0)->action, BlockAction::NONACTION);
}

TEST_F(BlockGridCellsTest, SetBlockCommitsTheMove) {
  AsciiBoard board({"r"});
  BlockHandler* jewel = board.at(0, 0);
  // The target is set by hand here; in a fall SetMoveBlockPoint fills it in. SetBlock then copies
  // movePoint into point, and a null block is ignored.
  jewel->movePoint = {0, 3};
  board.grid().SetBlock(jewel);
  EXPECT_EQ(jewel->point, (Point{0, 3}));
  board.grid().SetBlock(nullptr);
}

TEST_F(BlockGridCellsTest, CellsOutsideTheBoardAreLoggedAndIgnored) {
  AsciiBoard board({"r"});
  BlockGrid& grid = board.grid();
  grid.CreateBlock(board.controller(), {9, 0}, Jewel(BlockColor::RED).block, std::vector<int32_t>{1}, false);
  grid.CreateLayer({-1, 0}, Data::LayerInfo(0), BlockSinkerDirection::NONE);
  grid.BlockDestroy({0, 9});
  EXPECT_FALSE(grid.blocks(12, 3));
  grid.directions(-1, -1) = DirectionType::UP;  // lands in the scratch slot
  // directions() hands out a reference even for a bad cell. The UP written above must not be seen
  // by the next caller, so the scratch slot has to read DOWN again on each such access.
  EXPECT_EQ(grid.directions(-1, -1), DirectionType::DOWN);
  // Six accesses above miss the board, two of them through directions(-1, -1). Five is a lower
  // bound and not an exact count.
  EXPECT_GE(app.log().Count("outside the 9 x 9 board"), 5);
  EXPECT_EQ(board.at(0, 0)->info.blockColor, static_cast<int32_t>(BlockColor::RED));
}

// The grid is added to a bare object, without AsciiBoard and without Init, so no cell storage has
// been set up by a call to Init. Each query must answer as for a board with no blocks: no hints,
// no move, game over. Init must still work after these early calls.
TEST_F(BlockGridCellsTest, QueriesBeforeTheFirstInitFindNothing) {
  engine::Object* root = engine::Object::Create("board");
  auto* grid = root->AddComponent<BlockGrid>();
  EXPECT_TRUE(grid->GetHintLists().empty());
  EXPECT_FALSE(grid->CheckVaild());
  EXPECT_TRUE(grid->IsGameOverMap());
  grid->SetMoveBlockPoint();
  EXPECT_TRUE(grid->GetFinalSinker().empty());
  grid->Init();
  // No AsciiBoard is involved here, so the test removes the root object itself.
  engine::Object::DestroyImmediate(root);
}

}  // namespace
}  // namespace board::test

namespace board::test {
namespace {

TEST_F(BlockGridCellsTest, BoardsTooLargeForTheQueriesFallBackToNineByNine) {
  // The size is static like the cell size, so it is raised just for the construction of this board
  // and restored before the checks. The grid keeps the 9 x 9 it fell back to.
  Coordinate::width = 12;
  Coordinate::height = 12;
  AsciiBoard board({"r r"});
  Coordinate::width = 9;
  Coordinate::height = 9;
  EXPECT_EQ(board.grid().rows, 9);
  EXPECT_EQ(board.grid().cols, 9);
  EXPECT_TRUE(app.log().Contains("not supported"));
  // Finding the pair shows that the fallback grid is usable and not merely resized.
  EXPECT_EQ(board.grid().NormalMatch(board.at(0, 0)).size(), 2u);
}

}  // namespace
}  // namespace board::test
