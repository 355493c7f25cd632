// The colour items: the armed colour item's cube and its beams, and the colour-extension
// merge that turns every block of one colour into a rocket, potions included.
#include <map>
#include <string>
#include <vector>

#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

Data::BlockInfo Item(BlockItem kind, BlockColor colour) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::ITEM), static_cast<int32_t>(kind), 0,
                         static_cast<int32_t>(colour));
}

LevelPicture Checker() {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += (x + r) % 2 ? 'B' : 'Y';
    p.rows.push_back(row);
  }
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)};
  return p;
}

class ItemsColourTest : public PuzzleFixture {
 protected:
  engine::Object* FindCube() const {
    engine::Object* found = nullptr;
    for (engine::Transform* child : ctrl->transform().children())
      if (child->gameObject()->name() == "cubeItem" && !child->gameObject()->isDestroying()) found = child->gameObject();
    return found;
  }
};

TEST_F(ItemsColourTest, TheArmedColourItemStrikesEveryJewelOfTheColourTogetherAfterItsBeams) {
  LevelPicture p = Checker();
  p.rows[8 - 0][0] = 'R';  // one red pair, so that the start keeps the checker
  p.rows[8 - 0][1] = 'R';
  Play(p);
  std::map<std::pair<int, int>, const BlockHandler*> yellows;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (At(x, y)->info.blockColor == static_cast<int32_t>(BlockColor::YELLOW)) yellows[{x, y}] = At(x, y);
  ASSERT_EQ(yellows.size(), 40u);

  ASSERT_TRUE(ctrl->UseItemPop());
  ASSERT_TRUE(Tap(4, 4));
  EXPECT_NE(FindCube(), nullptr) << "the cube shows over the board";
  std::map<std::pair<int, int>, double> struck;
  double t = 0;
  bool cubeGoneAfterStrike = false;
  while (ctrl->touchBlocker && t < 20) {
    app->Step();
    t += app->frameDelta();
    for (const auto& [cell, view] : yellows)
      if (!struck.count(cell) && ctrl->grid->blocks(cell.first, cell.second).get() != view) struck[cell] = t;
    if (struck.size() == yellows.size() && !cubeGoneAfterStrike) cubeGoneAfterStrike = FindCube() == nullptr;
  }
  ASSERT_FALSE(ctrl->touchBlocker);
  ASSERT_EQ(struck.size(), yellows.size());
  const double first = struck.begin()->second;
  for (const auto& [cell, at] : struck) EXPECT_EQ(at, first) << "all land together";
  // The cube takes 1 s to appear, then one beam every 0.1 s, then 0.84 s.
  EXPECT_GE(first, 1 + 40 * 0.1 + 0.84 - 1e-6);
  EXPECT_TRUE(cubeGoneAfterStrike);
  EXPECT_EQ(ctrl->scoreInfo.score, PuzzleCtrl::ItemScore(40));
  EXPECT_EQ(ctrl->touchLimit, 20);
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_NE(At(x, y)->info.blockColor, static_cast<int32_t>(BlockColor::YELLOW));
}

TEST_F(ItemsColourTest, AColourExtensionTurnsItsColourIntoRocketsAndAConvertedPotionRaisesTheWater) {
  LevelPicture p = Checker();
  p.rows[8 - 8][8] = 'r';  // a red potion in the top right corner
  p.rows[8 - 0][0] = 'R';  // a red jewel in the bottom left corner
  p.blocks = {{4, 4, Item(BlockItem::COL, BlockColor::BLUE)}, {5, 4, Item(BlockItem::POP, BlockColor::RED)}};
  Play(p);
  ASSERT_EQ(ctrl->WaterLine(), 0);
  const BlockHandler* jewel = At(0, 0);
  const BlockHandler* potion = At(8, 8);
  ASSERT_TRUE(Tap(4, 4));
  EXPECT_EQ(ctrl->touchLimit, 19);

  std::map<const BlockHandler*, double> becameRocket;
  double t = 0;
  while (ctrl->touchBlocker && t < 20) {
    app->Step();
    t += app->frameDelta();
    for (const BlockHandler* v : {jewel, potion}) {
      if (becameRocket.count(v)) continue;
      for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
          const BlockHandler* b = ctrl->grid->blocks(x, y).get();
          if (b == v && b->info.blockType == static_cast<int32_t>(BlockType::ITEM) &&
              (b->info.detailType == static_cast<int32_t>(BlockItem::COL) ||
               b->info.detailType == static_cast<int32_t>(BlockItem::ROW)))
            becameRocket[v] = t;
        }
    }
  }
  ASSERT_FALSE(ctrl->touchBlocker);
  ASSERT_EQ(becameRocket.size(), 2u) << "both reds became rockets";
  // The merge takes 0.4 s; each block turns 0.3 s after its beam starts, 0.1 s apart.
  EXPECT_NEAR(becameRocket[jewel], 0.4 + 0.3, 3 * app->frameDelta());
  EXPECT_NEAR(becameRocket[potion], 0.4 + 0.1 + 0.3, 3 * app->frameDelta());
  EXPECT_EQ(ctrl->WaterLine(), 1) << "the converted potion let the water rise once";
  EXPECT_GE(ctrl->scoreInfo.score, 3 * PuzzleCtrl::ItemScore(1)) << "the extension item and two rockets";
  EXPECT_TRUE(BoardFull());
}

}  // namespace
}  // namespace board::test
