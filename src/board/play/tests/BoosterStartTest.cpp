// The items placed before the first move: which jewels may turn, the crown reward, the
// chosen boosters, and the boosters handed back when no jewel is left for them.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Time.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/play/tests/PuzzleFixture.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board::test {
namespace {

// Loads small levels through the controller and checks which jewels may become items, then closes
// the ready ribbon and counts the items that appear. The order is fixed: Load records the colours,
// Start lets the items be placed, and Items compares each one with its recorded colour. Boosters
// handed back arrive through a subscription made in SetUp. Each case of a table begins with
// Restart, so no board, list or sound count carries over from the case before.
constexpr double kFrame = 1.0 / 60.0;

Data::BlockInfo RandomJewel() {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::NORMAL), 0, 0, static_cast<int32_t>(BlockColor::RANDOM));
}

// Blue and yellow alternate, fixed by the level, with one red pair at the bottom left so
// the board has a move; `randomCells` are jewels whose colour the level leaves open.
LevelPicture Board(const std::vector<Point>& randomCells) {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    // Neighbours along a row or column differ in the parity of x + r, so no two touching cells
    // share a colour apart from the red pair. Row 0 reads R R Y B Y B Y B Y.
    for (int x = 0; x < 9; ++x) row += (r == 0 && x < 2) ? 'R' : ((x + r) % 2 ? 'B' : 'Y');
    p.rows.push_back(row);
  }
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)};
  p.rate = {1, 1, 1, 1, 1, 0};
  for (const Point& c : randomCells) p.blocks.push_back({c.x, c.y, RandomJewel()});
  return p;
}

// Takes the first n of ten cells, so n must be 0 to 10. No two of the cells share a side and none
// covers the red pair, so opening them leaves the board's one sure move alone.
std::vector<Point> FirstCells(int n) {
  const std::vector<Point> spread = {{3, 3}, {5, 6}, {7, 2}, {2, 7}, {6, 4}, {4, 8}, {8, 5}, {3, 1}, {5, 2}, {7, 7}};
  return {spread.begin(), spread.begin() + n};
}

class BoosterStartTest : public PuzzleFixture {
 protected:
  void SetUp() override {
    // The sound helper is reset before the fixture comes up and again after it is gone, so its
    // state does not pass from one run to the next.
    SvcModule::TLSound::TLSoundHelper::ResetForTesting();
    PuzzleFixture::SetUp();
    EffectTemplates::Register();
    // A silent clip is enough, because the tests only ask how often it was played. It is
    // registered under the same name that Played looks up.
    auto c = std::make_shared<engine::AudioClip>();
    c->name = "specialshow";
    c->samples.assign(441, 0);
    app->app().Service<engine::AudioService>().AddClip("specialshow", c);
    // Subscribed after the base SetUp because it needs the controller. Each event appends one
    // list, so the outer size of notPlaced counts the events.
    ctrl->onBoostersNotPlaced.Subscribe([this](const std::vector<UseItem>& items) { notPlaced.push_back(items); });
  }
  void TearDown() override {
    PuzzleFixture::TearDown();
    SvcModule::TLSound::TLSoundHelper::ResetForTesting();
  }
  // The test framework runs SetUp and TearDown once per test, so a loop over cases has to do it by
  // hand. notPlaced belongs to the test object, which outlives the scene, and is therefore cleared
  // here.
  void Restart() {
    TearDown();
    notPlaced.clear();
    SetUp();
  }

  // Loads the level and records the colour of every jewel before any item is placed.
  void Load(const LevelPicture& picture, int32_t stage, int32_t crown, std::array<bool, 3> boosters) {
    level = MakeLevel(picture);
    level->stage = stage;
    ctrl->LoadLevel(level, crown, boosters);
    colours.clear();
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (const BlockHandler* b = At(x, y)) colours[{x, y}] = b->info.blockColor;
  }
  // Closes the ready ribbon; the seconds until the board takes taps.
  double Start() {
    const double begin = engine::Time::time();
    ctrl->SetCloseReadyRibbon();
    // The wait is bounded at 10 s of engine time. As an EXPECT it lets the function go on and
    // return the time that passed.
    EXPECT_TRUE(app->RunUntil([this] { return !ctrl->touchBlocker; }, 10)) << "the level never became playable";
    return engine::Time::time() - begin;
  }

  // Items on the board by kind; each must have kept the colour of the jewel it replaced.
  std::map<BlockItem, int> Items() {
    std::map<BlockItem, int> out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        const BlockHandler* b = At(x, y);
        if (!b || b->info.blockType != static_cast<int32_t>(BlockType::ITEM)) continue;
        ++out[static_cast<BlockItem>(b->info.detailType)];
        EXPECT_EQ(b->info.blockColor, colours[std::make_pair(x, y)]) << "the item at " << x << "," << y << " keeps its colour";
      }
    return out;
  }
  // Adds both directions, so a test need not know which one a rocket got. The map is not const
  // because operator[] inserts a zero for a kind that is absent.
  static int Rockets(std::map<BlockItem, int>& items) { return items[BlockItem::COL] + items[BlockItem::ROW]; }
  int Played(const std::string& clip) { return app->app().Service<engine::AudioService>().PlayCount(clip); }

  std::map<std::pair<int, int>, int32_t> colours;
  std::vector<std::vector<UseItem>> notPlaced;
};

// Cage and stone slab rule a cell out, while lock, dustman and bubble do not. The caged jewel at
// 7,7 has a fixed colour, so it is the cage alone that keeps it out from stage 50 on.
TEST_F(BoosterStartTest, OnlyJewelsTheLevelLeavesOpenAndUncagedMayTurn) {
  LevelPicture p = Board({{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
  p.layers = {{3, 3, LayerType::CAGE}, {4, 4, LayerType::LOCK}, {5, 5, LayerType::DUSTMAN}, {6, 6, LayerType::BUBBLE},
              {7, 7, LayerType::CAGE}};
  p.blocks.push_back({8, 8, Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER),
                                            static_cast<int32_t>(BlockBlocker::STONESLAB), 0, 0)});
  struct Case {
    int32_t stage;
    std::vector<Point> expected;  // in column order
  };
  std::vector<Point> late;  // from stage 50 on a fixed colour no longer matters
  // 81 cells less the two caged ones and the slab leave 78. The loops go column by column because
  // the lists are compared in order.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (!(x == 3 && y == 3) && !(x == 7 && y == 7) && !(x == 8 && y == 8)) late.emplace_back(x, y);
  const Case cases[] = {
      {0, {{2, 2}, {4, 4}, {5, 5}, {6, 6}}},
      {49, {{2, 2}, {4, 4}, {5, 5}, {6, 6}}},
      {50, late},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Restart();
    Load(p, c.stage, 0, {false, false, false});
    std::vector<Point> got;
    for (const BlockHandler* b : ctrl->GetVaildChangeBlock()) got.push_back(b->point);
    EXPECT_EQ(got, c.expected);
  }
}

// Jewels are handed out in the order rocket, bomb, colour item: with two jewels for three boosters
// the colour item is left over. Whatever is left comes back in one event, so no jewel at all gives
// a single list of three.
TEST_F(BoosterStartTest, EachChosenBoosterTurnsOneJewelAndTheRestAreHandedBack) {
  struct Case {
    std::string name;
    int openJewels;
    std::array<bool, 3> chosen;
    int rockets, bombs, pops;
    std::vector<std::vector<UseItem>> handedBack;
  };
  using U = UseItem;
  const Case cases[] = {
      {"none chosen", 5, {false, false, false}, 0, 0, 0, {}},
      {"all three placed", 5, {true, true, true}, 1, 1, 1, {}},
      {"two jewels for three", 2, {true, true, true}, 1, 1, 0, {{U::BOOSTER_POP}}},
      {"one jewel, bomb and colour", 1, {false, true, true}, 0, 1, 0, {{U::BOOSTER_POP}}},
      {"no jewel at all", 0, {true, true, true}, 0, 0, 0, {{U::BOOSTER_COLROW, U::BOOSTER_BOMB, U::BOOSTER_POP}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Stage 10 lies below the limit of 50, so only the cells opened here count as free jewels.
    Load(Board(FirstCells(c.openJewels)), 10, 0, c.chosen);
    Start();
    auto items = Items();
    EXPECT_EQ(Rockets(items), c.rockets);
    EXPECT_EQ(items[BlockItem::BOMB], c.bombs);
    EXPECT_EQ(items[BlockItem::POP], c.pops);
    EXPECT_EQ(Played("specialshow"), c.rockets + c.bombs + c.pops);
    EXPECT_EQ(notPlaced, c.handedBack);
    EXPECT_EQ(app->log().Contains("they are handed back"), !c.handedBack.empty());
  }
}

// Rockets and bombs take turns: crown 6 asks for twelve items, and the ten jewels end as five of
// each rather than six and four.
TEST_F(BoosterStartTest, TheCrownGivesARocketAndABombPerLevelOnlyAfterTheLastLevelPlayed) {
  struct Case {
    int32_t crown;
    bool lastLevelPlay;
    int rockets, bombs;
  };
  const Case cases[] = {
      {0, true, 0, 0},
      {1, true, 1, 1},
      {2, true, 2, 2},
      {2, false, 0, 0},
      {6, true, 5, 5},  // ten open jewels: the last two items find none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.crown) + (c.lastLevelPlay ? " after the last level" : ""));
    Restart();
    GameRecord().isLastLevelPlay = c.lastLevelPlay;
    Load(Board(FirstCells(10)), 10, c.crown, {false, false, false});
    const double took = Start();
    auto items = Items();
    EXPECT_EQ(Rockets(items), c.rockets);
    EXPECT_EQ(items[BlockItem::BOMB], c.bombs);
    EXPECT_TRUE(notPlaced.empty()) << "the crown is a reward, nothing was paid";
    const int placed = c.rockets + c.bombs;
    // With crown 2 four items are placed, which takes 0.2 + 4 * 0.3 = 1.4 s. The tolerance of four
    // frames, about 0.07 s, is well below the 0.3 s of one item, so a missing or extra wait shows.
    if (placed > 0) {
      EXPECT_NEAR(took, 0.2 + 0.3 * placed, 4 * kFrame) << "0.2 s, then 0.3 s per item";
    }
  }
}

}  // namespace
}  // namespace board::test
