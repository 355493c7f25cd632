// What one hit does to each kind of block and to the layer under it.
#include <string>

#include "engine/prefs/Prefs.h"
#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

Data::BlockInfo Blocker(BlockBlocker kind, int32_t life, BlockColor colour = BlockColor::RANDOM) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER), static_cast<int32_t>(kind), life,
                         static_cast<int32_t>(colour));
}

LevelPicture Checker() {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += (x + r) % 2 ? 'B' : 'Y';
    p.rows.push_back(row);
  }
  return p;
}

class PuzzleHitTest : public PuzzleFixture {};

TEST_F(PuzzleHitTest, EachKindTakesItsHitsByItsOwnRule) {
  const Data::BlockInfo chest(static_cast<int32_t>(BlockType::COMBINATION), 0, 1, 0);
  const Data::BlockInfo jewel(static_cast<int32_t>(BlockType::NORMAL), 0, 0, static_cast<int32_t>(BlockColor::BLUE));
  struct Case {
    const char* name;
    Data::BlockInfo block;
    LayerType layer;
    int hits;
    BlockType typeAfter;  // NONE: the cell is empty
    int lifeAfter;
    int counted;  // by a mission on the block's kind
    LayerType layerAfter;
  };
  const Case cases[] = {
      {"a jewel goes at once", jewel, LayerType::NONE, 1, BlockType::NONE, 0, 1, LayerType::NONE},
      {"a caged jewel loses its cage, not itself", jewel, LayerType::CAGE, 1, BlockType::NORMAL, 0, 0, LayerType::NONE},
      {"a bubble under a jewel breaks", jewel, LayerType::BUBBLE, 1, BlockType::NONE, 0, 1, LayerType::NONE},
      {"a chest of life 1 needs two hits (1)", chest, LayerType::NONE, 1, BlockType::COMBINATION, 0, 0, LayerType::NONE},
      {"a chest of life 1 needs two hits (2)", chest, LayerType::NONE, 2, BlockType::NONE, 0, 1, LayerType::NONE},
      {"a shell counts only when it goes (1)", Blocker(BlockBlocker::SHELL, 1), LayerType::NONE, 1, BlockType::BLOCKER, 0,
       0, LayerType::NONE},
      {"a shell counts only when it goes (2)", Blocker(BlockBlocker::SHELL, 1), LayerType::NONE, 2, BlockType::NONE, 0, 1,
       LayerType::NONE},
      {"a pouch counts on every hit and stays", Blocker(BlockBlocker::POUCH, 0), LayerType::NONE, 3, BlockType::BLOCKER,
       0, 3, LayerType::NONE},
      {"a time bomb goes in one hit whatever its life", Blocker(BlockBlocker::TIMEBOMB, 7, BlockColor::RED),
       LayerType::NONE, 1, BlockType::NONE, 0, 1, LayerType::NONE},
      {"a cobra's life returns to 2", Blocker(BlockBlocker::COBRA, 0), LayerType::NONE, 1, BlockType::BLOCKER, 2, 0,
       LayerType::NONE},
      {"a quartz with life left loses one", Blocker(BlockBlocker::QUARTZ, 1, BlockColor::RED), LayerType::NONE, 1,
       BlockType::BLOCKER, 0, 0, LayerType::NONE},
      {"a spent quartz goes", Blocker(BlockBlocker::QUARTZ, 0, BlockColor::RED), LayerType::NONE, 1, BlockType::NONE, 0, 1,
       LayerType::NONE},
      {"a bubble under a stone slab survives its hit", Blocker(BlockBlocker::STONESLAB, 1), LayerType::BUBBLE, 1,
       BlockType::BLOCKER, 0, 0, LayerType::BUBBLE},
      {"a bubble under a time bomb breaks", Blocker(BlockBlocker::TIMEBOMB, 3, BlockColor::RED), LayerType::BUBBLE, 1,
       BlockType::NONE, 0, 1, LayerType::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LevelPicture p = Checker();
    p.blocks = {{4, 4, c.block}};
    p.layers = {{4, 4, c.layer}};
    p.missions = {BlockMission(static_cast<BlockType>(c.block.blockType), c.block.detailType, BlockColor::RANDOM, 9)};
    Play(p);
    for (int i = 0; i < c.hits; ++i)
      if (BlockHandler* b = ctrl->grid->blocks(4, 4).get()) ctrl->DestoryBlock(b, false);
    const BlockHandler* after = At(4, 4);
    if (c.typeAfter == BlockType::NONE) {
      EXPECT_EQ(after, nullptr);
    } else {
      ASSERT_NE(after, nullptr);
      EXPECT_EQ(after->info.blockType, static_cast<int32_t>(c.typeAfter));
      EXPECT_EQ(after->info.blockLife, c.lifeAfter);
      EXPECT_EQ(after->status, BlockStatus::NONE);
    }
    EXPECT_EQ(9 - ctrl->missions[0]->count, c.counted);
    ASSERT_TRUE(ctrl->grid->layers(4, 4));
    EXPECT_EQ(ctrl->grid->layers(4, 4)->info.layerType, static_cast<int32_t>(c.layerAfter));
  }
}

TEST_F(PuzzleHitTest, ACrystalCountsOnEveryHitAndItsLastHitClearsAllFourCells) {
  LevelPicture p = Checker();
  p.blocks = {{3, 3, Blocker(BlockBlocker::CRYSTAL, 1)},
              {4, 3, Blocker(BlockBlocker::CRYSTALNEIGHBOR, 0)},
              {4, 4, Blocker(BlockBlocker::CRYSTALNEIGHBOR, 0)},
              {3, 4, Blocker(BlockBlocker::CRYSTALNEIGHBOR, 0)}};
  p.missions = {BlockMission(BlockType::BLOCKER, static_cast<int32_t>(BlockBlocker::CRYSTAL), BlockColor::RANDOM, 5)};
  Play(p);
  // A hit on a neighbour cell is a hit on the crystal.
  ctrl->DestoryBlock(At(4, 4), false);
  ASSERT_NE(At(3, 3), nullptr);
  EXPECT_EQ(At(3, 3)->info.blockLife, 0);
  EXPECT_EQ(ctrl->missions[0]->count, 4);
  ctrl->DestoryBlock(At(3, 3), false);
  EXPECT_EQ(ctrl->missions[0]->count, 3);
  for (const Point& cell : {Point(3, 3), Point(4, 3), Point(4, 4), Point(3, 4)})
    EXPECT_EQ(ctrl->grid->blocks[cell].get(), nullptr) << cell;
}

TEST_F(PuzzleHitTest, ACagedNeighbourOfItsColourIsHitAtTheGroupsSideButScoresNothing) {
  LevelPicture p = Checker();
  const Data::BlockInfo red(static_cast<int32_t>(BlockType::NORMAL), 0, 0, static_cast<int32_t>(BlockColor::RED));
  p.blocks = {{0, 0, red}, {1, 0, red}, {2, 0, red}};
  p.layers = {{2, 0, LayerType::CAGE}};
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 9)};
  Play(p);
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(ctrl->scoreInfo.score, 60) << "the caged red is a side hit, not a group member";
  EXPECT_EQ(ctrl->grid->layers(2, 0)->info.layerType, static_cast<int32_t>(LayerType::NONE));
  ASSERT_NE(At(2, 0), nullptr);
  EXPECT_EQ(At(2, 0)->info.blockColor, static_cast<int32_t>(BlockColor::RED));
}

TEST_F(PuzzleHitTest, TheGameRecordIsSavedAfterEveryGroupTapRefusedOrNot) {
  LevelPicture p = Checker();
  const Data::BlockInfo red(static_cast<int32_t>(BlockType::NORMAL), 0, 0, static_cast<int32_t>(BlockColor::RED));
  p.blocks = {{0, 0, red}, {1, 0, red}};
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 9)};
  Play(p);
  engine::Prefs::DeleteKey("gamedata");
  ASSERT_TRUE(TapAndSettle(4, 4));  // refused
  EXPECT_TRUE(engine::Prefs::HasKey("gamedata"));
  engine::Prefs::DeleteKey("gamedata");
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_TRUE(engine::Prefs::HasKey("gamedata"));
}

}  // namespace
}  // namespace board::test
