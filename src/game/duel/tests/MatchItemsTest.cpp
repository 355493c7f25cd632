// Items in a duel: what a fired, merged or armed item claims for the player, when the
// chained items fire, and the item buttons.
#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "src/board/core/BlockKind.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/data/Root.h"
#include "src/game/duel/tests/MatchFixture.h"

namespace game::test {
namespace {

class MatchItemsTest : public MatchFixture {
 protected:
  // The opponent owns every cell; the player takes what the item clears.
  void DealAllTheirs(const std::vector<std::string>& colours, const std::vector<Picture::Item>& items) {
    Deal(FullLayout());
    Paint({colours, std::vector<std::string>(9, "xxxxxxxxx"), items});
  }
  std::vector<std::string> Claimed(const std::vector<Point>& cells) const {
    std::vector<std::string> rows(9, "xxxxxxxxx");
    for (Point p : cells) rows[static_cast<size_t>(8 - p.y)][static_cast<size_t>(p.x)] = 'm';
    return rows;
  }
};

std::vector<Point> Square(Point c, int32_t r) {
  std::vector<Point> cells;
  for (int32_t x = c.x - r; x <= c.x + r; ++x)
    for (int32_t y = c.y - r; y <= c.y + r; ++y)
      if (x >= 0 && x < 9 && y >= 0 && y < 9) cells.emplace_back(x, y);
  return cells;
}

std::vector<Point> Line(bool column, int32_t at) {
  std::vector<Point> cells;
  for (int32_t i = 0; i < 9; ++i) cells.push_back(column ? Point(at, i) : Point(i, at));
  return cells;
}

std::vector<Point> Join(std::initializer_list<std::vector<Point>> parts) {
  std::vector<Point> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct ItemScene {
  const char* name;
  std::vector<std::string> colours;
  std::vector<Picture::Item> items;
  UseItem armed;
  Point tap;
  std::vector<Point> claimed;
};

TEST_F(MatchItemsTest, EachItemClaimsWhatItsBlastAndItsChainClear) {
  const ItemScene scenes[] = {
      {"two touching rockets merge and fire as row and column, the slid cell claimed too", Checker(),
       {{{4, 4}, BlockItem::COL}, {{5, 4}, BlockItem::ROW}}, UseItem::NONE, {4, 4},
       Join({Line(true, 4), Line(false, 4)})},
      {"a column rocket fires the bomb it reaches as the next wave", Checker(),
       {{{2, 1}, BlockItem::COL}, {{2, 8}, BlockItem::BOMB}}, UseItem::NONE, {2, 1},
       Join({Line(true, 2), Square({2, 8}, 1)})},
      {"a pop and a bomb make a colour bomb: every red turns into a bomb that claims its square",
       Checker({{{0, 0}, 'R'}, {{4, 0}, 'R'}, {{8, 0}, 'R'}}),
       {{{4, 4}, BlockItem::POP, BlockColor::RED}, {{5, 4}, BlockItem::BOMB}}, UseItem::NONE, {4, 4},
       Join({{{4, 4}, {5, 4}}, Square({0, 0}, 1), Square({4, 0}, 1), Square({8, 0}, 1)})},
      {"an armed drill on an item fires the item", Checker(), {{{4, 4}, BlockItem::ROW}}, UseItem::DRILL, {4, 4},
       Line(false, 4)},
      {"an armed drill on a block takes that block alone", Checker(), {}, UseItem::DRILL, {3, 3}, {{3, 3}}},
      {"an armed column takes the tapped column", Checker(), {}, UseItem::COL, {6, 2}, Line(true, 6)},
      {"an armed pop on a colour found nowhere else takes only the tapped block", Checker({{{4, 4}, 'O'}}), {},
       UseItem::POP, {4, 4}, {{4, 4}}},
  };
  for (const ItemScene& s : scenes) {
    SCOPED_TRACE(s.name);
    TearDown();
    SetUp();
    DealAllTheirs(s.colours, s.items);
    ctrl->useItem = s.armed;
    ASSERT_TRUE(Tap(s.tap.x, s.tap.y));
    ASSERT_TRUE(RunToHandOver());
    EXPECT_EQ(Owners(), Claimed(s.claimed));
    EXPECT_EQ(ctrl->useItem, UseItem::NONE) << "an armed item is spent by its firing";
    // An armed item keeps the turn; a tapped board item hands it over.
    EXPECT_EQ(Count("ribbon:opponent"), s.armed == UseItem::NONE ? 1 : 0) << Events();
    EXPECT_EQ(Count("item:"), s.armed == UseItem::NONE ? 0 : 1);
  }
}

TEST_F(MatchItemsTest, TheColourBombsAppearATenthOfASecondApartAndFireOneByOne) {
  DealAllTheirs(Checker({{{0, 0}, 'R'}, {{4, 0}, 'R'}, {{8, 0}, 'R'}}),
                {{{4, 4}, BlockItem::POP, BlockColor::RED}, {{5, 4}, BlockItem::BOMB}});
  const Point reds[] = {{0, 0}, {4, 0}, {8, 0}};
  std::map<int, double> madeAt, firedAt;
  std::vector<engine::Ref<board::BlockHandler>> bombs(3);
  ASSERT_TRUE(Tap(4, 4));
  const double start = engine::Time::time();
  for (int frame = 0; frame < 60 * 20 && !(firedAt.size() == 3); ++frame) {
    app->Step();
    for (int i = 0; i < 3; ++i) {
      board::BlockHandler* b = ctrl->grid->blocks(reds[i].x, reds[i].y).get();
      if (!madeAt.count(i) && b && board::TypeOf(b->info) == BlockType::ITEM) {
        madeAt[i] = engine::Time::time() - start;
        bombs[static_cast<size_t>(i)] = b;
        EXPECT_EQ(board::ItemOf(b->info), BlockItem::BOMB);
      }
      if (madeAt.count(i) && !firedAt.count(i) && !ctrl->grid->Standing(bombs[static_cast<size_t>(i)].get()))
        firedAt[i] = engine::Time::time() - start;
    }
  }
  ASSERT_EQ(madeAt.size(), 3u);
  ASSERT_EQ(firedAt.size(), 3u);
  // The merge takes 0.4 s, each conversion 0.3 s from its beam; the beams leave 0.1 s apart.
  EXPECT_NEAR(madeAt[0], 0.4 + 0.3, 2.0 / 60);
  EXPECT_NEAR(madeAt[1] - madeAt[0], 0.1, 1.5 / 60);
  EXPECT_NEAR(madeAt[2] - madeAt[1], 0.1, 1.5 / 60);
  // One by one: each waits for the one before it to finish its blast and the fall.
  EXPECT_GT(firedAt[1] - firedAt[0], 0.6);
  EXPECT_GT(firedAt[2] - firedAt[1], 0.6);
}

TEST_F(MatchItemsTest, ABombInARocketsColumnFiresInTheNextWaveNotAsTheRocketsTarget) {
  DealAllTheirs(Checker(), {{{2, 1}, BlockItem::COL}, {{2, 8}, BlockItem::BOMB}});
  const engine::Ref<board::BlockHandler> bomb(At(2, 8));
  ASSERT_TRUE(Tap(2, 1));
  const double start = engine::Time::time();
  ASSERT_TRUE(app->RunUntil([&] { return !ctrl->grid->Standing(bomb.get()); }, 3));
  // The rocket's sweep would reach row 8 only after 0.4 s.
  EXPECT_NEAR(engine::Time::time() - start, 0.3, 1.5 / 60);
}

TEST_F(MatchItemsTest, TheArmedPopBringsItsOwnCubeOverTheBoard) {
  DealAllTheirs(Checker({{{4, 4}, 'O'}}), {});
  ctrl->useItem = UseItem::POP;
  ASSERT_TRUE(Tap(4, 4));
  app->RunFor(0.5);
  const engine::Object* cube = engine::Object::Find("cubeItem");
  ASSERT_NE(cube, nullptr);
  EXPECT_GT(cube->transform().localScale().x, 0.0f);
  EXPECT_NE(ctrl->grid->blocks(4, 4).get(), nullptr) << "the target goes only once the cube has beamed";
  ASSERT_TRUE(RunToHandOver());
  EXPECT_EQ(engine::Object::Find("cubeItem"), nullptr);
}

TEST_F(MatchItemsTest, ItemButtonsToggleAndNeverSwitchFromOneItemToAnother) {
  Deal(FullLayout());
  EXPECT_TRUE(ctrl->UseItemDrill());
  EXPECT_EQ(ctrl->useItem, UseItem::DRILL);
  EXPECT_FALSE(ctrl->UseItemRow()) << "the row button while the drill is armed arms nothing";
  EXPECT_EQ(ctrl->useItem, UseItem::NONE);
  EXPECT_TRUE(ctrl->UseItemCol());
  EXPECT_FALSE(ctrl->UseItemCol());
  EXPECT_EQ(ctrl->useItem, UseItem::NONE);

  // While a move runs the buttons change nothing.
  Paint({Checker({{{0, 0}, 'R'}, {{1, 0}, 'R'}}), OwnersBelow(6), {}});
  ASSERT_TRUE(Tap(0, 0));
  EXPECT_FALSE(ctrl->UseItemPop());
  EXPECT_FALSE(ctrl->UseItemShuffle());
  EXPECT_EQ(ctrl->useItem, UseItem::NONE);
  EXPECT_EQ(Count("item:"), 0);
}

TEST_F(MatchItemsTest, TheShuffleRecoloursKeepsTheTurnAndTheOwners) {
  Deal(FullLayout());
  Paint({Checker({{{0, 0}, 'R'}, {{1, 0}, 'R'}}), OwnersBelow(4), {}});
  const std::vector<std::string> owners = Owners();
  const int32_t turns = ctrl->touchLimit;
  ASSERT_TRUE(ctrl->UseItemShuffle());
  EXPECT_EQ(Events(), "item:2");
  EXPECT_TRUE(ctrl->touchBlocker);
  EXPECT_TRUE(ctrl->shuffling->activeSelf());
  app->RunFor(1.4);
  EXPECT_TRUE(ctrl->touchBlocker) << "input stays closed through the 15 recolourings";
  ASSERT_TRUE(app->RunUntil([this] { return !ctrl->touchBlocker; }, 1));
  EXPECT_TRUE(ctrl->grid->CheckVaild());
  EXPECT_EQ(Owners(), owners);
  EXPECT_EQ(ctrl->touchLimit, turns);
  EXPECT_EQ(Count("ribbon:"), 0);
  EXPECT_EQ(foundation::DataContainer<Data::Root>::Data()->gamedata->record().shufflerCount, 1);
}

}  // namespace
}  // namespace game::test
