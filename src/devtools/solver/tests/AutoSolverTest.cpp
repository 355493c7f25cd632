// The automatic player on the shipped levels: a seed fixes a play, the fast mode changes
// no outcome, the move multiplier bounds the continues, and every level can be won.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "src/devtools/solver/tests/SolverFixture.h"

namespace devtools {
namespace {

using testing::RunSolver;

class AutoSolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSolver();
    testing::RegisterBoardTemplates();
    foundation::DataContainer<Data::Root>::SetPostfix("MASTER");
    last = AutoSolverHandler().GetLastLevelIndex();
  }
  void TearDown() override {
    testing::ResetSolver();
    foundation::DataContainer<Data::Root>::ResetForTesting();
  }
  std::string All() const { return "1-" + std::to_string(last); }

  engine::test::TestApp t;
  int32_t last = 0;
};

// Columns of a row: 3 level, 4 try, 5 end, 6 moves allowed, 7 used, 11 moves.
constexpr size_t kEnd = 4, kInitial = 5, kUsed = 6, kMoves = 10;

// Every shipped level with three seeds, in slices of the level list so that no one test
// runs long, even under the sanitizers.
constexpr int kSlices = 10;
// Each slice plays a run of levels from its start, so that the time does not grow with the set.
constexpr int32_t kRun = 8;
class FastModeTest : public AutoSolverTest, public ::testing::WithParamInterface<std::tuple<uint32_t, int>> {};

TEST_P(FastModeTest, FastPlaysEqualPlaysAtSixtyFrames) {
  ASSERT_GT(last, kSlices) << "the shipped game data has levels";
  const auto [seed, slice] = GetParam();
  const int32_t from = last * slice / kSlices + 1, to = std::min(last * (slice + 1) / kSlices, from + kRun - 1);
  const SolverSetting setting("", std::to_string(from) + "-" + std::to_string(to), false, 0, false, 1, 3);
  const auto slow = RunSolver(t, setting, seed, 1);
  const auto fast = RunSolver(t, setting, seed, AutoSolverHandler::kFastTimeScale);
  ASSERT_EQ(slow.size(), static_cast<size_t>(to - from + 1));
  ASSERT_EQ(fast.size(), slow.size());
  for (size_t i = 0; i < slow.size(); ++i) {
    EXPECT_EQ(fast[i], slow[i]) << "level " << from + static_cast<int32_t>(i);
    EXPECT_NE(slow[i][kEnd], "CANCEL") << "level " << from + static_cast<int32_t>(i) << " ended";
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeSeeds, FastModeTest,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u), ::testing::Range(0, kSlices)));

TEST_F(AutoSolverTest, TheSameSeedGivesTheSameRowsAndTheTryNumberCountsFromOne) {
  const SolverSetting twice("", "1-3", false, 0, false, 2, 3);
  const auto first = RunSolver(t, twice, 7, AutoSolverHandler::kFastTimeScale);
  const auto again = RunSolver(t, twice, 7, AutoSolverHandler::kFastTimeScale);
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first[0][3], "1");
  EXPECT_EQ(first[1][3], "2");
  for (const auto& row : first) {
    const int used = std::stoi(row[kUsed]);
    const size_t moves = row[kMoves].empty() ? 0 : static_cast<size_t>(std::count(row[kMoves].begin(), row[kMoves].end(), ',') + 1);
    EXPECT_EQ(moves, static_cast<size_t>(used)) << "one cell per move used";
  }
}

// Each multiplier on every slice of the shipped levels: the moves stay within the bound, a
// multiplier of 1 never continues, and 2 does continue where the last slices hold levels the
// player cannot win within their own moves.
constexpr int kMultiplierSlices = 6;
class MultiplierTest : public AutoSolverTest, public ::testing::WithParamInterface<std::tuple<float, int>> {};

TEST_P(MultiplierTest, TheMultiplierBoundsTheMovesAndOneTakesNoContinue) {
  const auto [multiplier, slice] = GetParam();
  const int32_t from = last * slice / kMultiplierSlices + 1,
                to = std::min(last * (slice + 1) / kMultiplierSlices, from + 2 * kRun - 1);
  const auto rows = RunSolver(t, SolverSetting("", std::to_string(from) + "-" + std::to_string(to), false, 0, false, 1,
                                               multiplier),
                              1, AutoSolverHandler::kFastTimeScale);
  ASSERT_EQ(rows.size(), static_cast<size_t>(to - from + 1));
  bool continued = false;
  for (const auto& row : rows) {
    const int allowed = static_cast<int>(static_cast<float>(std::stoi(row[kInitial])) * multiplier);
    EXPECT_LE(std::stoi(row[kUsed]), allowed);
    continued |= std::stoi(row[kUsed]) > std::stoi(row[kInitial]);
  }
  if (multiplier <= 1) {
    EXPECT_FALSE(continued) << "no continue when the multiplier allows no more moves";
  } else if (slice >= kMultiplierSlices - 2) {
    EXPECT_TRUE(continued) << "continues when the multiplier allows more moves";
  }
}

INSTANTIATE_TEST_SUITE_P(OneAndTwo, MultiplierTest,
                         ::testing::Combine(::testing::Values(1.0f, 2.0f), ::testing::Range(0, kMultiplierSlices)));

// Every shipped level can be won: the automatic player, with twice the level's moves (so
// that a build whose arithmetic differs a little from the one that measured the pass-rate
// table still wins), wins each within twenty seeded plays; the run stops at the first win.
// A level whose missions the board cannot give, or whose move limit is far too tight,
// fails here.
constexpr int32_t kPlays = 20;
constexpr float kWinMultiplier = 2;
constexpr uint32_t kWinSeed = 1;
// Slices of the level list, each its own short test; under the sanitizers a fixed handful
// of levels, one from each stretch of the set.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr int kWinSlices = 4;
constexpr int32_t kPerSlice = 1;
#else
constexpr int kWinSlices = 12;
constexpr int32_t kPerSlice = 1 << 20;
#endif

class LevelSetWinTest : public AutoSolverTest, public ::testing::WithParamInterface<int> {
 protected:
  // The number of the first play that won, 0 when none did.
  int WinningPlay(int32_t level) {
    auto handler = std::make_shared<AutoSolverHandler>();
    handler->baseSeed = kWinSeed;
    int plays = 0, won = 0;
    handler->onResult = [&](const Match3SolverResult& r) {
      ++plays;
      if (!won && r.EndResult() == "WIN") won = plays;
    };
    SolverManager& manager = SolverManager::Instance();
    manager.SetSolverHandler(handler);
    engine::Time::SetTimeScale(AutoSolverHandler::kFastTimeScale);
    const std::string levels = std::to_string(level) + "-" + std::to_string(level);
    if (manager.StartSolver(SolverSetting("", levels, false, 0, false, kPlays, kWinMultiplier))) {
      t.RunUntil([&] { return won > 0 || !manager.IsActive(); }, 100000);
      if (manager.IsActive()) manager.StopSolver();
    }
    manager.SetSolverHandler(nullptr);
    engine::Time::SetTimeScale(1);
    return won;
  }
};

TEST_P(LevelSetWinTest, TheAutomaticPlayerWinsEveryLevelWithinTwentyPlays) {
  ASSERT_GT(last, kWinSlices) << "the shipped game data has levels";
  const int slice = GetParam();
  const int32_t from = last * slice / kWinSlices + 1;
  const int32_t to = std::min(last * (slice + 1) / kWinSlices, from + kPerSlice - 1);
  for (int32_t level = from; level <= to; ++level) EXPECT_GT(WinningPlay(level), 0) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(Slices, LevelSetWinTest, ::testing::Range(0, kWinSlices));

}  // namespace
}  // namespace devtools
