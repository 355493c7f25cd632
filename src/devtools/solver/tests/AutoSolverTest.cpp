// The automatic player on the shipped levels: a seed fixes a play, the fast mode changes
// no outcome, and the move multiplier bounds the continues.
#include <gtest/gtest.h>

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

// Every shipped level with three seeds, in halves of the level list so that no one test
// runs long.
class FastModeTest : public AutoSolverTest, public ::testing::WithParamInterface<std::tuple<uint32_t, int>> {};

TEST_P(FastModeTest, FastPlaysEqualPlaysAtSixtyFrames) {
  ASSERT_GT(last, 1) << "the shipped game data has levels";
  const auto [seed, half] = GetParam();
  const int32_t from = half == 0 ? 1 : last / 2 + 1, to = half == 0 ? last / 2 : last;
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
                         ::testing::Combine(::testing::Values(1u, 2u, 3u), ::testing::Values(0, 1)));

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

TEST_F(AutoSolverTest, TheMultiplierBoundsTheMovesAndOneTakesNoContinue) {
  for (float multiplier : {1.0f, 2.0f}) {
    SCOPED_TRACE(multiplier);
    const auto rows = RunSolver(t, SolverSetting("", All(), false, 0, false, 1, multiplier), 1, AutoSolverHandler::kFastTimeScale);
    ASSERT_EQ(rows.size(), static_cast<size_t>(last));
    bool continued = false;
    for (const auto& row : rows) {
      const int allowed = static_cast<int>(static_cast<float>(std::stoi(row[kInitial])) * multiplier);
      EXPECT_LE(std::stoi(row[kUsed]), allowed);
      continued |= std::stoi(row[kUsed]) > std::stoi(row[kInitial]);
    }
    EXPECT_EQ(continued, multiplier > 1) << "continues only when the multiplier allows more moves";
  }
}

}  // namespace
}  // namespace devtools
