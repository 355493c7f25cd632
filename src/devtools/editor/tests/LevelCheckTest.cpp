// The validity check, the automatic missions and the mission feasibility check.
#include <functional>

#include "src/devtools/editor/LevelCheck.h"
#include "src/devtools/editor/tests/EditorFixture.h"

namespace devtools::test {
namespace {

using board::BlockBlocker;
using board::BlockSinker;
using board::BlockType;
using board::LayerType;
using Edit = std::function<void(Data::LevelData&)>;

class LevelCheckTest : public EditorTest {
 protected:
  // The console lines of one check.
  std::vector<std::string> Check(const Data::LevelData& level, bool isSaveCheck, bool* valid = nullptr) {
    app->log().Clear();
    const bool ok = LevelCheck::CheckVaild(level, isSaveCheck);
    if (valid) *valid = ok;
    std::vector<std::string> lines;
    for (const auto& l : app->log().lines()) lines.push_back(l.text);
    return lines;
  }
};

void Up(Data::LevelData& l, int32_t x, int32_t y) { (*l.directionInfo)[Cell(x, y)].directionType = 1; }

Data::SpawnInfo Spawn(BlockType type, int32_t detail = 0) {
  Data::SpawnInfo s;
  s.blockType = I(type);
  s.detailType = detail;
  s.max = 2;
  s.spawnCount = 1;
  return s;
}

TEST_F(LevelCheckTest, EveryRuleLogsEachFindingAndTheCheckNeverStopsEarly) {
  struct Case {
    const char* name;
    Edit edit;
    std::vector<std::string> lines;  // in save mode
  };
  const std::string dir = "Direction Not Vaild", sinker = "Sinker Not Vaild";
  // A sinker on a board that rises through a row of UP cells, or through a water spawn
  // rule, with or without an empty-water block.
  auto flow = [](bool upRow, bool emptyWater, bool waterSpawn, BlockSinker kind) -> Edit {
    return [=](Data::LevelData& l) {
      if (upRow)
        for (int32_t x = 0; x < 9; ++x) Up(l, x, 5);
      if (emptyWater) (*l.blockInfo)[Cell(7, 7)] = Block(BlockType::EMPTYWATER);
      if (waterSpawn) l.spawnInfo = std::vector<Data::SpawnInfo>{Spawn(BlockType::WATER)};
      (*l.blockInfo)[Cell(1, 1)] = Sinker(kind);
    };
  };
  const std::vector<Case> cases = {
      {"a valid level", [](Data::LevelData&) {}, {}},
      {"one cell of row 0 rising at its end",
       [](Data::LevelData& l) { Up(l, 8, 0); }, {dir}},
      {"the first cell of row 0 rising: every other cell differs",
       [](Data::LevelData& l) { Up(l, 0, 0); }, std::vector<std::string>(8, dir)},
      {"a pink block with pink unweighted",
       [](Data::LevelData& l) { (*l.blockInfo)[Cell(4, 4)].blockColor = I(board::BlockColor::PINK); },
       {"Color Not Vaild"}},
      {"a colour weighted in one table only",
       [](Data::LevelData& l) {
         (*l.blockInfo)[Cell(4, 4)].blockColor = I(board::BlockColor::ORANGE);
         (*l.rate)[5] = 10;
       },
       {"Color Not Vaild"}},
      {"two random jewels leave no room for the boosters",
       [](Data::LevelData& l) {
         for (size_t i = 2; i < 81; ++i) l.blockInfo->at(i) = Blocker(BlockBlocker::ICE);
       },
       {"Booster Not Vaild"}},
      {"three random jewels are room enough",
       [](Data::LevelData& l) {
         for (size_t i = 3; i < 81; ++i) l.blockInfo->at(i) = Blocker(BlockBlocker::ICE);
       },
       {}},
      {"rising rows: a falling key fails", flow(true, false, false, BlockSinker::KEY_DOWN), {sinker}},
      {"rising rows: a rising key passes", flow(true, false, false, BlockSinker::KEY_UP), {}},
      {"empty water turns rising rows back: a rising key fails", flow(true, true, false, BlockSinker::KEY_UP),
       {sinker}},
      {"empty water turns rising rows back: a falling key passes", flow(true, true, false, BlockSinker::KEY_DOWN),
       {}},
      {"a water spawn rule makes the board rise without rising rows",
       flow(false, false, true, BlockSinker::KEY_DOWN), {sinker}},
      {"falling rows: a rising ring fails", flow(false, false, false, BlockSinker::RING_UP), {sinker}},
      {"a sinker mission against the flow",
       [](Data::LevelData& l) {
         Data::MissionInfo m;
         m.missionType = I(board::MissionType::BLOCK);
         m.type = I(BlockType::SINKER);
         m.detailType = I(BlockSinker::RING_UP);
         m.missionCount = 2;
         l.missionInfo->push_back(m);
       },
       {sinker}},
      {"spawn rules of no kind and of a sinker against the flow",
       [](Data::LevelData& l) {
         l.spawnInfo = std::vector<Data::SpawnInfo>{Spawn(BlockType::NONE),
                                                    Spawn(BlockType::SINKER, I(BlockSinker::CROWN_UP))};
       },
       {"Spawn Not Vaild (EX: NONE)", sinker}},
      {"several faults, in the order of the rules",
       [](Data::LevelData& l) {
         Up(l, 8, 3);
         (*l.blockInfo)[Cell(0, 0)].blockColor = I(board::BlockColor::PINK);
         (*l.blockInfo)[Cell(8, 8)] = Sinker(BlockSinker::PENDANT_DOWN);
         l.spawnInfo = std::vector<Data::SpawnInfo>{Spawn(BlockType::NONE)};
       },
       {dir, "Color Not Vaild", sinker, "Spawn Not Vaild (EX: NONE)"}},
      {"a record without its weights",
       [](Data::LevelData& l) {
         l.rate.reset();
         l.easyRate->pop_back();
       },
       {"Level Not Vaild (rate is missing)", "Level Not Vaild (easyRate has 5 entries, expected 6)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data::LevelData level = ValidLevel();
    c.edit(level);
    bool valid = false;
    EXPECT_EQ(Check(level, true, &valid), c.lines);
    EXPECT_EQ(valid, c.lines.empty());
  }
}

// Checking all files names each level by its stored stage + 1.
TEST_F(LevelCheckTest, CheckingAllFilesNamesTheLevels) {
  for (int32_t i = 0; i < 5; ++i) WriteLevel(i, 10 + i);
  Data::LevelData crowded = ValidLevel();
  for (auto& b : *crowded.blockInfo) b = Blocker(BlockBlocker::STONESLAB);
  crowded.stage = 4;
  WriteFile(4, LevelFolder::LevelText(crowded));
  Reenter();
  app->log().Clear();
  EXPECT_FALSE(h->OnClickCheckVaild());
  std::vector<std::string> lines;
  for (const auto& l : app->log().lines()) lines.push_back(l.text);
  EXPECT_EQ(lines, std::vector<std::string>({"Booster Not Vaild : 5"}));
}

TEST_F(LevelCheckTest, AutomaticMissionsFillTheSlotsInTheOrderOfEachKindsFirstCell) {
  struct Case {
    const char* name;
    std::function<void()> paint;
    std::array<MissionConditions, 4> slots;
  };
  using P = PaletteOp;
  const int32_t layer = I(board::MissionType::LAYER), block = I(board::MissionType::BLOCK),
                blocker = I(BlockType::BLOCKER);
  auto paint = [this](PaletteOp op, std::vector<Point> cells) {
    h->palette.Apply(op);
    for (Point p : cells) h->editCtrl->PaintCell(p);
  };
  const std::vector<Case> cases = {
      {"bubbles, two crystals and mirrors",
       [&] {
         paint(P::OnClickLayerBUBBLE, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
         h->InitFull();
         paint(P::OnClickCrystal, {{2, 0}, {4, 6}});
         paint(P::OnClickBlockerMirrorOn, {{6, 0}, {7, 0}, {8, 8}});
       },
       {MissionConditions{layer, I(LayerType::BUBBLE), 0, 0, 5, 0},
        {block, blocker, 0, I(BlockBlocker::CRYSTAL), 20, 9},
        {block, blocker, 0, I(BlockBlocker::MIRROROFF), 3, 0},
        {}}},
      {"brooches of two lives are two kinds",
       [&] {
         h->InitFull();
         paint(P::OnClickBlockerBrooch, {{1, 1}, {2, 2}});
         paint(P::OnClickBlockerBroochPlus, {{3, 3}});
       },
       {MissionConditions{block, blocker, 0, I(BlockBlocker::BROOCH), 2, 3},
        {block, blocker, 0, I(BlockBlocker::BROOCH), 1, 4},
        {},
        {}}},
      {"ice, time bombs, chameleons, cobras and jewels are never missions",
       [&] {
         h->InitFull();
         paint(P::OnClickIce, {{1, 1}});
         paint(P::OnClickBlockerTimebomb, {{2, 1}});
         paint(P::OnClickBlockerChameleon, {{3, 1}});
         paint(P::OnClickBlockerCobra, {{4, 1}});
         paint(P::OnClickItemBomb, {{5, 1}});
         paint(P::OnClickWater, {{6, 1}});
       },
       {}},
      {"the colour plays no part",
       [&] {
         h->InitFull();
         paint(P::OnClickBlockBlue, {});
         paint(P::OnClickBlockerBrooch, {{1, 1}});
         paint(P::OnClickBlockRandom, {});
         paint(P::OnClickBlockerBrooch, {{2, 2}});
       },
       {MissionConditions{block, blocker, 0, I(BlockBlocker::BROOCH), 2, 3}, {}, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    h->conditions.mission[3] = {block, blocker, 0, I(BlockBlocker::LAMP), 9, 0};  // replaced
    c.paint();
    h->conditions.AutoMission();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(h->conditions.mission[i], c.slots[i]) << "slot " << i;
  }
}

TEST_F(LevelCheckTest, MoreKindsThanSlotsKeepTheFirstFour) {
  h->InitFull();
  const std::vector<PaletteOp> kinds = {PaletteOp::OnClickBlockerMagicBall, PaletteOp::OnClickLamp,
                                        PaletteOp::OnClickBlockerShell, PaletteOp::OnClickHarp,
                                        PaletteOp::OnClickPouch};
  for (size_t i = 0; i < kinds.size(); ++i) {
    h->palette.Apply(kinds[i]);
    h->editCtrl->PaintCell({static_cast<int32_t>(i), 0});
  }
  h->conditions.AutoMission();
  EXPECT_EQ(h->conditions.mission[3].detailType, I(BlockBlocker::HARP));
  EXPECT_TRUE(app->log().Contains("5 kinds of target"));
}

TEST_F(LevelCheckTest, MissionsAreFeasibleWhenTheBoardHoldsEnoughOfEachTarget) {
  Data::LevelData level = ValidLevel();
  (*level.layerInfo)[Cell(0, 0)].layerType = I(LayerType::BUBBLE);
  (*level.layerInfo)[Cell(0, 1)].layerType = I(LayerType::BUBBLE);
  (*level.blockInfo)[Cell(1, 1)] = Blocker(BlockBlocker::BROOCH, 3);
  (*level.blockInfo)[Cell(2, 1)] = Blocker(BlockBlocker::BROOCH, 4);
  (*level.blockInfo)[Cell(3, 1)] = Blocker(BlockBlocker::CRYSTAL, 2);
  const int32_t layer = I(board::MissionType::LAYER), block = I(board::MissionType::BLOCK),
                blocker = I(BlockType::BLOCKER);
  struct Case {
    const char* name;
    MissionConditions mission;
    bool feasible;
  };
  const std::vector<Case> cases = {
      {"no mission", {}, true},
      {"two bubbles of two", {layer, I(LayerType::BUBBLE), 0, 0, 2, 0}, true},
      {"three bubbles of two", {layer, I(LayerType::BUBBLE), 0, 0, 3, 0}, false},
      {"cages that are not there", {layer, I(LayerType::CAGE), 0, 0, 1, 0}, false},
      {"a crystal counts its hits", {block, blocker, 0, I(BlockBlocker::CRYSTAL), 3, 2}, true},
      {"a brooch of the life placed", {block, blocker, 0, I(BlockBlocker::BROOCH), 1, 4}, true},
      {"a brooch of a life not placed", {block, blocker, 0, I(BlockBlocker::BROOCH), 1, 5}, false},
      {"a lamp that is not there", {block, blocker, 0, I(BlockBlocker::LAMP), 1, 0}, false},
      {"pouches are never checked", {block, blocker, 0, I(BlockBlocker::POUCH), 9, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h->conditions.mission = {};
    h->conditions.mission[1] = c.mission;
    EXPECT_EQ(h->LevelCheckMission(level), c.feasible);
  }
  h->conditions.mission = {};
  h->conditions.mission[0] = {block, blocker, 0, I(BlockBlocker::CRYSTAL), 1, 0};
  EXPECT_FALSE(h->LevelCheckMission(ValidLevel())) << "no block targets at all";
}

}  // namespace
}  // namespace devtools::test
