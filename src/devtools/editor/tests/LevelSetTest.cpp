// The shipped level set as a whole: every file decodes and passes the editor's check,
// every mission can be met by what the board holds and drops, and no kind of block or
// layer turns up on a board before the level whose tutorial step shows it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "src/devtools/editor/LevelCheck.h"
#include "src/devtools/editor/tests/EditorFixture.h"
#include "src/foundation/data/LevelPack.h"
#include "src/game/scenes/TutorialMaster.h"

namespace devtools::test {
namespace {

using board::BlockBlocker;
using board::BlockSinker;
using board::BlockType;
using board::LayerType;
using board::MissionType;

// Both the decoding test and the first-appearance test demand exactly this many files, so adding
// or removing a level means changing it here too.
constexpr int kShippedLevels = 701;

std::string ShippedFolder() { return std::string(NINEFOLD_ASSETS_DIR) + "/levels/MASTER"; }

// Reads files by index from 0 and stops at the first one missing, so a gap in the numbering hides
// every level behind it and shows up as a wrong count. A file that fails to decode still takes its
// slot, as null, which keeps position i equal to stage i.
std::vector<std::shared_ptr<Data::LevelData>> ShippedLevels(std::vector<std::string>& errors) {
  std::vector<std::shared_ptr<Data::LevelData>> out;
  for (int i = 0;; ++i) {
    const std::string file = ShippedFolder() + "/" + Data::LevelPack::LevelFileName(i);
    if (!std::filesystem::is_regular_file(file)) break;
    auto level = Data::LevelPack::ReadLevelFile(file, errors);
    if (level) level->stage = i;
    out.push_back(level);
  }
  return out;
}

bool IsBlock(const Data::BlockInfo& b, BlockType type) { return b.blockType == I(type); }
bool IsBlocker(const Data::BlockInfo& b, BlockBlocker kind) {
  return IsBlock(b, BlockType::BLOCKER) && b.detailType == I(kind);
}

// How many of a mission's kind the board can give. A kind some rule drops, and ice (which
// spreads) or a pouch (which counts on every hit and stays), give without end.
constexpr int kEndless = 1 << 20;

// Answers with a count, kEndless or 0. The order matters: layers are settled first, then drops,
// then jewel weights, and just what is left gets counted on the board. A mission that is neither
// LAYER nor BLOCK gives 0, so Unmet reports it.
int Supply(const Data::LevelData& level, const Data::MissionInfo& m) {
  const auto& blocks = *level.blockInfo;
  const auto& layers = *level.layerInfo;
  if (m.missionType == I(MissionType::LAYER)) {
    // Bubbles and cages are the layers a mission may ask for; a mission for another layer gets 0
    // even if the board is full of it.
    if (m.type != I(LayerType::BUBBLE) && m.type != I(LayerType::CAGE)) return 0;
    return static_cast<int>(std::count_if(layers.begin(), layers.end(),
                                          [&](const Data::LayerInfo& l) { return l.layerType == m.type; }));
  }
  if (m.missionType != I(MissionType::BLOCK)) return 0;
  const bool blocker = m.type == I(BlockType::BLOCKER);
  // Decides whether a block on the board or a dropped one counts towards this mission; both are
  // judged by the same rule.
  const auto same = [&](int32_t type, int32_t detail, int32_t colour) {
    if (type != m.type) return false;
    // Colour 0 on either side fits every colour: a mission for colour 3 takes a block of colour 3
    // or 0, but not one of colour 2. The detail is not looked at for these two types.
    if (m.type == I(BlockType::NORMAL) || m.type == I(BlockType::WATER))
      return m.blockColor == 0 || colour == 0 || colour == m.blockColor;
    // A mission for MIRROROFF takes both faces. One for MIRRORON does not come through here and
    // takes just its own detail.
    if (blocker && m.detailType == I(BlockBlocker::MIRROROFF))
      return detail == I(BlockBlocker::MIRROROFF) || detail == I(BlockBlocker::MIRRORON);
    // Chests match by type alone; the remaining kinds need the same detail as well.
    return m.type == I(BlockType::COMBINATION) || detail == m.detailType;
  };
  // One working drop of the right kind settles the mission, whatever the board holds. A drop whose
  // max or spawnCount is 0 never delivers, so it is passed over.
  if (level.spawnInfo)
    for (const auto& s : *level.spawnInfo)
      if (s.max > 0 && s.spawnCount > 0 && same(s.blockType, s.detailType, s.blockColor)) return kEndless;
  if (m.type == I(BlockType::NORMAL)) {
    // New jewels come in every colour that has a weight.
    if (m.blockColor == 0) return kEndless;
    // Colours count from 1 and weights from 0, so colour 6 reads rate[5]. A colour beyond the end
    // of the list gives 0, as one with weight 0 does.
    const size_t c = static_cast<size_t>(m.blockColor - 1);
    return c < level.rate->size() && (*level.rate)[c] > 0 ? kEndless : 0;
  }
  // Whole blocks are added up first and chests halved afterwards, rounding down: four chests give
  // 2, three give 1, and a single chest gives 0.
  int on = 0;
  for (const auto& b : blocks) {
    if (!same(b.blockType, b.detailType, b.blockColor)) continue;
    // Brooches of different lives are different goals: a brooch of life 1 adds nothing to a
    // mission for life 2.
    if (blocker && b.detailType == I(BlockBlocker::BROOCH) && b.blockLife != m.blockLife) continue;
    // Reached just when a matching block stands on the board, so a single ice or pouch is enough,
    // while a board with none falls through to 0.
    if (blocker && (m.detailType == I(BlockBlocker::ICE) || m.detailType == I(BlockBlocker::POUCH))) return kEndless;
    // A crystal counts once for each life and once more at the end, so life 2 adds 3. Other blocks
    // add 1 whatever their life.
    on += blocker && b.detailType == I(BlockBlocker::CRYSTAL) ? b.blockLife + 1 : 1;
  }
  // Two chests or more open together, and one of them is collected.
  if (m.type == I(BlockType::COMBINATION)) on /= 2;
  return on;
}

// One line per mission that cannot be met.
std::vector<std::string> Unmet(const Data::LevelData& level) {
  std::vector<std::string> out;
  // A missing, empty or overlong list gives one line and ends here, before the loop reads through
  // the pointer.
  if (!level.missionInfo || level.missionInfo->empty() || level.missionInfo->size() > 4) {
    out.push_back("1 to 4 missions");
    return out;
  }
  for (const auto& m : *level.missionInfo) {
    // Each mission is weighed against the whole board by itself; two missions for the same kind do
    // not share out the supply between them.
    const int have = Supply(level, m);
    // A count below 1 is reported even when the board has plenty, since such a mission asks for
    // nothing.
    if (m.missionCount < 1 || have < m.missionCount)
      out.push_back("mission " + std::to_string(m.missionType) + "/" + std::to_string(m.type) + "/" +
                    std::to_string(m.detailType) + " wants " + std::to_string(m.missionCount) + ", the board gives " +
                    std::to_string(have));
  }
  return out;
}

// Builds a mission for the table below. The defaults suit most cases: colour 0 takes every colour,
// and Supply compares the life for brooches alone.
Data::MissionInfo Goal(MissionType kind, int32_t type, int32_t detail, int32_t count, int32_t colour = 0,
                       int32_t life = 0) {
  Data::MissionInfo m;
  m.missionType = I(kind);
  m.type = type;
  m.detailType = detail;
  m.missionCount = count;
  m.blockColor = colour;
  m.blockLife = life;
  return m;
}

// max and spawnCount are both 1 because Supply passes over a drop that has either at 0. The
// interval plays no part in the supply.
Data::SpawnInfo Drop(BlockType type, int32_t detail) {
  Data::SpawnInfo s;
  s.blockType = I(type);
  s.detailType = detail;
  s.max = 1;
  s.spawnCount = 1;
  s.interval = 5;
  return s;
}

// Each case puts its blocks, layers and drops on a fresh valid level with one goal, then compares
// the verdict of Unmet with the expected one. The level from the fixture must not hold the tested
// kinds itself: a crown already on it would turn "one on the board" into two and break the first
// case.
TEST(LevelSetTest, AMissionIsMetOnlyByWhatTheBoardHoldsAndDrops) {
  const int crownUp = I(BlockSinker::CROWN_UP);
  const int sinker = I(BlockType::SINKER);
  const int blocker = I(BlockType::BLOCKER);
  struct Case {
    const char* name;
    // The first of each pair is the cell's index into blockInfo; the layers below use the same
    // index into layerInfo.
    std::vector<std::pair<size_t, Data::BlockInfo>> blocks;
    std::vector<std::pair<size_t, int32_t>> layers;
    std::vector<Data::SpawnInfo> drops;
    Data::MissionInfo goal;
    bool met;
  };
  const std::vector<Case> cases = {
      {"two crowns wanted, one on the board", {{Cell(4, 2), Sinker(BlockSinker::CROWN_UP)}}, {}, {},
       Goal(MissionType::BLOCK, sinker, crownUp, 2), false},
      {"two crowns wanted, one on the board and other treasures dropped",
       {{Cell(4, 2), Sinker(BlockSinker::CROWN_UP)}},
       {},
       {Drop(BlockType::SINKER, I(BlockSinker::PENDANT_UP)), Drop(BlockType::SINKER, I(BlockSinker::RING_UP))},
       Goal(MissionType::BLOCK, sinker, crownUp, 2),
       false},
      {"two crowns wanted, one on the board and crowns dropped", {{Cell(4, 2), Sinker(BlockSinker::CROWN_UP)}}, {},
       {Drop(BlockType::SINKER, crownUp)}, Goal(MissionType::BLOCK, sinker, crownUp, 2), true},
      {"three bubbles wanted, two on the board", {}, {{Cell(1, 1), I(LayerType::BUBBLE)}, {Cell(2, 1), I(LayerType::BUBBLE)}},
       {}, Goal(MissionType::LAYER, I(LayerType::BUBBLE), 0, 3), false},
      {"cages are not bubbles", {}, {{Cell(1, 1), I(LayerType::CAGE)}}, {},
       Goal(MissionType::LAYER, I(LayerType::BUBBLE), 0, 1), false},
      {"more ice wanted than the board holds: it spreads", {{Cell(3, 3), Blocker(BlockBlocker::ICE)}}, {}, {},
       Goal(MissionType::BLOCK, blocker, I(BlockBlocker::ICE), 6), true},
      {"orange jewels wanted, and orange has no weight", {}, {}, {}, Goal(MissionType::BLOCK, I(BlockType::NORMAL), 0, 10, 6),
       false},
      {"a crystal of life 2 counts three times", {{Cell(2, 2), Blocker(BlockBlocker::CRYSTAL, 2)}}, {}, {},
       Goal(MissionType::BLOCK, blocker, I(BlockBlocker::CRYSTAL), 3), true},
      {"but not four times", {{Cell(2, 2), Blocker(BlockBlocker::CRYSTAL, 2)}}, {}, {},
       Goal(MissionType::BLOCK, blocker, I(BlockBlocker::CRYSTAL), 4), false},
      {"a pouch counts on every hit", {{Cell(0, 0), Blocker(BlockBlocker::POUCH)}}, {}, {},
       Goal(MissionType::BLOCK, blocker, I(BlockBlocker::POUCH), 12), true},
      {"no pouch, no pouch hits", {}, {}, {}, Goal(MissionType::BLOCK, blocker, I(BlockBlocker::POUCH), 1), false},
      {"a brooch of another life", {{Cell(2, 4), Blocker(BlockBlocker::BROOCH, 1)}}, {}, {},
       Goal(MissionType::BLOCK, blocker, I(BlockBlocker::BROOCH), 1, 0, 2), false},
      {"four chests open two by two", {{Cell(1, 5), Block(BlockType::COMBINATION)}, {Cell(1, 6), Block(BlockType::COMBINATION)},
       {Cell(7, 5), Block(BlockType::COMBINATION)}, {Cell(7, 6), Block(BlockType::COMBINATION)}}, {}, {},
       Goal(MissionType::BLOCK, I(BlockType::COMBINATION), 0, 2), true},
      {"and give no third", {{Cell(1, 5), Block(BlockType::COMBINATION)}, {Cell(1, 6), Block(BlockType::COMBINATION)},
       {Cell(7, 5), Block(BlockType::COMBINATION)}, {Cell(7, 6), Block(BlockType::COMBINATION)}}, {}, {},
       Goal(MissionType::BLOCK, I(BlockType::COMBINATION), 0, 3), false},
      {"mirrors count whichever face is up", {{Cell(2, 2), Blocker(BlockBlocker::MIRRORON)}, {Cell(4, 2), Blocker(BlockBlocker::MIRROROFF)}},
       {}, {}, Goal(MissionType::BLOCK, blocker, I(BlockBlocker::MIRROROFF), 2), true},
  };
  for (const auto& c : cases) {
    Data::LevelData level = ValidLevel();
    for (const auto& [cell, b] : c.blocks) (*level.blockInfo)[cell] = b;
    for (const auto& [cell, l] : c.layers) (*level.layerInfo)[cell].layerType = l;
    // Replaces whatever drops the fixture level came with, so an empty list really means that
    // nothing is dropped.
    level.spawnInfo = c.drops;
    level.missionInfo = std::vector<Data::MissionInfo>{c.goal};
    EXPECT_EQ(Unmet(level).empty(), c.met) << c.name;
  }
}

// Every test gets its own app, made before its body runs and released with the fixture, so no log
// lines carry over from one test to the next.
class ShippedSetTest : public ::testing::Test {
 protected:
  void SetUp() override { app = std::make_unique<engine::test::TestApp>(); }
  std::unique_ptr<engine::test::TestApp> app;
};

TEST_F(ShippedSetTest, EveryLevelDecodesPassesTheEditorsCheckAndCanMeetItsMissions) {
  std::vector<std::string> errors;
  const auto levels = ShippedLevels(errors);
  ASSERT_EQ(static_cast<int>(levels.size()), kShippedLevels);
  for (const auto& e : errors) ADD_FAILURE() << e;
  for (const auto& level : levels) {
    // Ends the test at a file that did not decode; the reason has already been reported from the
    // error list above.
    ASSERT_NE(level, nullptr);
    const std::string name = "level " + std::to_string(level->stage + 1);
    std::vector<std::string> faults;
    Data::LevelPack::Validate(*level, name, faults);
    for (const auto& f : faults) ADD_FAILURE() << f;
    // This has to stop the test rather than just note a failure: Unmet goes on to read the blocks,
    // layers and weights through their pointers without checking them.
    ASSERT_TRUE(LevelCheck::MissingParts(*level).empty()) << name;
    // Emptied for each level, so that a failure below quotes what the check said about this level
    // and not about earlier ones.
    app->log().Clear();
    if (!LevelCheck::CheckVaild(*level, true)) {
      std::string said;
      for (const auto& line : app->log().lines()) said += " " + line.text;
      ADD_FAILURE() << name << " fails the editor's check:" << said;
    }
    for (const auto& f : Unmet(*level)) ADD_FAILURE() << name << ": " << f;
    EXPECT_GT(level->touchLimit, 0) << name;
    ASSERT_TRUE(level->starCondition && level->starCondition->size() == 3) << name;
    const auto& s = *level->starCondition;
    // Strictly rising from above 0: thresholds of 100, 200, 200 fail, because two and three stars
    // would then fall together.
    EXPECT_TRUE(0 < s[0] && s[0] < s[1] && s[1] < s[2]) << name << ": star thresholds rise";
  }
  // The packed bytes are not looked at; what counts is that the build of the same folder succeeds.
  std::string bytes;
  std::vector<std::string> buildErrors;
  EXPECT_TRUE(Data::LevelPack::Build(ShippedFolder(), bytes, buildErrors)) << "the data tool takes the set";
}

// The first level on which each kind stands on the board or is dropped: the level whose
// tutorial step presents it (the mirrors, which no step shows, come on their own level).
TEST_F(ShippedSetTest, NoKindComesBeforeTheLevelThatPresentsIt) {
  // A row with a block predicate is matched against blocks and drops. A row with nullptr there is
  // matched by its layer number instead, so the -1 in block rows is never compared.
  struct Kind {
    const char* name;
    std::function<bool(const Data::BlockInfo&)> block;
    int32_t layer;
    int first;
  };
  // minLife splits one kind into two rows: "lamp" takes lamps from life 0 up and is due on level
  // 91, while "stuck lamp" needs life 1 or more and is due on 221. The values are captured by copy
  // because the predicate outlives this call.
  const auto blocker = [](BlockBlocker k, int minLife = 0) {
    return [k, minLife](const Data::BlockInfo& b) { return IsBlocker(b, k) && b.blockLife >= minLife; };
  };
  const auto type = [](BlockType t) { return [t](const Data::BlockInfo& b) { return IsBlock(b, t); }; };
  const std::vector<Kind> kinds = {
      {"potion", type(BlockType::WATER), -1, 3},
      {"treasure", type(BlockType::SINKER), -1, 6},
      {"magic ball", blocker(BlockBlocker::MAGICBALL), -1, 9},
      {"bubble", nullptr, I(LayerType::BUBBLE), 16},
      {"stone slab", blocker(BlockBlocker::STONESLAB), -1, 23},
      {"cage", nullptr, I(LayerType::CAGE), 31},
      {"ice", blocker(BlockBlocker::ICE), -1, 46},
      {"coloured slab", blocker(BlockBlocker::COLORSTONESLAB), -1, 61},
      {"time bomb", blocker(BlockBlocker::TIMEBOMB), -1, 76},
      {"lamp", blocker(BlockBlocker::LAMP), -1, 91},
      {"brooch", blocker(BlockBlocker::BROOCH), -1, 106},
      {"magic pot", blocker(BlockBlocker::MAGICPOT), -1, 121},
      {"chameleon", blocker(BlockBlocker::CHAMELEON), -1, 136},
      {"shell", blocker(BlockBlocker::SHELL), -1, 151},
      {"silver cup", blocker(BlockBlocker::CRYSTAL), -1, 166},
      {"treasure chest", type(BlockType::COMBINATION), -1, 181},
      {"stuck lamp", blocker(BlockBlocker::LAMP, 1), -1, 221},
      {"pouch", blocker(BlockBlocker::POUCH), -1, 261},
      {"quartz", blocker(BlockBlocker::QUARTZ), -1, 301},
      {"mud", blocker(BlockBlocker::HARP, 1), -1, 341},
      {"harp", blocker(BlockBlocker::HARP), -1, 341},
      {"closed trap", nullptr, I(LayerType::LOCK), 381},
      {"open trap", nullptr, I(LayerType::UNLOCK), 381},
      {"snake", blocker(BlockBlocker::COBRA), -1, 421},
      {"amber", blocker(BlockBlocker::BUTTERFLY), -1, 461},
      {"empty potion", type(BlockType::EMPTYWATER), -1, 501},
      {"dustball", nullptr, I(LayerType::DUSTMAN), 601},
      {"mirror", blocker(BlockBlocker::MIRROROFF), -1, 651},
      {"turned mirror", blocker(BlockBlocker::MIRRORON), -1, 651},
  };
  std::vector<std::string> errors;
  const auto levels = ShippedLevels(errors);
  ASSERT_EQ(static_cast<int>(levels.size()), kShippedLevels);
  for (const auto& kind : kinds) {
    // Stays 0 if no level has the kind, which fails the comparison below, so a kind that vanishes
    // from the set is noticed too.
    int first = 0;
    for (const auto& level : levels) {
      bool here = false;
      if (kind.block) {
        for (const auto& b : *level->blockInfo) here |= kind.block(b);
        // A drop is turned into a block so that the same predicate can judge it, life included.
        // Unlike in Supply, a drop counts here even if its max is 0.
        if (level->spawnInfo)
          for (const auto& s : *level->spawnInfo)
            here |= kind.block(Data::BlockInfo(s.blockType, s.detailType, s.blockLife, s.blockColor));
      } else {
        for (const auto& l : *level->layerInfo) here |= l.layerType == kind.layer;
      }
      if (here) {
        first = level->stage + 1;
        break;
      }
    }
    // The levels must match exactly: a kind that arrives later than its row says fails just as one
    // that arrives early.
    EXPECT_EQ(first, kind.first) << kind.name;
  }
}

// One line of the pass-rate table (tools/levels/passrate.py).
struct Measured {
  int level = 0, plays = 0, wins = 0, moves = 0;
  std::vector<int> winScores;
};

// Reads the table by column and keys it by level number, a later line replacing an earlier one for
// the same level. A missing file gives an empty map, which the size check in the test turns into a
// failure.
std::map<int, Measured> PassRateTable() {
  std::map<int, Measured> out;
  std::ifstream in(ShippedFolder() + "/passrate.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    // The move limit sits in the tenth column, so a shorter row cannot be used.
    if (cells.size() < 10) continue;
    Measured m;
    m.level = std::stoi(cells[0]);
    m.plays = std::stoi(cells[1]);
    m.wins = std::stoi(cells[2]);
    m.moves = std::stoi(cells[9]);
    // The scores of the won plays may be missing: getline yields no cell for an empty last column,
    // so a row without wins can end at ten cells.
    std::stringstream scores(cells.size() > 10 ? cells[10] : "");
    for (std::string s; std::getline(scores, s, ',');)
      if (!s.empty()) m.winScores.push_back(std::stoi(s));
    out[m.level] = m;
  }
  return out;
}

// The table beside the levels was measured on them as they are (same move limits), and
// what it measured meets the set's difficulty: every level won at least twice in twenty,
// the runs of ten falling from at least 90% to between 30% and 60% without a rise of more
// than 15 points, a level after a tutorial step won at least half the time, one star for
// the median won play and three for at least a tenth of them.
TEST_F(ShippedSetTest, ThePassRateTableIsCurrentAndMeetsTheDifficultyCurve) {
  std::vector<std::string> errors;
  const auto levels = ShippedLevels(errors);
  const auto table = PassRateTable();
  // Equal sizes, together with the lookup of every level below, mean that the table has no lines
  // for levels that do not exist.
  ASSERT_EQ(table.size(), levels.size());
  std::set<int> tutorials;
  for (const auto& step : game::TutorialMaster::tutorials()) tutorials.insert(step.num);
  std::vector<double> runs;
  for (const auto& level : levels) {
    const int n = level->stage + 1;
    const auto it = table.find(n);
    ASSERT_NE(it, table.end()) << "level " << n << " has no line";
    const Measured& m = it->second;
    EXPECT_EQ(m.moves, level->touchLimit) << "level " << n << " changed since it was measured";
    EXPECT_EQ(m.plays, 20) << "level " << n;
    EXPECT_GE(m.wins, 2) << "level " << n;
    // With twenty plays this asks for ten wins instead of two. Levels 1 and 2 are left out of the
    // rule.
    if (n > 2 && tutorials.count(n - 1)) {
      EXPECT_GE(2 * m.wins, m.plays) << "level " << n << ", after a tutorial step";
    }
    ASSERT_EQ(static_cast<int>(m.winScores.size()), m.wins) << "level " << n;
    std::vector<int> scores = m.winScores;
    std::sort(scores.begin(), scores.end());
    const auto& stars = *level->starCondition;
    // The lower middle for an even number: of 20 sorted scores this takes index 9, the tenth, and
    // of 5 it takes index 2.
    const int median = scores[(scores.size() - 1) / 2];
    EXPECT_LE(stars[0], median) << "level " << n << ": the median won play earns a star";
    const auto three = std::count_if(scores.begin(), scores.end(), [&](int s) { return s >= stars[2]; });
    // Multiplied out to stay in whole numbers, which rounds the tenth up: 10 wins need one
    // three-star score, 11 need two.
    EXPECT_GE(10 * three, static_cast<long>(scores.size())) << "level " << n << ": a tenth earn three stars";
    // Levels 1 to 10 make run 0. The cap folds a short tail into the last full run: with 701
    // levels the highest run is 69, so level 701 joins 691 to 700 instead of standing as a run of
    // one.
    const size_t run = std::min<size_t>(static_cast<size_t>((n - 1) / 10), (levels.size() - 1) / 10 - 1);
    if (runs.size() <= run) runs.resize(run + 1, 0);
    runs[run] += 100.0 * m.wins / m.plays;
  }
  ASSERT_GE(runs.size(), 2u);
  // The sums become averages. Each run is divided by 10 except the last, which takes what remains:
  // 701 - 690 = 11 levels.
  for (size_t r = 0; r < runs.size(); ++r) runs[r] /= r + 1 == runs.size() ? levels.size() - 10 * r : 10;
  EXPECT_GE(runs.front(), 90);
  EXPECT_GE(runs.back(), 30);
  EXPECT_LE(runs.back(), 60);
  // Compares neighbouring runs alone: after a run at 60%, the next may reach 75% but not 76%.
  for (size_t r = 1; r < runs.size(); ++r) EXPECT_LE(runs[r], runs[r - 1] + 15) << "levels " << 10 * r + 1 << " on";
}

}  // namespace
}  // namespace devtools::test
