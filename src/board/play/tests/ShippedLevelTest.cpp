// The shipped levels played by taps, the way a player would: each is played to its end
// with every picture drawn and every mirror seen, and played on through continues to
// show that no column drains for good.
#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

// The level files of the shipped set in play order: "MASTER/0.txt", "MASTER/1.txt", ...
// All of the first 75 levels, then one in every 25 (which meets every kind of block on
// the way, and the last level), so that the test time does not grow with the set.
std::vector<std::string> ShippedLevels() {
  std::vector<std::string> files;
  const std::string folder = std::string(NINEFOLD_ASSETS_DIR) + "/levels/MASTER/";
  for (int i = 0; std::filesystem::is_regular_file(folder + std::to_string(i) + ".txt"); ++i)
    if (i < 75 || i % 25 == 0) files.push_back("MASTER/" + std::to_string(i) + ".txt");
  return files;
}

bool IsBlockerOf(const BlockHandler* b, std::initializer_list<BlockBlocker> kinds) {
  if (!BlockGrid::IsExtantBlock(b) || b->info.blockType != static_cast<int32_t>(BlockType::BLOCKER)) return false;
  return std::find(kinds.begin(), kinds.end(), static_cast<BlockBlocker>(b->info.detailType)) != kinds.end();
}

// One test per level, so that each stays short under the sanitizers and the set runs in
// parallel.
class ShippedLevelTest : public PuzzleFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  // How much a block matters to the missions still open.
  int Worth(const BlockHandler* b) const {
    int worth = 0;
    for (const auto& slot : ctrl->missions) {
      const PuzzleMission* m = slot.get();
      if (!m || !m->gameObject()->activeSelf() || m->IsSuccess()) continue;
      const Data::MissionInfo& goal = m->missionInfo;
      if (goal.missionType != static_cast<int32_t>(MissionType::BLOCK) || goal.type != b->info.blockType) continue;
      if (goal.blockColor != 0 && goal.blockColor != b->info.blockColor) continue;
      if (goal.type == static_cast<int32_t>(BlockType::BLOCKER) && goal.detailType != b->info.detailType) continue;
      worth += 10;
    }
    return worth;
  }

  // The group worth most to the missions, then the biggest; an item beats a small group.
  // With `spareMirrors` the player keeps clear of the mirrors, so that they stay to be
  // watched.
  BlockHandler* Choose(bool spareMirrors = false) const {
    BlockHandler* best = nullptr;
    int bestScore = std::numeric_limits<int>::min();
    for (const BlockList& group : ctrl->grid->GetHintLists()) {
      if (group.empty()) continue;
      int score = static_cast<int>(group.size());
      const bool item = group[0]->info.blockType == static_cast<int32_t>(BlockType::ITEM);
      if (item) score += spareMirrors ? -100 : 6;
      for (const BlockHandler* b : group) score += Worth(b);
      for (const BlockHandler* b : ctrl->grid->GetMatchSide(group)) {
        score += Worth(b);
        if (spareMirrors && IsBlockerOf(b, {BlockBlocker::MIRRORON, BlockBlocker::MIRROROFF})) score -= 100;
      }
      if (score > bestScore) {
        bestScore = score;
        best = group.front();
      }
    }
    return best;
  }

  bool Over() const { return !clears.empty() || !fails.empty(); }

  // One tap and the turn it starts, looking up the pictures every few frames.
  void Turn(BlockHandler* b) {
    ASSERT_TRUE(Tap(b->point.x, b->point.y));
    int frame = 0;
    const bool ended = app->RunUntil(
        [&] {
          if (++frame % 4 == 0) {
            const auto now = MissingPictures();
            missing.insert(now.begin(), now.end());
          }
          return !ctrl->touchBlocker || Over();
        },
        30 + 3.0 * std::max(0, ctrl->touchLimit));
    ASSERT_TRUE(ended) << "the turn ended";
    // A failure goes on with its closing step.
    app->RunFor(fails.empty() ? 0.5 : 3);
  }

  // Board cells that stay without a block: an open cell is refilled at the end of every
  // turn, unless a blocker that can still be cleared (or a cage) stands between it and
  // the side new blocks come from. A blocker that never leaves (a cobra, a pouch) above
  // a cell starves it for good.
  std::array<int, 9> DrainedCells() const {
    std::array<int, 9> drained{};
    const BlockGrid& g = *ctrl->grid;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        const LayerHandler* layer = g.layers(x, y).get();
        if (!layer || layer->info.layerType == static_cast<int32_t>(LayerType::EMPTY)) continue;
        if (BlockGrid::IsExtantBlock(g.blocks(x, y).get())) continue;
        const int step = g.directions(x, y) == DirectionType::DOWN ? 1 : -1;
        bool held = false;
        for (int r = y + step; r >= 0 && r < 9 && !held; r += step) {
          const LayerHandler* l = g.layers(x, r).get();
          held = (l && l->info.layerType == static_cast<int32_t>(LayerType::CAGE)) ||
                 IsBlockerOf(g.blocks(x, r).get(), {BlockBlocker::STONESLAB, BlockBlocker::ICE, BlockBlocker::BROOCH,
                                                    BlockBlocker::CRYSTAL, BlockBlocker::CRYSTALNEIGHBOR,
                                                    BlockBlocker::COLORSTONESLAB});
        }
        if (!held) ++drained[static_cast<size_t>(x)];
      }
    return drained;
  }

  std::vector<BlockHandler*> Mirrors() const {
    std::vector<BlockHandler*> out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (BlockHandler* b = At(x, y); IsBlockerOf(b, {BlockBlocker::MIRRORON, BlockBlocker::MIRROROFF}))
          out.push_back(b);
    return out;
  }

  std::set<std::string> missing;
};

TEST(ShippedLevelSetTest, TheSetIsNotEmpty) { EXPECT_FALSE(ShippedLevels().empty()); }

TEST_P(ShippedLevelTest, PlaysToItsEndWithEveryPictureDrawnAndEveryMirrorSeen) {
  PlayShipped(GetParam());
  const bool hasMirrors = !Mirrors().empty();
  int turnsWithMirrors = 0;
  int taps = 0;
  while (!Over() && taps < level->touchLimit + 5) {
    BlockHandler* b = Choose(taps < 10);
    ASSERT_NE(b, nullptr) << "something to tap at tap " << taps;
    Turn(b);
    ++taps;
    if (Over()) break;
    // Mirrors may be cleared; those still standing are seen.
    for (const BlockHandler* m : Mirrors())
      EXPECT_TRUE(m->gameObject()->activeInHierarchy()) << "mirror at " << m->point.ToString() << " after tap " << taps;
    turnsWithMirrors += !Mirrors().empty();
  }
  if (hasMirrors) {
    EXPECT_GE(turnsWithMirrors, 10) << "the mirrors were watched over ten turns";
  }
  EXPECT_TRUE(Over()) << "the level ended after " << taps << " taps";
  std::string names;
  for (const std::string& m : missing) names += " " + m;
  EXPECT_TRUE(missing.empty()) << "missing:" << names;
  EXPECT_FALSE(app->log().Contains("Sprite not found"));
  EXPECT_FALSE(app->log().Contains("is inactive"));
}

TEST_P(ShippedLevelTest, NoColumnStaysEmptyForMoreThanAFewTurns) {
  constexpr int kTaps = 30;
  constexpr int kTurnsEmpty = 3;
  PlayShipped(GetParam());
  std::array<int, 9> emptyFor{};
  for (int tap = 0; tap < kTaps; ++tap) {
    // The player continues a failed level as long as the test wants turns.
    if (!fails.empty()) {
      const GameOver how = fails.back().gameOver;
      if (how == GameOver::NOTOUCHBLOCK) break;
      fails.clear();
      if (how == GameOver::TOUCHLIMIT) ctrl->AddMove();
      else ctrl->AddTimebomb();
      ASSERT_TRUE(Settle(10));
      if (!fails.empty()) break;
    }
    if (!clears.empty()) break;
    BlockHandler* b = Choose();
    if (!b) break;
    Turn(b);
    const std::array<int, 9> drained = DrainedCells();
    for (size_t x = 0; x < 9; ++x) {
      emptyFor[x] = drained[x] > 0 ? emptyFor[x] + 1 : 0;
      EXPECT_LE(emptyFor[x], kTurnsEmpty) << "column " << x << " has " << drained[x] << " empty cells after tap "
                                          << tap + 1;
    }
  }
}

// "MASTER/12.txt" reads as "MASTER_12" in the test's name.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.rfind('.'));
                           std::replace(name.begin(), name.end(), '/', '_');
                           return name;
                         });

}  // namespace
}  // namespace board::test
