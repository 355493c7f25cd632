// The turn machine as the duel scene sees it: who owns what after a move, who moves next,
// and when the duel ends; and the opponent's choice.
#include <algorithm>
#include <string>

#include "engine/audio/AudioService.h"
#include "src/board/core/BlockKind.h"
#include "src/game/duel/tests/MatchFixture.h"

namespace game::test {
namespace {

class MatchTurnTest : public MatchFixture {};

enum class Next { Player, Opponent, Won, Lost };

struct TurnScene {
  const char* name;
  std::vector<std::string> colours;
  std::vector<std::string> owners;
  int32_t touchLimit;
  bool opponentMoves;  // else the player taps `tap`
  Point tap;
  std::vector<Point> claimed;  // cells that change owner to the mover
  Next next;
  std::vector<BlockItem> itemLeft;  // what may stand on a claimed cell afterwards
  int32_t turnsAfter;
};

std::vector<Point> Row(int32_t y, int32_t from, int32_t to) {
  std::vector<Point> cells;
  for (int32_t x = from; x <= to; ++x) cells.emplace_back(x, y);
  return cells;
}

// The 80-cell layout with (8, 8) off the board, so that a tie is possible.
std::vector<std::string> Owners80(int32_t playerCells) {
  std::vector<std::string> rows(9, std::string(9, 'x'));
  rows[0][8] = '.';
  int32_t n = 0;
  for (int32_t y = 0; y < 9 && n < playerCells; ++y)
    for (int32_t x = 0; x < 9 && n < playerCells; ++x, ++n) rows[static_cast<size_t>(8 - y)][static_cast<size_t>(x)] = 'm';
  return rows;
}

TEST_F(MatchTurnTest, EachSceneEndsItsMoveWithTheRightOwnersAndTheRightMoverNext) {
  const std::vector<std::pair<Point, char>> threeReds = {{{0, 0}, 'R'}, {{1, 0}, 'R'}, {{2, 0}, 'R'}};
  std::vector<std::pair<Point, char>> fiveReds, nineReds;
  for (int32_t x = 0; x < 5; ++x) fiveReds.push_back({{x, 0}, 'R'});
  for (int32_t x = 0; x < 9; ++x) nineReds.push_back({{x, 0}, 'R'});
  std::vector<std::string> fiveOnOpponent = OwnersBelow(8);
  fiveOnOpponent[8] = "xxxxxmmmm";
  std::vector<std::string> lastOpponentCell(9, "mmmmmmmmm");
  lastOpponentCell[8][1] = 'x';

  const TurnScene scenes[] = {
      {"a pop on the player's own cells passes the turn", Checker(threeReds), OwnersBelow(8), 6, false, {0, 0}, {},
       Next::Opponent, {}, 6},
      {"five on opponent cells are claimed, leave a rocket and the player moves again", Checker(fiveReds),
       fiveOnOpponent, 6, false, {0, 0}, Row(0, 0, 4), Next::Player, {BlockItem::COL, BlockItem::ROW}, 6},
      {"the opponent's nine on player cells leave a pop and it moves again, no turn used", Checker(nineReds),
       OwnersBelow(5), 6, true, {}, Row(0, 0, 8), Next::Opponent, {BlockItem::POP}, 6},
      {"with one turn left the opponent's plain move ends the duel; a tie is lost",
       Checker({{{0, 0}, 'R'}, {{1, 0}, 'R'}}), Owners80(42), 1, true, {}, Row(0, 0, 1), Next::Lost, {}, 0},
      {"with one turn left the side holding more cells wins", Checker({{{0, 0}, 'R'}, {{1, 0}, 'R'}}), Owners80(43), 1,
       true, {}, Row(0, 0, 1), Next::Won, {}, 0},
      {"claiming the last opponent cell wins at once", Checker({{{0, 0}, 'R'}, {{1, 0}, 'R'}}), lastOpponentCell, 6,
       false, {0, 0}, Row(0, 1, 1), Next::Won, {}, 6},
  };
  for (const TurnScene& s : scenes) {
    SCOPED_TRACE(s.name);
    TearDown();
    SetUp();
    const bool eightyCells = s.owners[0][8] == '.';
    std::vector<std::string> layout(9, "ooooooooo");
    if (eightyCells) layout[0][8] = '.';
    Deal(Layout(layout));
    Paint({s.colours, s.owners, {}});
    ctrl->touchLimit = s.touchLimit;
    const std::vector<std::string> before = Owners();
    const auto& audio = app->app().Service<engine::AudioService>();
    const int taken = audio.PlayCount("dailybubble"), lost = audio.PlayCount("makebubble");

    if (s.opponentMoves) {
      engine::StartRoutine(ctrl, ctrl->CoOpponentTurn(0));
      ASSERT_TRUE(app->RunUntil([this] { return Count("finger:") == 1; }, 2));
    } else {
      ASSERT_TRUE(Tap(s.tap.x, s.tap.y));
    }
    ASSERT_TRUE(RunToHandOver());

    const board::LayerType mover = s.opponentMoves ? board::LayerType::JAM : board::LayerType::NONE;
    std::vector<std::string> expected = before;
    for (Point p : s.claimed) expected[static_cast<size_t>(8 - p.y)][static_cast<size_t>(p.x)] = mover == board::LayerType::JAM ? 'x' : 'm';
    EXPECT_EQ(Owners(), expected);
    EXPECT_EQ(ctrl->touchLimit, s.turnsAfter);
    // Every cell that changes hands bursts its bubble, or makes one.
    const auto claimed = static_cast<int>(s.claimed.size());
    EXPECT_EQ(audio.PlayCount("dailybubble") - taken, s.opponentMoves ? 0 : claimed);
    EXPECT_EQ(audio.PlayCount("makebubble") - lost, s.opponentMoves ? claimed : 0);

    switch (s.next) {
      case Next::Player:
        EXPECT_FALSE(ctrl->touchBlocker);
        EXPECT_EQ(Count("ribbon:"), 0) << Events();
        break;
      case Next::Opponent:
        EXPECT_TRUE(ctrl->touchBlocker);
        EXPECT_FALSE(ctrl->IsEnded());
        if (!s.opponentMoves) {
          EXPECT_EQ(Count("ribbon:opponent"), 1) << Events();
        }
        break;
      case Next::Won: case Next::Lost:
        EXPECT_TRUE(ctrl->IsEnded());
        EXPECT_TRUE(ctrl->touchBlocker);
        EXPECT_EQ(Count("clear"), s.next == Next::Won ? 1 : 0) << Events();
        EXPECT_EQ(Count("fail"), s.next == Next::Lost ? 1 : 0) << Events();
        EXPECT_EQ(Count("ribbon:"), 0) << Events();
        break;
    }

    if (!s.itemLeft.empty()) {
      int items = 0;
      for (Point p : s.claimed)
        if (const board::BlockHandler* b = At(p.x, p.y); b && board::TypeOf(b->info) == BlockType::ITEM) {
          ++items;
          EXPECT_NE(std::find(s.itemLeft.begin(), s.itemLeft.end(), board::ItemOf(b->info)), s.itemLeft.end());
          EXPECT_EQ(b->info.blockColor, static_cast<int32_t>(BlockColor::RED));
        }
      EXPECT_EQ(items, 1);
    }
  }
}

TEST_F(MatchTurnTest, AfterItsSpecialTheOpponentShowsItsNextChoiceATenthOfASecondLater) {
  std::vector<std::pair<Point, char>> nineReds;
  for (int32_t x = 0; x < 9; ++x) nineReds.push_back({{x, 0}, 'R'});
  Deal(FullLayout());
  Paint({Checker(nineReds), OwnersBelow(5), {}});
  engine::StartRoutine(ctrl, ctrl->CoOpponentTurn(0));
  ASSERT_TRUE(app->RunUntil([this] { return Count("finger:") == 2; }, 20));
  // The end test moves the share bar, then the opponent waits before it shows its finger.
  const double wait = LastTime("finger:") - LastTime("share:");
  EXPECT_GE(wait, 0.1 - 1e-6);
  EXPECT_LT(wait, 0.1 + 2.0 / 60);
  EXPECT_EQ(Count("ribbon:"), 0);
}

TEST_F(MatchTurnTest, ThePlayersPlainMoveHandsOverAndTheOpponentMovesAfterItsWaitAndFinger) {
  Deal(FullLayout());
  Paint({Checker({{{0, 0}, 'R'}, {{1, 0}, 'R'}, {{4, 4}, 'G'}, {{4, 5}, 'G'}}), OwnersBelow(6), {}});
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(RunToHandOver());
  const double handOver = LastTime("ribbon:opponent");
  ASSERT_TRUE(app->RunUntil([this] { return Count("finger:") == 1; }, 5));
  const double finger = LastTime("finger:");
  EXPECT_NEAR(finger - handOver, MatchPuzzleCtrl::kOpponentWait, 2.0 / 60);

  // A tap while the finger shows starts nothing: the tapped group stays where it is.
  board::BlockHandler* player = nullptr;
  for (const board::BlockList& group : ctrl->hintBlocksList)
    if (group.size() >= 2 && !player) player = group.front();
  ASSERT_NE(player, nullptr);
  const Point cell = player->point;
  ASSERT_TRUE(Tap(cell.x, cell.y));
  EXPECT_EQ(At(cell.x, cell.y), player);

  // The opponent's plain move uses a turn and gives the player the ribbon.
  const int32_t turns = ctrl->touchLimit;
  ASSERT_TRUE(app->RunUntil([this] { return !ctrl->touchBlocker; }, 20));
  EXPECT_EQ(ctrl->touchLimit, turns - 1);
  EXPECT_EQ(Count("ribbon:player"), 1);
  EXPECT_GE(LastTime("ribbon:player") - finger, MatchPuzzleCtrl::kFingerTime - 1e-6);
}

TEST_F(MatchTurnTest, ALoneBlockIsRefusedAndThePlayerKeepsTheTurn) {
  Deal(FullLayout());
  Paint({Checker({{{0, 0}, 'R'}, {{1, 0}, 'R'}}), OwnersBelow(6), {}});
  const std::vector<std::string> before = Owners();
  ASSERT_TRUE(Tap(4, 4));
  ASSERT_TRUE(RunToHandOver());
  EXPECT_FALSE(ctrl->touchBlocker);
  EXPECT_EQ(Owners(), before);
  EXPECT_EQ(ctrl->totalTouchCount, 0);
  EXPECT_EQ(Count("ribbon:"), 0);
}

struct ChoiceScene {
  const char* name;
  std::vector<std::string> colours;
  std::vector<Picture::Item> items;
  std::vector<std::string> owners;
  std::vector<Point> allowed;  // the chosen block stands on one of these
};

TEST_F(MatchTurnTest, TheOpponentPrefersSpecialsThenMergesThenItemsThenThePlayersCells) {
  std::vector<std::pair<Point, char>> fiveGreens;
  for (int32_t x = 2; x < 7; ++x) fiveGreens.push_back({{x, 6}, 'G'});
  const std::vector<std::pair<Point, char>> smallGroups = {{{0, 0}, 'R'}, {{0, 1}, 'R'}, {{0, 2}, 'R'},
                                                           {{4, 0}, 'O'}, {{5, 0}, 'O'}};
  std::vector<std::pair<Point, char>> withFive = smallGroups;
  withFive.insert(withFive.end(), fiveGreens.begin(), fiveGreens.end());
  const std::vector<Picture::Item> merge = {{{8, 4}, BlockItem::BOMB}, {{8, 5}, BlockItem::COL}};
  const std::vector<Picture::Item> single = {{{6, 3}, BlockItem::ROW}};
  std::vector<Picture::Item> both = merge;
  both.insert(both.end(), single.begin(), single.end());
  // Three reds in column 0 cover one player cell, two oranges two: the smaller group is
  // worth more.
  const std::vector<std::string> mostPlayer = OwnersBelow(1);
  // On the opponent's own cells both groups cover no player cell.
  const std::vector<std::string> tie = OwnersBelow(0);
  const std::vector<Point> reds = {{0, 0}, {0, 1}, {0, 2}};
  const std::vector<Point> oranges = {{4, 0}, {5, 0}};
  std::vector<Point> greens;
  for (int32_t x = 2; x < 7; ++x) greens.emplace_back(x, 6);

  const ChoiceScene scenes[] = {
      {"a group that makes an item comes first", Checker(withFive), both, OwnersBelow(0), greens},
      {"then a merge of items", Checker(smallGroups), both, OwnersBelow(0), {{8, 4}, {8, 5}}},
      {"then a single item", Checker(smallGroups), single, OwnersBelow(0), {{6, 3}}},
      {"then the small group covering the most player cells", Checker(smallGroups), {}, mostPlayer, oranges},
      {"of equal groups the one found first in the column scan", Checker(smallGroups), {}, tie, reds},
  };
  for (const ChoiceScene& s : scenes) {
    SCOPED_TRACE(s.name);
    TearDown();
    SetUp();
    Deal(FullLayout());
    Paint({s.colours, s.owners, s.items});
    for (int draw = 0; draw < 8; ++draw) {
      const board::BlockHandler* chosen = ctrl->GetOpponentTouchBlock();
      ASSERT_NE(chosen, nullptr);
      EXPECT_NE(std::find(s.allowed.begin(), s.allowed.end(), chosen->point), s.allowed.end())
          << "chose " << chosen->point.ToString();
    }
  }
}

}  // namespace
}  // namespace game::test
