// Special items through real taps: when each hit of a blast lands, how chained items
// fire in later waves, when the fall follows, what each blast scores, what touching
// items merge into, and the armed in-level items.
#include <map>
#include <string>
#include <vector>

#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

Data::BlockInfo Item(BlockItem kind, BlockColor colour = BlockColor::BLUE) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::ITEM), static_cast<int32_t>(kind), 0,
                         static_cast<int32_t>(colour));
}

// Blue and yellow in a checker with one red pair in the top right corner, which keeps the
// start from reshuffling: only the items act where the tests look. The mission is never
// met, so no end-of-level bonus follows.
LevelPicture Checker() {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += (r == 8 && x >= 7) ? 'R' : ((x + r) % 2 ? 'B' : 'Y');
    p.rows.push_back(row);
  }
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)};
  return p;
}

class ItemsFiringTest : public PuzzleFixture {
 protected:
  struct Watch {
    std::map<std::pair<int, int>, double> leftAt;  // cell -> seconds until its block left
    double firstFall = -1;                          // seconds until a block began to fall
    bool settled = false;
  };

  // Steps frame by frame from now until the turn ends, noting when the block standing in
  // each of `cells` leaves its slot and when the first block starts to move.
  Watch StepAndWatch(const std::vector<std::pair<int, int>>& cells, double limit = 10) {
    Watch w;
    std::map<std::pair<int, int>, const BlockHandler*> original;
    for (const auto& c : cells) original[c] = ctrl->grid->blocks(c.first, c.second).get();
    const double dt = app->frameDelta();
    double t = 0;
    while (t < limit) {
      app->Step();
      t += dt;
      for (const auto& [cell, view] : original)
        if (!w.leftAt.count(cell) && ctrl->grid->blocks(cell.first, cell.second).get() != view) w.leftAt[cell] = t;
      if (w.firstFall < 0)
        for (int x = 0; x < 9; ++x)
          for (int y = 0; y < 9; ++y) {
            const BlockHandler* b = ctrl->grid->blocks(x, y).get();
            if (b && b->moveType != MoveDirectionType::NONE) w.firstFall = t;
          }
      if (!ctrl->touchBlocker) {
        w.settled = true;
        break;
      }
    }
    return w;
  }

  // Within the frame the wait ends in: waits resume on the first frame at or past their time.
  void ExpectAt(double actual, double expected, const std::string& what) {
    EXPECT_GE(actual, expected - 1e-6) << what;
    EXPECT_LE(actual, expected + 2.5 * app->frameDelta()) << what;
  }
};

TEST_F(ItemsFiringTest, AChainedRocketFiresInTheNextWaveAndTheFallFollowsTheLastWave) {
  LevelPicture p = Checker();
  p.blocks = {{2, 1, Item(BlockItem::COL)}, {2, 6, Item(BlockItem::ROW)}};
  Play(p);
  ASSERT_TRUE(Tap(2, 1));
  EXPECT_EQ(ctrl->touchLimit, 19) << "a tap on an item is one move";

  const Watch w = StepAndWatch({{2, 0}, {2, 4}, {2, 8}, {2, 6}, {0, 6}, {8, 6}});
  ASSERT_TRUE(w.settled);
  // The column's hits come one row after another, 0.05 s apart.
  ExpectAt(w.leftAt.at({2, 0}), 0.0, "row 0 of the column");
  ExpectAt(w.leftAt.at({2, 4}), 0.2, "row 4 of the column");
  ExpectAt(w.leftAt.at({2, 8}), 0.4, "row 8 of the column");
  // The rocket the column met fires 0.3 s later with its own pattern, a row.
  ExpectAt(w.leftAt.at({2, 6}), 0.3, "the chained rocket");
  ExpectAt(w.leftAt.at({0, 6}), 0.3, "column 0 of the row");
  ExpectAt(w.leftAt.at({8, 6}), 0.3 + 8 * 0.05, "column 8 of the row");
  ExpectAt(w.firstFall, 0.3 + 0.7, "the fall");
  // The column lists itself and 7 more (the rocket in it fires on its own): 8 entries;
  // the row lists itself and 8 more.
  EXPECT_EQ(ctrl->scoreInfo.score, PuzzleCtrl::ItemScore(8) + PuzzleCtrl::ItemScore(9));
  EXPECT_EQ(ctrl->scoreInfo.score, 1050 + 1320);
  EXPECT_TRUE(BoardFull());
}

TEST_F(ItemsFiringTest, ABlastScoresByItsEntriesAndABombStrikesAllAtOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // empty: the checker
    int x, y;
    int score;
  };
  const std::vector<Case> cases = {
      {"a bomb amid eight blocks: 9 entries", {}, 4, 4, 1320},
      {"a bomb in the corner: 4 entries", {}, 0, 0, 270},
      {"a bomb beside one block: 2 entries", {".........", ".........", ".........", ".........", ".........",
                                               ".........", ".........", "..Y......", "BB#......"}, 0, 0, 60},
      {"a bomb alone: 1 entry", {".........", ".........", ".........", ".........", ".........", ".........",
                                 ".........", ".........", "B.YY....."}, 0, 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LevelPicture p = Checker();
    if (!c.rows.empty()) p.rows = c.rows;
    p.blocks = {{c.x, c.y, Item(BlockItem::BOMB)}};
    Play(p);
    const int nx = c.x == 0 ? 1 : c.x - 1;
    const bool hasNeighbour = At(nx, c.y) != nullptr;
    ASSERT_TRUE(Tap(c.x, c.y));
    EXPECT_EQ(ctrl->grid->blocks(c.x, c.y).get(), nullptr) << "the bomb itself goes at once";
    EXPECT_EQ(ctrl->scoreInfo.score, 0) << "a bomb scores when its blast ends";
    const Watch w = StepAndWatch({{nx, c.y}});
    ASSERT_TRUE(w.settled);
    EXPECT_EQ(ctrl->scoreInfo.score, c.score);
    if (hasNeighbour) ExpectAt(w.leftAt.at({nx, c.y}), 0.6, "its square is struck after 0.6 s");
  }
  EXPECT_EQ(PuzzleCtrl::ItemScore(3), 150);
}

TEST_F(ItemsFiringTest, TouchingItemsMergeIntoTheTappedOne) {
  using K = BlockItem;
  struct Case {
    std::vector<std::pair<K, BlockColor>> items;  // the first is tapped; the rest touch in a row
    K becomes;
    BlockColor colour;
  };
  const BlockColor b = BlockColor::BLUE, r = BlockColor::RED, g = BlockColor::GREEN;
  const std::vector<Case> cases = {
      {{{K::COL, b}, {K::ROW, r}}, K::COLROW, b},
      {{{K::COL, b}, {K::COL, r}, {K::ROW, g}}, K::COLROW, b},
      {{{K::BOMB, b}, {K::COL, r}}, K::BIGCOLROW, b},
      {{{K::BOMB, b}, {K::BOMB, r}}, K::BIGBOMB, b},
      {{{K::COL, b}, {K::POP, r}}, K::EXTENDCOLROW, r},
      {{{K::BOMB, b}, {K::POP, r}, {K::COL, g}}, K::EXTENDBOMB, r},
      {{{K::BOMB, b}, {K::BOMB, g}, {K::POP, r}}, K::EXTENDBOMB, r},
      {{{K::POP, g}, {K::POP, r}}, K::BIGPOP, g},
      {{{K::BOMB, b}, {K::POP, r}, {K::POP, g}}, K::BIGPOP, r},
      {{{K::BIGBOMB, b}, {K::COLROW, r}}, K::BIGBOMB, b},
      {{{K::COL, b}}, K::COL, b},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.becomes)) + " from " + std::to_string(c.items.size()));
    TearDown();
    SetUp();
    LevelPicture p = Checker();
    for (size_t i = 0; i < c.items.size(); ++i)
      p.blocks.push_back({static_cast<int32_t>(2 + i), 4, Item(c.items[i].first, c.items[i].second)});
    Play(p);
    BlockHandler* tapped = At(2, 4);
    ASSERT_NE(tapped, nullptr);
    const engine::RoutineHandle h = engine::StartRoutine(ctrl, ctrl->SetItemComposes(tapped));
    EXPECT_EQ(static_cast<K>(tapped->info.detailType), c.becomes);
    EXPECT_EQ(static_cast<BlockColor>(tapped->info.blockColor), c.colour);
    if (c.items.size() < 2) {
      EXPECT_FALSE(h.IsRunning()) << "a group of one is no merge and no wait";
      continue;
    }
    for (size_t i = 1; i < c.items.size(); ++i)
      EXPECT_EQ(At(static_cast<int>(2 + i), 4), nullptr) << "a merged item no longer counts as there";
    ASSERT_TRUE(app->RunUntil([&] { return !h.IsRunning(); }, 0.4 + 3 * app->frameDelta()));
    EXPECT_EQ(ctrl->grid->blocks(2, 4).get(), tapped) << "the tapped item stays";
    for (size_t i = 1; i < c.items.size(); ++i)
      EXPECT_EQ(ctrl->grid->blocks(static_cast<int>(2 + i), 4).get(), nullptr) << "merged away";
  }
}

TEST_F(ItemsFiringTest, AnArmedItemActsInTheFirstWaveOnlyAndCostsNoMove) {
  struct Case {
    const char* name;
    UseItem armed;
    bool itemUnderTap;
    int score;
    double struckAt;  // when the tapped block leaves its slot
  };
  const std::vector<Case> cases = {
      // The drill strikes the block alone after 0.667 s: one entry, 60 points.
      {"drill on a jewel", UseItem::DRILL, false, 60, 0.667},
      // On an item the drill's own list is empty and scores nothing; the item fires as a
      // chained one in the second wave: its column of 9.
      {"drill on a rocket", UseItem::DRILL, true, 1320, 0.3},
      // The armed column strikes row by row: the tapped block is on row 4.
      {"column on a jewel", UseItem::COL, false, 1320, 4 * 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LevelPicture p = Checker();
    if (c.itemUnderTap) p.blocks = {{4, 4, Item(BlockItem::COL)}};
    Play(p);
    ctrl->useItem = c.armed;
    ASSERT_TRUE(Tap(4, 4));
    const Watch w = StepAndWatch({{4, 4}});
    ASSERT_TRUE(w.settled);
    EXPECT_EQ(ctrl->useItem, UseItem::NONE);
    EXPECT_EQ(ctrl->touchLimit, 20);
    EXPECT_EQ(ctrl->scoreInfo.score, c.score);
    ExpectAt(w.leftAt.at({4, 4}), c.struckAt, "the tapped block");
    EXPECT_NE(Events().find("item:" + std::to_string(static_cast<int>(c.armed))), std::string::npos);
  }
}

TEST_F(ItemsFiringTest, AnItemButtonArmsWhenNoneIsArmedAndOtherwiseOnlyDisarms) {
  Play(Checker());
  EXPECT_TRUE(ctrl->UseItemDrill());
  EXPECT_EQ(ctrl->useItem, UseItem::DRILL);
  EXPECT_FALSE(ctrl->UseItemCol()) << "a second button disarms, it does not switch";
  EXPECT_EQ(ctrl->useItem, UseItem::NONE);
  EXPECT_TRUE(ctrl->UseItemRow());
  EXPECT_FALSE(ctrl->UseItemRow());
  EXPECT_EQ(ctrl->useItem, UseItem::NONE);
  EXPECT_TRUE(ctrl->UseItemPop());
  EXPECT_EQ(ctrl->useItem, UseItem::POP);
}

TEST_F(ItemsFiringTest, ACagedItemInABlastIsStruckAsACageAndDoesNotFire) {
  LevelPicture p = Checker();
  p.blocks = {{2, 1, Item(BlockItem::COL)}, {2, 6, Item(BlockItem::ROW)}};
  p.layers = {{2, 6, LayerType::CAGE}};
  Play(p);
  const BlockHandler* caged = At(2, 6);
  ASSERT_TRUE(Tap(2, 1));
  const Watch w = StepAndWatch({{0, 6}});
  ASSERT_TRUE(w.settled);
  EXPECT_EQ(ctrl->grid->layers(2, 6)->info.layerType, static_cast<int32_t>(LayerType::NONE)) << "the cage broke";
  EXPECT_FALSE(w.leftAt.count({0, 6})) << "the row did not fire";
  EXPECT_EQ(ctrl->scoreInfo.score, PuzzleCtrl::ItemScore(9)) << "the caged rocket counts as an entry";
  int rockets = 0;
  for (int y = 0; y < 9; ++y)
    if (ctrl->grid->blocks(2, y).get() == caged) ++rockets;
  EXPECT_EQ(rockets, 1) << "freed, the rocket fell with its column";
}

TEST_F(ItemsFiringTest, TwoTouchingChestsOpenWithoutPoints) {
  const auto chest = [](int32_t life) {
    return Data::BlockInfo(static_cast<int32_t>(BlockType::COMBINATION),
                           static_cast<int32_t>(BlockCombination::TREASURECHEST), life, 0);
  };
  struct Case {
    int32_t life;
    bool tappedStays;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.life);
    TearDown();
    SetUp();
    LevelPicture p = Checker();
    p.blocks = {{4, 4, chest(c.life)}, {5, 4, chest(c.life)}};
    Play(p);
    const BlockHandler* tapped = At(4, 4);
    ASSERT_TRUE(TapAndSettle(4, 4));
    EXPECT_EQ(ctrl->touchLimit, 19);
    EXPECT_EQ(ctrl->scoreInfo.score, 0);
    const BlockHandler* now = At(4, 4);
    EXPECT_EQ(now == tapped, c.tappedStays);
    if (c.tappedStays) {
      EXPECT_EQ(now->info.blockLife, c.life - 1);
    }
  }
}

}  // namespace
}  // namespace board::test
