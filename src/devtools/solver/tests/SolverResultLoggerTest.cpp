// The result writer against the sheets peer: where a run's rows land in a new, an empty
// and a used sheet, rows handed over during the set-up, a set-up that fails, and blocks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/devtools/solver/Match3SolverHeader.h"
#include "src/devtools/solver/SolverResult.h"
#include "src/devtools/solver/SolverResultLogger.h"
#include "src/devtools/solver/tests/SheetsTestSupport.h"

namespace devtools {
namespace {

using Data = SolverResultLogger::Data;

class Row : public IBaseSheetData {
 public:
  explicit Row(std::vector<std::string> values) : values_(std::move(values)) {}
  std::vector<std::string> GetValue() const override { return values_; }
  int32_t LevelIndex() const override { return 0; }
  std::string EndResult() const override { return ""; }
  int32_t InitialMoveCount() const override { return 0; }
  int32_t UsedMoveCount() const override { return 0; }

 private:
  std::vector<std::string> values_;
};

Data MakeRow(std::vector<std::string> values) { return std::make_shared<Row>(std::move(values)); }

class SolverResultLoggerTest : public testing::SheetsPeerTest {
 protected:
  std::vector<std::string> SheetRow(const std::string& sheet, int32_t row, int32_t width) {
    std::vector<std::string> out;
    for (int32_t c = 1; c <= width; ++c) out.push_back(sheets.Cell(kSheetId, sheet, row, c).value_or("(none)"));
    return out;
  }
  SolverResultLogger logger{kSheetId};
};

TEST_F(SolverResultLoggerTest, RowsLandBelowWhatTheSheetHeld) {
  const std::vector<std::string> titles(Match3SolverHeader::Titles.begin(), Match3SolverHeader::Titles.end());
  struct Case {
    const char* what;
    int32_t usedRows;  // -1: no such sheet
    int32_t firstRow;  // where result row 2 lands
  } cases[] = {{"a new sheet", -1, 2}, {"an empty sheet", 0, 2}, {"a sheet whose last row is 10", 10, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = c.what;
    if (c.usedRows >= 0) sheets.AddSheet(kSheetId, name);
    for (int32_t r = 1; r <= c.usedRows; ++r) sheets.SetCell(kSheetId, name, r, 1, "old " + std::to_string(r));
    SolverResultLogger writer(kSheetId);
    auto setUp = writer.Create(name, std::make_shared<Match3SolverHeader>());
    // Handed over while the set-up is under way: held, then written at its row plus the offset.
    auto early = writer.SetRow(2, 1, MakeRow({"first", "a"}));
    EXPECT_FALSE(early.IsCompleted());
    Await(setUp);
    Await(early);
    Await(writer.SetRow(3, 2, MakeRow({"second"})));
    EXPECT_TRUE(setUp.IsCompletedSuccessfully() && early.IsCompletedSuccessfully());

    EXPECT_TRUE(sheets.HasSheet(kSheetId, name));
    EXPECT_EQ(SheetRow(name, 1, 15), titles) << "the titles are written again over an existing row 1";
    EXPECT_EQ(SheetRow(name, c.firstRow, 2), (std::vector<std::string>{"first", "a"}));
    EXPECT_EQ(SheetRow(name, c.firstRow + 1, 2), (std::vector<std::string>{"(none)", "second"}));
    if (c.usedRows > 1) {
      EXPECT_EQ(sheets.Cell(kSheetId, name, c.usedRows, 1), "old " + std::to_string(c.usedRows));
    }
  }
}

TEST_F(SolverResultLoggerTest, AFailedSetUpDropsTheRunsRowsAndHoldsNothing) {
  struct Case {
    const char* what;
    std::function<void()> fault;
  } cases[] = {
      {"the sheet check fails", [&] { sheets.controls().FailNext(1, 500); }},
      {"the sheet check is unreadable", [&] { sheets.AnswerNext(1, "<html>"); }},
      {"the last-row query is unreadable",
       [&] {
         sheets.AddSheet(kSheetId, "S");
         sheets.SetCell(kSheetId, "S", 4, 1, "kept");
         sheets.AnswerNext(2, R"({"value": "true"})");  // hasSheet reads true; getLastRow gets no number
       }},
      {"the web app stalls past the time-out",
       [&] {
         Configure(peer.baseUrl() + sheets.ExecPath(), 0.3);
         sheets.controls().HangNext(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.log().Clear();
    c.fault();
    SolverResultLogger writer(kSheetId);
    auto setUp = writer.Create("S", std::make_shared<Match3SolverHeader>());
    auto held = writer.SetRow(2, 1, MakeRow({"held"}));
    Await(setUp);
    Await(held);
    auto later = Await(writer.SetRow(3, 1, MakeRow({"later"})));
    EXPECT_TRUE(later.IsCompletedSuccessfully()) << "a write after the failure does not wait";
    EXPECT_TRUE(app.log().Contains("the set-up of sheet \"S\" failed"));
    EXPECT_EQ(app.log().Count("is dropped"), 2);
    for (int32_t r = 1; r <= 5; ++r)
      EXPECT_NE(sheets.Cell(kSheetId, "S", r, 1).value_or(""), "held") << "row " << r;
    EXPECT_EQ(sheets.Cell(kSheetId, "S", 1, 1), std::nullopt) << "no header either";
    Configure(peer.baseUrl() + sheets.ExecPath(), 5);
  }
  EXPECT_EQ(sheets.Cell(kSheetId, "S", 4, 1), "kept");
}

TEST_F(SolverResultLoggerTest, WithoutASheetNameNothingIsSent) {
  Await(logger.SetRow(2, 1, MakeRow({"x"})));
  Await(logger.SetRange(2, 1, {MakeRow({"x"})}));
  EXPECT_FALSE(logger.IsValidSheet());
  EXPECT_EQ(sheets.requests().Count(), 0u);
}

TEST_F(SolverResultLoggerTest, ABlockIsAsWideAsItsFirstRow) {
  sheets.AddSheet(kSheetId, "B");
  sheets.SetCell(kSheetId, "B", 3, 1, "used");
  Await(logger.Create("B", nullptr));
  Await(logger.SetRange(2, 1, {MakeRow({"a", "b"}), MakeRow({"c", "d", "extra"})}));
  EXPECT_EQ(SheetRow("B", 4, 3), (std::vector<std::string>{"a", "b", "(none)"})) << "offset 2 for last row 3";
  EXPECT_EQ(SheetRow("B", 5, 3), (std::vector<std::string>{"c", "d", "(none)"}));
  EXPECT_EQ(sheets.Cell(kSheetId, "B", 1, 1), std::nullopt) << "no header given, none written";

  const size_t before = sheets.requests().Count();
  auto shortRow = Await(logger.SetRange(7, 1, {MakeRow({"a", "b"}), MakeRow({"c"})}));
  EXPECT_TRUE(shortRow.IsFaulted());
  shortRow.Exception();
  EXPECT_EQ(sheets.requests().Count(), before) << "nothing written";
}

TEST_F(SolverResultLoggerTest, TheShortResultRowAndTheTitles) {
  SolverResult result;
  result.levelIndex = 12;
  result.endResult = "WIN";
  result.initialMoveCount = 25;
  result.usedMoveCount = -3;
  result.retryCount = 2;
  EXPECT_EQ(result.GetValue(), (std::vector<std::string>{"12", "WIN", "2", "25", "-3"}));
  EXPECT_EQ(Match3SolverHeader().GetValue(),
            (std::vector<std::string>{"RepoId", "AppVersion", "LevelIndex", "TryNumber", "EndResult",
                                      "InitialMoveCount", "UsedMoveCount", "ShuffleCount", "LeftMissions",
                                      "LeftEntities", "MoveCoordinates", "CascadeCount", "MaxCascadeCount",
                                      "StarCount", "DynamicDifficulty"}));
}

}  // namespace
}  // namespace devtools
