// The upkeep after a move: where new blocks enter, the recolouring of a board left
// without a move, the combo word and the rockets' turn.
#include <set>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/board/core/BlockKind.h"
#include "src/game/duel/tests/MatchFixture.h"

namespace game::test {
namespace {

class MatchFallTest : public MatchFixture {
 protected:
  std::set<const board::BlockHandler*> Views() const {
    std::set<const board::BlockHandler*> out;
    for (int32_t x = 0; x < 9; ++x)
      for (int32_t y = 0; y < 9; ++y) out.insert(ctrl->grid->blocks(x, y).get());
    return out;
  }
  // The row a view stands at now (the cell size is 1, row 4 at the origin).
  static float RowOf(const board::BlockHandler* b) { return b->transform().localPosition().y + 4; }
};

struct EntryScene {
  const char* name;
  std::vector<std::string> layout;
  std::vector<std::pair<Point, char>> group;
  Point tap;
  std::vector<std::pair<Point, float>> starts;  // new block's cell and its start row
};

TEST_F(MatchFallTest, NewBlocksEnterFromAboveForFallingColumnsAndFromBelowForRisingOnes) {
  std::vector<std::string> rising(9, "oouoooooo");
  const EntryScene scenes[] = {
      {"a falling column fills from row 10 up, the lowest new block lowest", std::vector<std::string>(9, "ooooooooo"),
       {{{2, 0}, 'R'}, {{2, 1}, 'R'}, {{2, 2}, 'R'}}, {2, 0}, {{{2, 6}, 10}, {{2, 7}, 11}, {{2, 8}, 12}}},
      {"a rising column fills from row -2 down, the highest new block highest", rising,
       {{{2, 6}, 'R'}, {{2, 7}, 'R'}, {{2, 8}, 'R'}}, {2, 8}, {{{2, 2}, -2}, {{2, 1}, -3}, {{2, 0}, -4}}},
  };
  for (const EntryScene& s : scenes) {
    SCOPED_TRACE(s.name);
    TearDown();
    SetUp();
    Deal(Layout(s.layout));
    Paint({Checker(s.group), OwnersBelow(5), {}});
    const auto before = Views();
    // A small group is cleared and the refill started within the tap itself.
    ASSERT_TRUE(Tap(s.tap.x, s.tap.y));
    for (const auto& [cell, row] : s.starts) {
      const board::BlockHandler* b = At(cell.x, cell.y);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(before.count(b), 0u) << cell.ToString() << " holds a new block";
      EXPECT_FLOAT_EQ(RowOf(b), row) << cell.ToString();
      EXPECT_NE(b->moveType, board::MoveDirectionType::NONE);
    }
    ASSERT_TRUE(RunToHandOver());
    for (const auto& [cell, row] : s.starts) {
      const board::BlockHandler* b = At(cell.x, cell.y);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->moveType, board::MoveDirectionType::NONE) << cell.ToString() << " has arrived";
      EXPECT_NEAR(RowOf(b), static_cast<float>(cell.y), 0.1f) << "give or take its landing bounce";
    }
  }
}

TEST_F(MatchFallTest, AMoveThatLeavesNoMoveRecoloursForOneAndAHalfSecondsAndEndsWithAMove) {
  // Three cells: popping the two reds brings the blue down and two greens in, and no two
  // touching cells match.
  Deal(Layout({".........", ".........", ".........", ".........", ".........", ".........", ".........",
               "o........", "oo......."}));
  ctrl->currentRate = {1, 1, 1, 1, 1, 1};
  Paint({{".........", ".........", ".........", ".........", ".........", ".........", ".........", "B........",
          "RR......."},
         {".........", ".........", ".........", ".........", ".........", ".........", ".........", "x........",
          "mm......."},
         {}});
  ctrl->currentRate = {0, 0, 0, 0, 1, 0};
  const engine::Ref<board::BlockHandler> blue(At(0, 1));
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_FALSE(ctrl->grid->CheckVaild());
  double bannerAt = -1;
  std::vector<double> recolouredAt;
  int32_t colour = blue->info.blockColor;
  for (int frame = 0; frame < 600 && !ctrl->IsEnded() && Count("ribbon:") == 0; ++frame) {
    app->Step();
    if (bannerAt < 0 && ctrl->shuffling->activeSelf()) bannerAt = engine::Time::time();
    if (blue && blue->info.blockColor != colour) {
      colour = blue->info.blockColor;
      recolouredAt.push_back(engine::Time::time());
    }
  }
  ASSERT_GE(bannerAt, 0) << "the shuffling banner shows";
  ASSERT_EQ(Count("ribbon:opponent"), 1) << Events();
  EXPECT_GE(LastTime("ribbon:") - bannerAt, 1.5 - 1e-6);
  EXPECT_LT(LastTime("ribbon:") - bannerAt, 1.5 + 2.0 / 60);
  EXPECT_TRUE(ctrl->grid->CheckVaild());
  ASSERT_FALSE(recolouredAt.empty());
  for (double t : recolouredAt) EXPECT_LE(t - bannerAt, 1.5 + 1e-6) << "every recolouring falls within the 1.5 s";
}

struct ComboScene {
  int popped;
  const char* language;
  const char* sprite;  // empty: no word
  bool voice;
};

TEST_F(MatchFallTest, ABigMoveShowsItsComboWordAndSpeaksOnlyInEnglish) {
  const ComboScene scenes[] = {
      {9, "EN", "", false},
      {10, "EN", "img_nice", true},
      {10, "JP", "img_nice_jp", false},
      {20, "KR", "img_great_kr", false},
  };
  for (const ComboScene& s : scenes) {
    SCOPED_TRACE(std::to_string(s.popped) + " popped in " + s.language);
    TearDown();
    SetUp();
    engine::Prefs::SetString("SET_LANGUAGE", s.language);
    Deal(FullLayout());
    // Row 0 left to right, then row 1 right to left, ...: one snake of `popped` reds.
    std::vector<std::pair<Point, char>> reds;
    for (int32_t i = 0; i < s.popped; ++i) reds.push_back({{i / 9 % 2 ? 8 - i % 9 : i % 9, i / 9}, 'R'});
    Paint({Checker(reds), OwnersBelow(5), {}});
    const auto& audio = app->app().Service<engine::AudioService>();
    const int voicesBefore = audio.PlayCount("nice") + audio.PlayCount("great");
    ASSERT_TRUE(Tap(0, 0));
    ASSERT_TRUE(RunToHandOver());
    if (*s.sprite) {
      EXPECT_EQ(Count("combo:"), 1) << Events();
      EXPECT_EQ(ctrl->comboMessage->spriteName, s.sprite);
    } else {
      EXPECT_EQ(Count("combo:"), 0) << Events();
    }
    EXPECT_EQ(audio.PlayCount("nice") + audio.PlayCount("great") - voicesBefore, s.voice ? 1 : 0);
  }
}

enum class Action { PlainMove, ArmedDrill, FiveInARow };

TEST_F(MatchFallTest, RocketsTurnAfterAPlainMoveButNotAfterAnArmedOneAndANewRocketKeepsItsWay) {
  const struct {
    const char* name;
    Action action;
    bool turns;
  } scenes[] = {
      {"a plain move turns every rocket", Action::PlainMove, true},
      {"an armed item leaves them as they are", Action::ArmedDrill, false},
      {"a move that makes a rocket turns the others and not the new one", Action::FiveInARow, true},
  };
  for (const auto& s : scenes) {
    SCOPED_TRACE(s.name);
    TearDown();
    SetUp();
    Deal(FullLayout());
    std::vector<std::pair<Point, char>> reds = {{{0, 0}, 'R'}, {{1, 0}, 'R'}};
    if (s.action == Action::FiveInARow)
      for (int32_t x = 2; x < 5; ++x) reds.push_back({{x, 0}, 'R'});
    Paint({Checker(reds), OwnersBelow(5), {{{0, 8}, BlockItem::COL}, {{8, 8}, BlockItem::ROW}}});
    const engine::Ref<board::BlockHandler> col(At(0, 8)), row(At(8, 8));
    if (s.action == Action::ArmedDrill) {
      ASSERT_TRUE(ctrl->UseItemDrill());
      ASSERT_TRUE(Tap(4, 4));
    } else {
      ASSERT_TRUE(Tap(0, 0));
    }
    BlockItem made = BlockItem::NONE;
    engine::Ref<board::BlockHandler> fresh;
    ASSERT_TRUE(app->RunUntil(
        [&] {
          if (s.action == Action::FiveInARow && !fresh)
            if (board::BlockHandler* b = At(0, 0); b && board::TypeOf(b->info) == BlockType::ITEM) {
              fresh = b;
              made = board::ItemOf(b->info);
            }
          return ctrl->IsEnded() || !ctrl->touchBlocker || Count("ribbon:") > 0;
        },
        20));
    ASSERT_TRUE(col && row);
    EXPECT_EQ(board::ItemOf(col->info), s.turns ? BlockItem::ROW : BlockItem::COL);
    EXPECT_EQ(board::ItemOf(row->info), s.turns ? BlockItem::COL : BlockItem::ROW);
    if (s.action == Action::FiveInARow) {
      ASSERT_TRUE(fresh);
      EXPECT_EQ(board::ItemOf(fresh->info), made);
      EXPECT_EQ(fresh->action, board::BlockAction::ACTION) << "the fresh mark is cleared for the next move";
    }
  }
}

}  // namespace
}  // namespace game::test
