// The obstacles' turn after a move: what each obstacle does, what it reports at once when
// started, and how long the turn waits for them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/effects/TimeBombOverHandler.h"
#include "src/board/model/CobraLogic.h"
#include "src/board/play/tests/PuzzleFixture.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

Data::BlockInfo Blocker(BlockBlocker kind, int32_t life, BlockColor colour = BlockColor::RANDOM) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER), static_cast<int32_t>(kind), life,
                         static_cast<int32_t>(colour));
}

Data::BlockInfo Item(BlockItem kind, BlockColor colour = BlockColor::BLUE) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::ITEM), static_cast<int32_t>(kind), 0,
                         static_cast<int32_t>(colour));
}

bool Is(const BlockHandler* b, BlockType type, int32_t detail) {
  return b && b->info.blockType == static_cast<int32_t>(type) && b->info.detailType == detail;
}

bool IsBlocker(const BlockHandler* b, BlockBlocker kind) {
  return Is(b, BlockType::BLOCKER, static_cast<int32_t>(kind));
}

// Columns 0 and 1 hold red and pink pairs, row by row; the rest alternates blue and
// yellow. Tapping (0, 0) clears one pair and lets the next fall into its place, so every
// turn is the same move with the same fall.
LevelPicture Pairs() {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += x < 2 ? (r % 2 ? 'P' : 'R') : ((x + r) % 2 ? 'B' : 'Y');
    p.rows.push_back(row);
  }
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)};
  p.rate = {0, 0, 0, 0, 1, 1};
  return p;
}

class ObstacleTurnTest : public PuzzleFixture {
 protected:
  void SetUp() override {
    SvcModule::TLSound::TLSoundHelper::ResetForTesting();
    PuzzleFixture::SetUp();
    EffectTemplates::Register();
    for (const char* clip : {"ice", "timebomb_ticking", "chameleon", "trap", "cobra", "cobra_2"}) {
      auto c = std::make_shared<engine::AudioClip>();
      c->name = clip;
      c->samples.assign(441, 0);
      audio().AddClip(clip, c);
    }
  }
  void TearDown() override {
    PuzzleFixture::TearDown();
    SvcModule::TLSound::TLSoundHelper::ResetForTesting();
  }
  void Restart() {
    TearDown();
    SetUp();
  }

  engine::AudioService& audio() { return app->app().Service<engine::AudioService>(); }
  int Played(const std::string& clip) { return audio().PlayCount(clip); }

  // Frames from the tap until the board takes taps again; -1 when the tap was refused
  // or the turn never ended.
  int TurnFrames(int x, int y) {
    if (!Tap(x, y)) return -1;
    int frames = 0;
    while (ctrl->touchBlocker && frames < 3000) {
      app->Step();
      ++frames;
    }
    return ctrl->touchBlocker ? -1 : frames;
  }

  std::vector<BlockHandler*> Find(const std::function<bool(const BlockHandler*)>& pred) const {
    std::vector<BlockHandler*> out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (BlockHandler* b = At(x, y); b && pred(b)) out.push_back(b);
    return out;
  }
  LayerType LayerAt(int x, int y) const {
    const LayerHandler* l = ctrl->grid->layers(x, y).get();
    return l ? static_cast<LayerType>(l->info.layerType) : LayerType::EMPTY;
  }
  std::vector<Point> DustCells() const {
    std::vector<Point> out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (LayerAt(x, y) == LayerType::DUSTMAN) out.emplace_back(x, y);
    return out;
  }
};

using Starter = std::function<engine::Routine(PuzzleCtrl&, PuzzleCtrl::DurationCallback)>;

struct ReportCase {
  std::string name;
  std::vector<LevelPicture::CellBlock> blocks;
  std::vector<LevelPicture::CellLayer> layers;
  Starter start;
  std::vector<float> reports;  // what the routine reported inside its start call
  std::function<void()> after;  // checked once the animation has run
};

TEST_F(ObstacleTurnTest, EachRoutineReportsItsTimeOnceAndAtOnceWhenStarted) {
  const Starter chameleon = [](PuzzleCtrl& c, auto r) { return c.CoChameleon(r); };
  const Starter colRow = [](PuzzleCtrl& c, auto r) { return c.CoChangeColRow(r); };
  const Starter trap = [](PuzzleCtrl& c, auto r) { return c.CoChangeTrapLayer(r); };
  const Starter dust = [](PuzzleCtrl& c, auto r) { return c.CoChangeDustLayer(r); };
  const Starter mirror = [](PuzzleCtrl& c, auto r) { return c.CoChangeMirror(r); };
  const Starter cobra = [](PuzzleCtrl& c, auto r) { return c.CoChangeCobra(r); };
  const ReportCase cases[] = {
      {"no chameleon", {}, {}, chameleon, {}, nullptr},
      {"chameleon", {{8, 8, Blocker(BlockBlocker::CHAMELEON, 0, BlockColor::GREEN)}}, {}, chameleon, {0.4f},
       [this] {
         EXPECT_EQ(At(8, 8)->info.blockColor, static_cast<int32_t>(BlockColor::ORANGE)) << "a new colour";
         EXPECT_EQ(Played("chameleon"), 1);
       }},
      {"no rocket", {}, {}, colRow, {0.0f}, nullptr},
      {"rockets", {{8, 8, Item(BlockItem::COL)}, {8, 6, Item(BlockItem::ROW)}}, {}, colRow, {0.05f},
       [this] {
         EXPECT_TRUE(Is(At(8, 8), BlockType::ITEM, static_cast<int32_t>(BlockItem::ROW)));
         EXPECT_TRUE(Is(At(8, 6), BlockType::ITEM, static_cast<int32_t>(BlockItem::COL)));
       }},
      {"no trap", {}, {}, trap, {0.0f}, nullptr},
      {"traps", {}, {{8, 8, LayerType::LOCK}, {8, 6, LayerType::UNLOCK}}, trap, {0.167f},
       [this] {
         EXPECT_EQ(LayerAt(8, 8), LayerType::UNLOCK);
         EXPECT_EQ(LayerAt(8, 6), LayerType::LOCK);
         EXPECT_EQ(Played("trap"), 1);
       }},
      {"no dustman", {}, {}, dust, {0.0f}, nullptr},
      {"dustman", {}, {{8, 8, LayerType::DUSTMAN}}, dust, {0.84f},
       [this] {
         EXPECT_EQ(LayerAt(8, 8), LayerType::NONE);
         EXPECT_EQ(DustCells().size(), 1u);
       }},
      {"no mirror", {}, {}, mirror, {0.0f}, nullptr},
      {"mirrors", {{8, 8, Blocker(BlockBlocker::MIRRORON, 0)}, {8, 6, Blocker(BlockBlocker::MIRROROFF, 0)}}, {},
       mirror, {0.333f},
       [this] {
         EXPECT_TRUE(IsBlocker(At(8, 8), BlockBlocker::MIRROROFF));
         EXPECT_TRUE(IsBlocker(At(8, 6), BlockBlocker::MIRRORON));
         EXPECT_EQ(Played("trap"), 1);
       }},
      {"no cobra", {}, {}, cobra, {0.0f}, nullptr},
      {"cobra still counting", {{8, 8, Blocker(BlockBlocker::COBRA, 2)}}, {}, cobra, {0.0f},
       [this] { EXPECT_EQ(At(8, 8)->info.blockLife, 1); }},
      {"cobra biting", {{8, 8, Blocker(BlockBlocker::COBRA, 0)}}, {}, cobra, {1.6f},
       [this] {
         EXPECT_EQ(At(8, 8)->info.blockLife, 2);
         EXPECT_EQ(Played("cobra"), 1);
         EXPECT_EQ(Played("cobra_2"), 1);
       }},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    LevelPicture p = Pairs();
    p.blocks = c.blocks;
    p.layers = c.layers;
    Play(p);
    std::vector<float> reports;
    engine::StartRoutine(ctrl, c.start(*ctrl, [&reports](float s) { reports.push_back(s); }));
    ASSERT_EQ(reports.size(), c.reports.size());
    for (size_t i = 0; i < reports.size(); ++i) EXPECT_FLOAT_EQ(reports[i], c.reports[i]);
    app->RunFor(2);
    EXPECT_EQ(reports.size(), c.reports.size()) << "reported once only";
    if (c.after) c.after();
  }
}

struct WaitCase {
  std::string name;
  std::vector<LevelPicture::CellBlock> blocks;
  std::vector<LevelPicture::CellLayer> layers;
  double extra;  // seconds the turn waits beyond a turn without obstacles
};

TEST_F(ObstacleTurnTest, TheTurnWaitsForTheLongestReportedTime) {
  Play(Pairs());
  const int base = TurnFrames(0, 0);
  ASSERT_GT(base, 0);
  const WaitCase cases[] = {
      {"nothing", {}, {}, 0},
      {"rocket", {{8, 8, Item(BlockItem::COL)}}, {}, 0.05},
      {"trap", {}, {{8, 8, LayerType::LOCK}}, 0.167},
      {"mirror", {{8, 8, Blocker(BlockBlocker::MIRRORON, 0)}}, {}, 0.333},
      {"chameleon", {{8, 8, Blocker(BlockBlocker::CHAMELEON, 0)}}, {}, 0.4},
      {"dustman", {}, {{8, 8, LayerType::DUSTMAN}}, 0.84},
      {"cobra", {{8, 8, Blocker(BlockBlocker::COBRA, 0)}}, {}, 1.6},
      {"all of them",
       {{8, 8, Blocker(BlockBlocker::COBRA, 0)}, {8, 6, Blocker(BlockBlocker::CHAMELEON, 0)},
        {8, 4, Blocker(BlockBlocker::MIRRORON, 0)}, {8, 2, Item(BlockItem::ROW)}},
       {{7, 8, LayerType::LOCK}, {7, 6, LayerType::DUSTMAN}},
       1.6},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    LevelPicture p = Pairs();
    p.blocks = c.blocks;
    p.layers = c.layers;
    Play(p);
    const int frames = TurnFrames(0, 0);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR((frames - base) * kFrame, c.extra, 2.5 * kFrame);
  }
}

TEST_F(ObstacleTurnTest, IceSpreadsOnlyAfterATurnThatBrokeNone) {
  struct Case {
    std::string name;
    std::vector<LevelPicture::CellBlock> ice;
    size_t iceAfter;
    int sounds;
  };
  // (2, 0) stands beside the pair that is tapped and breaks with it.
  const Case cases[] = {
      {"none broken", {{8, 8, Blocker(BlockBlocker::ICE, 0)}}, 2, 1},
      {"one broken", {{8, 8, Blocker(BlockBlocker::ICE, 0)}, {2, 0, Blocker(BlockBlocker::ICE, 0)}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    LevelPicture p = Pairs();
    p.blocks = c.ice;
    Play(p);
    ASSERT_GT(TurnFrames(0, 0), 0);
    const auto ice = Find([](const BlockHandler* b) { return IsBlocker(b, BlockBlocker::ICE); });
    EXPECT_EQ(ice.size(), c.iceAfter);
    EXPECT_EQ(Played("ice"), c.sounds);
    if (c.iceAfter == 2) {
      const bool besideTheOld = IsBlocker(At(7, 8), BlockBlocker::ICE) || IsBlocker(At(8, 7), BlockBlocker::ICE);
      EXPECT_TRUE(besideTheOld) << "the new ice touches the old";
    }
  }
}

TEST_F(ObstacleTurnTest, TwoTimeBombsAtOneBothGoOffAndAContinueGivesEachFiveMore) {
  LevelPicture p = Pairs();
  p.blocks = {{8, 8, Blocker(BlockBlocker::TIMEBOMB, 1)}, {8, 6, Blocker(BlockBlocker::TIMEBOMB, 1)}};
  Play(p);
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(app->RunUntil([this] { return Played("timebomb_ticking") > 0; }, 10));
  int endEffects = 0;
  app->app().world().ForEachComponent([&endEffects](engine::Component* c) {
    if (dynamic_cast<TimeBombOverHandler*>(c) && !c->gameObject()->isDestroying()) ++endEffects;
  });
  EXPECT_EQ(endEffects, 2) << "one end effect per bomb at zero";
  ASSERT_TRUE(app->RunUntil([this] { return !fails.empty(); }, 10));
  EXPECT_EQ(fails[0].gameOver, GameOver::TIMEBOMB);
  EXPECT_EQ(Played("timebomb_ticking"), 2);
  EXPECT_EQ(At(8, 8)->info.blockLife, 0);
  EXPECT_EQ(At(8, 6)->info.blockLife, 0);
  app->RunFor(1);
  EXPECT_TRUE(ctrl->touchBlocker) << "waits for the continue";

  ctrl->AddTimebomb();
  EXPECT_EQ(At(8, 8)->info.blockLife, 5);
  EXPECT_EQ(At(8, 6)->info.blockLife, 5);
  EXPECT_FALSE(ctrl->touchBlocker);
  ASSERT_GT(TurnFrames(0, 0), 0) << "play goes on";
  EXPECT_EQ(At(8, 8)->info.blockLife, 4);
  EXPECT_EQ(fails.size(), 1u);
}

TEST_F(ObstacleTurnTest, ACobraCountsTwoOneZeroAndBitesOnItsThirdTurn) {
  LevelPicture p = Pairs();
  p.blocks = {{8, 8, Blocker(BlockBlocker::COBRA, 2)}};
  Play(p);
  level->cobraType = static_cast<int32_t>(CobraType::EASY);
  const auto isBlocker = [](const BlockHandler* b) {
    return b->info.blockType == static_cast<int32_t>(BlockType::BLOCKER) && !IsBlocker(b, BlockBlocker::COBRA);
  };
  std::vector<int> frames;
  std::vector<int32_t> lives;
  for (int turn = 0; turn < 3; ++turn) {
    frames.push_back(TurnFrames(0, 0));
    ASSERT_GT(frames.back(), 0);
    lives.push_back(At(8, 8)->info.blockLife);
    if (turn < 2) {
      EXPECT_TRUE(Find(isBlocker).empty()) << "no bite on turn " << turn + 1;
    }
  }
  EXPECT_EQ(lives, std::vector<int32_t>({1, 0, 2}));
  EXPECT_NEAR(frames[1], frames[0], 1);
  EXPECT_NEAR((frames[2] - frames[0]) * kFrame, 1.6, 2.5 * kFrame);
  EXPECT_EQ(Played("cobra"), 1);
  EXPECT_EQ(Played("cobra_2"), 1);

  const auto bitten = Find(isBlocker);
  ASSERT_EQ(bitten.size(), 1u);
  const Data::BlockInfo& got = bitten[0]->info;
  const auto table = CobraLogic::Table(CobraType::EASY);
  EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const CobraRate& row) {
    return row.info.blockType == got.blockType && row.info.detailType == got.detailType &&
           row.info.blockLife == got.blockLife;
  })) << "a row of the cobra table";
  EXPECT_EQ(bitten[0]->action, BlockAction::ACTION) << "every block acts again once the turn is over";
}

TEST_F(ObstacleTurnTest, ACobraWithNoJewelToBiteOrNoTableStillStartsItsCountAgain) {
  struct Case {
    std::string name;
    int32_t cobraType;
    bool jewelsAct;
    bool logged;
  };
  const Case cases[] = {
      {"no acting jewel", static_cast<int32_t>(CobraType::EASY), false, false},
      {"unknown difficulty", 7, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    LevelPicture p = Pairs();
    p.blocks = {{8, 8, Blocker(BlockBlocker::COBRA, 0)}};
    Play(p);
    level->cobraType = c.cobraType;
    if (!c.jewelsAct) {
      for (BlockHandler* b : Find([](const BlockHandler* v) { return v->info.blockType == 1; }))
        b->action = BlockAction::NONACTION;
    }
    std::vector<float> reports;
    engine::StartRoutine(ctrl, ctrl->CoChangeCobra([&reports](float s) { reports.push_back(s); }));
    EXPECT_EQ(reports, std::vector<float>({0.0f}));
    EXPECT_EQ(At(8, 8)->info.blockLife, 2);
    app->RunFor(2);
    EXPECT_TRUE(Find([](const BlockHandler* b) { return b->info.blockType == 0; }).empty()) << "no block of no kind";
    EXPECT_EQ(Find([](const BlockHandler* b) { return b->info.blockType == 4; }).size(), 1u) << "nothing bitten";
    EXPECT_EQ(app->log().Contains("unknown cobra difficulty"), c.logged);
  }
}

TEST_F(ObstacleTurnTest, ARocketMadeThisTurnKeepsItsDirectionWhileAnOlderOneTurns) {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += (r == 0 && x < 5) ? 'R' : ((x + r) % 2 ? 'B' : 'Y');
    p.rows.push_back(row);
  }
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)};
  p.blocks = {{8, 8, Item(BlockItem::ROW)}};
  Play(p);
  ASSERT_TRUE(Tap(2, 0));
  std::optional<int32_t> made;
  for (int i = 0; i < 3000 && ctrl->touchBlocker; ++i) {
    if (!made && Is(At(2, 0), BlockType::ITEM, At(2, 0) ? At(2, 0)->info.detailType : -1))
      made = At(2, 0)->info.detailType;
    app->Step();
  }
  ASSERT_FALSE(ctrl->touchBlocker);
  ASSERT_TRUE(made.has_value()) << "the group of five made a rocket";
  EXPECT_TRUE(Is(At(2, 0), BlockType::ITEM, *made)) << "made this turn: not turned";
  EXPECT_TRUE(Is(At(8, 8), BlockType::ITEM, static_cast<int32_t>(BlockItem::COL))) << "older: turned";
}

TEST_F(ObstacleTurnTest, TrapsAlternateOnConsecutiveTurns) {
  LevelPicture p = Pairs();
  p.layers = {{8, 8, LayerType::LOCK}};
  Play(p);
  std::vector<LayerType> seen{LayerAt(8, 8)};
  for (int turn = 0; turn < 3; ++turn) {
    ASSERT_GT(TurnFrames(0, 0), 0);
    seen.push_back(LayerAt(8, 8));
  }
  EXPECT_EQ(seen, std::vector<LayerType>({LayerType::LOCK, LayerType::UNLOCK, LayerType::LOCK, LayerType::UNLOCK}));
  EXPECT_EQ(Played("trap"), 3);
}

TEST_F(ObstacleTurnTest, AMirrorSwitchesEveryTurnAndIsSeenAfterEachAsItFalls) {
  // The mirror stands on top of the tapped column, so every turn it switches and then falls.
  LevelPicture p = Pairs();
  p.blocks = {{0, 8, Blocker(BlockBlocker::MIRRORON, 0)}};
  Play(p);
  std::vector<bool> on;
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    ASSERT_GT(TurnFrames(0, 0), 0);
    const auto mirrors = Find([](const BlockHandler* b) {
      return IsBlocker(b, BlockBlocker::MIRRORON) || IsBlocker(b, BlockBlocker::MIRROROFF);
    });
    ASSERT_EQ(mirrors.size(), 1u);
    EXPECT_TRUE(mirrors[0]->gameObject()->activeInHierarchy()) << "the switch showed the mirror again";
    EXPECT_EQ(mirrors[0]->point, Point(0, 7 - turn)) << "and it fell with its column";
    on.push_back(IsBlocker(mirrors[0], BlockBlocker::MIRRORON));
  }
  EXPECT_EQ(on, std::vector<bool>({false, true, false}));
  EXPECT_FALSE(app->log().Contains("is inactive"));
}

TEST_F(ObstacleTurnTest, ADustmanTakesItsCellAtOnceSoTwoNeverShareOne) {
  // Five cells: two bubbles, one free cell and two dustmen. The first dustman can only go
  // to the free cell; the second then only to the cell the first has left.
  LevelPicture p;
  p.rows.assign(9, ".........");
  p.rows[8] = "RRBYP....";
  p.layers = {{0, 0, LayerType::BUBBLE}, {1, 0, LayerType::BUBBLE}, {3, 0, LayerType::DUSTMAN},
              {4, 0, LayerType::DUSTMAN}};
  Play(p);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    std::vector<float> reports;
    engine::StartRoutine(ctrl, ctrl->CoChangeDustLayer([&reports](float s) { reports.push_back(s); }));
    EXPECT_EQ(reports, std::vector<float>({0.84f}));
    const auto taken = DustCells();
    ASSERT_EQ(taken.size(), 2u) << "both targets are taken within the start call";
    app->RunFor(1);
    EXPECT_EQ(DustCells(), taken);
    for (const Point& c : taken) EXPECT_TRUE(ctrl->grid->layers[c]->upperSkeleton) << "drawn once arrived";
  }
}

TEST_F(ObstacleTurnTest, AMoveWithAnArmedItemGivesTheObstaclesNoTurn) {
  LevelPicture p = Pairs();
  p.blocks = {{8, 6, Blocker(BlockBlocker::TIMEBOMB, 5)}, {8, 4, Blocker(BlockBlocker::COBRA, 0)},
              {8, 2, Blocker(BlockBlocker::ICE, 0)}};
  p.layers = {{8, 8, LayerType::LOCK}};
  Play(p);
  ctrl->useItem = UseItem::DRILL;
  ASSERT_GT(TurnFrames(4, 4), 0);
  EXPECT_EQ(ctrl->useItem, UseItem::NONE) << "the drill was used";
  EXPECT_EQ(At(8, 6)->info.blockLife, 5);
  EXPECT_EQ(At(8, 4)->info.blockLife, 0);
  EXPECT_EQ(LayerAt(8, 8), LayerType::LOCK);
  EXPECT_EQ(Find([](const BlockHandler* b) { return IsBlocker(b, BlockBlocker::ICE); }).size(), 1u);
  EXPECT_EQ(Played("timebomb_ticking"), 0);
}

}  // namespace
}  // namespace board::test
