// The solver run with a stand-in player: which levels are played how often, what starts
// and stops a run, and where its rows go.
#include "src/devtools/solver/SolverManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/devtools/solver/EnvironmentArgumentHelper.h"
#include "src/devtools/solver/Match3SolverResult.h"
#include "src/platform/native/NativeInterface.h"
#include "src/platform/native/NativeInterfaceBase.h"

namespace devtools {
namespace {

// Plays nothing: each started level is recorded, and the test reports its end.
class FakeHandler : public ISolverHandler {
 public:
  int32_t GetLastLevelIndex() override { return 50; }
  void StartLevel(int32_t levelIndex) override { started.push_back(levelIndex); }
  void StartSolver() override { ++plays; }
  void StopSolver() override { ++stops; }
  std::string GetGoogleSheetId() override { return "sheet"; }

  std::vector<int32_t> started;
  int plays = 0;
  int stops = 0;
};

class AlertRecorder : public platform::NativeInterfaceBase {
 public:
  void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                 platform::BoolCallback) override {
    alerts.push_back(title + "|" + message + "|" + button);
  }
  std::vector<std::string> alerts;
};

std::shared_ptr<Match3SolverResult> Result(int32_t level, Match3GameEndReason end) {
  auto r = std::make_shared<Match3SolverResult>();
  r->levelIndex = level;
  r->customEndResult = end;
  return r;
}

class SolverManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SolverManager::ResetForTesting();
    EnvironmentArgumentHelper::ResetForTesting();
    M().SetSolverHandler(handler);
  }
  void TearDown() override {
    SolverManager::ResetForTesting();
    platform::NativeInterface::SetImpl(nullptr);
  }
  static SolverManager& M() { return SolverManager::Instance(); }
  // Finishes the play under way (cleared or not) and runs the frame that starts the next.
  void Finish(bool cleared) {
    M().OnLevelFinished(cleared, Result(M().CurrentLevelIndex(), cleared ? Match3GameEndReason::WIN : Match3GameEndReason::MOVE));
    t.Step();
  }
  // Plays the run through, clearing the plays `clears` says; the levels started, in order.
  std::vector<int32_t> PlayThrough(const std::function<bool(int play)>& clears, int limit = 100) {
    for (int i = 0; i < limit && M().IsActive(); ++i) Finish(clears(i));
    return handler->started;
  }

  engine::test::TestApp t;
  std::shared_ptr<FakeHandler> handler = std::make_shared<FakeHandler>();
};

TEST(SolverLevelListTest, ListTextsGiveTheirLevels) {
  struct Case {
    std::string text;
    std::optional<std::vector<int32_t>> levels;
  };
  auto range = [](int32_t a, int32_t b) {
    std::vector<int32_t> v;
    for (int32_t i = a; i <= b; ++i) v.push_back(i);
    return v;
  };
  std::vector<int32_t> mixed = range(1, 20);
  mixed.push_back(35);
  for (int32_t i = 40; i <= 44; ++i) mixed.push_back(i);
  const Case cases[] = {
      {"1-20,35,40-", mixed},
      {"-5", range(1, 5)},
      {"3", std::vector<int32_t>{3}},
      {" 7 ,x,2", std::vector<int32_t>{7, 2}},
      {"5-4", std::vector<int32_t>{}},
      {"5-3", std::nullopt},
      {"", std::vector<int32_t>{}},
      {"2-3-9,2", std::vector<int32_t>{2, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SolverManager::ParseLevels(c.text, [] { return 44; }), c.levels);
  }
}

TEST_F(SolverManagerTest, EveryLevelIsPlayedAsOftenAsSetAlsoWhenCleared) {
  ASSERT_TRUE(M().StartSolver(SolverSetting("", "1-3", false, 0, false, 2, 1)));
  EXPECT_EQ(PlayThrough([](int) { return true; }), (std::vector<int32_t>{1, 1, 2, 2, 3, 3}));
  EXPECT_FALSE(M().IsActive());
  EXPECT_EQ(handler->stops, 1);
}

TEST_F(SolverManagerTest, AdvanceAfterWinningPlaysALevelUntilItsFirstClearAtMostTheSetCount) {
  ASSERT_TRUE(M().StartSolver(SolverSetting("", "4,5", false, 0, true, 3, 1)));
  // Level 4 is cleared on its second play; level 5 never.
  EXPECT_EQ(PlayThrough([](int play) { return play == 1; }), (std::vector<int32_t>{4, 4, 5, 5, 5}));
}

TEST_F(SolverManagerTest, ARunStoppedMidLevelStartsAgainWithNoPlaysCounted) {
  ASSERT_TRUE(M().StartSolver(SolverSetting("", "8,9", false, 0, false, 3, 1)));
  M().OnLevelFinished(false, Result(8, Match3GameEndReason::MOVE));
  EXPECT_EQ(M().CurrentPlayCount(), 1);
  M().StopSolver();
  t.Step();
  EXPECT_EQ(handler->started, (std::vector<int32_t>{8})) << "a run stopped before its next play starts none";
  ASSERT_TRUE(M().StartSolver(SolverSetting("", "8,9", false, 0, false, 3, 1)));
  EXPECT_EQ(M().CurrentPlayCount(), 0);
  EXPECT_EQ(M().CurrentLevelIndex(), 8);
}

TEST_F(SolverManagerTest, ListsThatGiveNoLevelStopAtOnceAndAFaultyRangeStartsNothing) {
  struct Case {
    const char* name;
    SolverSetting setting;
    bool starts;
    std::vector<int32_t> played;
  };
  const Case cases[] = {
      {"empty list", SolverSetting("", "", false, 0, false, 1, 1), true, {}},
      {"random count 0", SolverSetting("", "1-5", true, 0, false, 1, 1), true, {}},
      {"range ending two below", SolverSetting("", "5-3", false, 0, false, 1, 1), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handler->started.clear();
    handler->stops = 0;
    EXPECT_EQ(M().StartSolver(c.setting), c.starts);
    EXPECT_FALSE(M().IsActive());
    EXPECT_EQ(handler->started, c.played);
    EXPECT_EQ(handler->stops, c.starts ? 1 : 0) << "the handler's stop is called only by a run that started";
  }
}

TEST_F(SolverManagerTest, ARandomCountAboveTheListPlaysTheWholeListShuffled) {
  ASSERT_TRUE(M().StartSolver(SolverSetting("", "1-30", true, 99, false, 1, 1)));
  std::vector<int32_t> played = PlayThrough([](int) { return false; });
  ASSERT_EQ(played.size(), 30u);
  std::vector<int32_t> sorted = played;
  std::sort(sorted.begin(), sorted.end());
  for (int32_t i = 0; i < 30; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i + 1);
  EXPECT_NE(played, sorted) << "thirty levels keep their order with a chance of 1 in 30!";
}

TEST_F(SolverManagerTest, WithoutAHandlerTheAlertShowsAndNothingChanges) {
  auto alerts = std::make_shared<AlertRecorder>();
  platform::NativeInterface::SetImpl(alerts);
  SolverManager::ResetForTesting();
  EXPECT_FALSE(M().StartSolver(SolverSetting("", "1-3", false, 0, false, 1, 1)));
  EXPECT_EQ(alerts->alerts, (std::vector<std::string>{"Error|Require ISolverHandler|OK"}));
  EXPECT_FALSE(M().IsActive());
  EXPECT_EQ(M().TotalLevelCount(), 0);
  EXPECT_EQ(M().GetLastLevelIndex(), -1);
}

TEST_F(SolverManagerTest, GatheredRowsAreWrittenAlsoWhenTheRunEndsEarly) {
  // Rows are gathered two levels' worth at a time; the run is stopped after three plays,
  // and the advance clears the last level before its last play.
  M().SendLogLevelCount = 2;
  ASSERT_TRUE(M().StartSolver(SolverSetting("sheet", "1-3", false, 0, false, 2, 1)));
  Finish(false);
  Finish(false);
  Finish(false);
  EXPECT_EQ(M().LogDataList.size(), 3u);
  EXPECT_EQ(M().LogRow(), 2);
  M().StopSolver();
  EXPECT_TRUE(M().LogDataList.empty());
  EXPECT_EQ(M().LogRow(), 5) << "the three gathered rows were written at row 2";

  ASSERT_TRUE(M().StartSolver(SolverSetting("sheet", "1", false, 0, true, 3, 1)));
  Finish(true);
  EXPECT_FALSE(M().IsActive());
  EXPECT_TRUE(M().LogDataList.empty());
  EXPECT_EQ(M().LogRow(), 3);
}

}  // namespace
}  // namespace devtools
