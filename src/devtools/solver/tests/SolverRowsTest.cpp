// What one play's result becomes: its row of cells, and the solver-log query.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "engine/web/Uri.h"
#include "src/devtools/solver/Match3SolverHeader.h"
#include "src/devtools/solver/Match3SolverResult.h"
#include "src/devtools/solver/SolverWebRequest.h"

namespace devtools {
namespace {

TEST(Match3SolverResultTest, ARowHasFifteenCellsUnderTheTitlesAndNoneIsLeftOut) {
  engine::test::TestApp t;
  Match3SolverResult r;
  r.levelIndex = 7;
  r.tryNumber = 1;
  r.customEndResult = Match3GameEndReason::TIME_BOMB;
  r.initialMoveCount = 20;
  r.usedMoveCount = 23;
  r.moveCoordinates = {{3, 4}, {5, 1}};
  r.leftMissions = Match3SolverResult::Counts{{"BLOCKER.2", 3}, {"NORMAL.1", -1}};
  r.starCount = 0;
  const std::vector<std::string> row = r.GetValue();
  ASSERT_EQ(row.size(), Match3SolverHeader().GetValue().size());
  EXPECT_EQ(Match3SolverHeader().GetValue()[10], "MoveCoordinates");
  EXPECT_EQ(row[0], "") << "no repository id";
  EXPECT_EQ(row[2], "7");
  EXPECT_EQ(row[3], "1");
  EXPECT_EQ(row[4], "TIME_BOMB");
  EXPECT_EQ(row[8], "BLOCKER.2:3,NORMAL.1:-1");
  EXPECT_EQ(row[9], "") << "no entities given: an empty cell";
  EXPECT_EQ(row[10], "3:4,5:1");
  r.customEndResult = static_cast<Match3GameEndReason>(9);
  EXPECT_EQ(r.EndResult(), "9");
}

TEST(SolverWebRequestTest, TimeSpansReadAsHoursMinutesSecondsWithDaysAndFractionOnlyWhenThere) {
  using Span = ISolverWebRequestParameter::TimeSpan;
  const std::pair<int64_t, const char*> cases[] = {
      {0, "00:00:00"},
      {12345678, "00:00:01.2345678"},
      {(3600LL + 62) * 10000000, "01:01:02"},
      {(86400LL * 2 + 5) * 10000000 + 1, "2.00:00:05.0000001"},
  };
  for (const auto& [ticks, text] : cases) EXPECT_EQ(SolverWebRequest::FormatTimeSpan(Span(ticks)), text);
}

TEST(SolverWebRequestTest, EveryValueIsEscapedSoTheQueryReadsBackAsSent) {
  engine::test::TestApp t;
  DefaultSolverWebRequestParameter p;
  p.runGroup = "a&b=c d";
  p.levelIndex = 3;
  p.executionTime = ISolverWebRequestParameter::TimeSpan(15000000);
  p.endResult = "WIN";
  p.initialMoveCount = 20;
  p.usedMoveCount = 12;
  p.values = std::vector<std::string>{"3:4,5:1", "x+y~%", ""};
  const std::string query = SolverWebRequest::Query(p);
  EXPECT_EQ(query.find(' '), std::string::npos);
  EXPECT_NE(query.find("RunGroup=a%26b%3Dc%20d&"), std::string::npos) << query;
  std::vector<std::string> keys, values;
  for (const auto& [k, v] : engine::web::ParseQuery(query)) keys.push_back(k), values.push_back(v);
  EXPECT_EQ(keys, (std::vector<std::string>{"AppId", "AppVersion", "RunGroup", "LevelIndex", "ExecutionTime", "EndResult",
                                            "InitialMoveCount", "UsedMoveCount", "v1", "v2", "v3"}));
  EXPECT_EQ(values[2], "a&b=c d");
  EXPECT_EQ(values[4], "00:00:01.5000000");
  EXPECT_EQ(values[9], "x+y~%");

  DefaultSolverWebRequestParameter total;
  total.endResult = "TOTAL";
  const std::string totalQuery = SolverWebRequest::Query(total);
  EXPECT_NE(totalQuery.find("&LevelIndex=0&"), std::string::npos);
  EXPECT_EQ(totalQuery.find("&v1="), std::string::npos) << "the TOTAL line has no values";
}

}  // namespace
}  // namespace devtools
