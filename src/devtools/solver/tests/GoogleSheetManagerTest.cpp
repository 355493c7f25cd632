// The spreadsheet client against the sheets peer: the forms each operation posts, what
// it reads back, and how it fails.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/devtools/solver/GoogleSheetManager.h"
#include "src/devtools/solver/tests/SheetsTestSupport.h"
#include "src/network/web/WebRequestException.h"

namespace devtools {
namespace {

using Cells = GoogleSheetManager::Cells;
using Grid = GoogleSheetManager::Grid;

// Checks the client from both ends: the forms as the peer received them, and the results as the
// client hands them back.
class GoogleSheetManagerTest : public testing::SheetsPeerTest {
 protected:
  // Keeps the order of the form, so comparing the result checks the sequence of the fields as well
  // as their names.
  std::vector<std::string> Keys(const engine::web::QueryPairs& form) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : form) keys.push_back(k);
    return keys;
  }
  std::string Field(const engine::web::QueryPairs& form, const std::string& key) {
    for (const auto& [k, v] : form)
      if (k == key) return v;
    // A marker instead of an empty string, so that a field that is missing cannot pass for one
    // that is empty.
    return "(absent)";
  }
  GoogleSheetManager client{kSheetId};
};

// Only what is posted matters here, so each operation is started and its result dropped.
// GetFirstEmptyRow has no order of its own: it posts "getLastRow" and works from that answer.
TEST_F(GoogleSheetManagerTest, EachOperationPostsItsOrderAndFieldsInOrder) {
  using K = std::vector<std::string>;
  const K range{"order", "sheetId", "sheetName", "row", "col", "width", "height"};
  const K cells{"order", "sheetId", "sheetName", "row", "col", "value"};
  const K sheet{"order", "sheetId", "sheetName"};
  struct Case {
    const char* order;
    std::function<void()> start;
    K keys;
  } cases[] = {
      {"getRange", [&] { client.GetRange("S", 1, 1, 2, 2).Forget(); }, range},
      {"getRow", [&] { client.GetRow("S", 1, 1, 2).Forget(); }, {"order", "sheetId", "sheetName", "row", "col", "width"}},
      {"getCol", [&] { client.GetColumn("S", 1, 1, 2).Forget(); }, {"order", "sheetId", "sheetName", "row", "col", "height"}},
      {"setRange", [&] { client.SetRange("S", 1, 1, Grid{{"a"}}).Forget(); }, cells},
      {"setRow", [&] { client.SetRow("S", 3, 1, Cells{"a", "b"}).Forget(); }, cells},
      {"setCol", [&] { client.SetColumn("S", 1, 1, Cells{"a"}).Forget(); }, cells},
      {"setColor", [&] { client.SetColor("S", 1, 1, 1, 1, "#ff0000").Forget(); },
       {"order", "sheetId", "sheetName", "row", "col", "width", "height", "value"}},
      {"setValue", [&] { client.SetValue("S", 1, 1, "v").Forget(); }, cells},
      {"getValue", [&] { client.GetValue("S", 1, 1).Forget(); }, {"order", "sheetId", "sheetName", "row", "col"}},
      {"createSheet", [&] { client.CreateSheet("S").Forget(); }, sheet},
      {"hasSheet", [&] { client.HasSheet("S").Forget(); }, sheet},
      {"getLastRow", [&] { client.GetLastRow("S").Forget(); }, sheet},
      {"getLastRow", [&] { client.GetFirstEmptyRow("S").Forget(); }, sheet},
      {"getDataRange", [&] { client.GetDataRange("S").Forget(); }, sheet},
      {"createSheetIfNotExist", [&] { client.CreateSheetIfNotExist("S").Forget(); }, sheet},
      {"deleteSheetIfExist", [&] { client.DeleteSheetIfExist("S").Forget(); }, sheet},
      {"getSheetNames", [&] { client.GetSheetNames().Forget(); }, {"order", "sheetId"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // Clearing first makes the count of 1 mean this operation's request, and Forms()[0] its form.
    // An operation that posted nothing would fail at the size check below.
    sheets.requests().Clear();
    c.start();
    RunUntil([&] { return sheets.requests().Count() == 1; });
    ASSERT_EQ(Forms().size(), 1u);
    const auto form = Forms()[0];
    EXPECT_EQ(Keys(form), c.keys);
    EXPECT_EQ(Field(form, "order"), c.order);
    EXPECT_EQ(Field(form, "sheetId"), kSheetId);
  }
  // Let the last answers arrive before the app goes.
  app.Step();
}

TEST_F(GoogleSheetManagerTest, SetRowSendsItsPlaceAndValuesAsText) {
  Await(client.SetRow("S", 3, 1, Cells{"a", "b"}));
  const auto form = Forms().back();
  // Row and column travel as decimal text, and the cells as one JSON array in a single field.
  // Comparing the whole list also rules out extra fields.
  EXPECT_EQ(form, (engine::web::QueryPairs{{"order", "setRow"}, {"sheetId", kSheetId}, {"sheetName", "S"},
                                           {"row", "3"}, {"col", "1"}, {"value", R"(["a","b"])"}}));
}

TEST_F(GoogleSheetManagerTest, WhatIsWrittenReadsBack) {
  ASSERT_TRUE(Await(client.CreateSheet("S")).Result());
  EXPECT_TRUE(Await(client.HasSheet("S")).Result());
  EXPECT_FALSE(Await(client.HasSheet("T")).Result());
  EXPECT_EQ(Await(client.GetFirstEmptyRow("S")).Result(), 1) << "an empty sheet's last row is 0";

  // The grid's top left cell is row 2, column 2, so "a" and "b" land in columns 2 and 3 of row 2,
  // and "c" below "a". The cell without a value reads back as an empty string further down.
  Await(client.SetRange("S", 2, 2, Grid{{"a", "b"}, {"c", std::nullopt}}));
  Await(client.SetRow("S", 5, 1, Cells{"x", "", "z"}));
  Await(client.SetColumn("S", 1, 4, Cells{"p", "q"}));
  Await(client.SetValue("S", 6, 1, "only"));
  // The arguments after the place are width, then height: 2 by 1 colours columns 2 and 3 of row 2.
  // Looking at column 3 proves the order, since swapped they would colour row 3 instead.
  const auto color = Await(client.SetColor("S", 2, 2, 2, 1, "#00ff00")).Result();
  ASSERT_TRUE(color);
  EXPECT_EQ(color->result, "success");
  EXPECT_EQ(sheets.Color(kSheetId, "S", 2, 3), "#00ff00");

  EXPECT_EQ(Await(client.GetRange("S", 2, 2, 2, 2)).Result(), (Grid{{"a", "b"}, {"c", ""}}));
  EXPECT_EQ(Await(client.GetRow("S", 5, 1, 3)).Result(), (Cells{"x", "", "z"}));
  EXPECT_EQ(Await(client.GetColumn("S", 1, 4, 2)).Result(), (Cells{"p", "q"}));
  const auto value = Await(client.GetValue("S", 6, 1)).Result();
  ASSERT_TRUE(value);
  EXPECT_EQ(value->value, "only");
  EXPECT_EQ(value->order, "getValue");
  EXPECT_EQ(value->sheetName, "S");
  // Row 6 is the last because of the single value "only" written there.
  EXPECT_EQ(Await(client.GetLastRow("S")).Result(), 6);
  const auto all = Await(client.GetDataRange("S")).Result();
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 6u);
  // Index 1 is sheet row 2: nothing in column 1, "a" and "b" from the grid, and "q" from the
  // column written at column 4. The data range starts at row 1, column 1, so empty leading cells
  // are kept.
  EXPECT_EQ((*all)[1], (Cells{"", "a", "b", "q"}));

  // The second call finds the sheet there and must neither fail nor add another, so the list below
  // holds "T" once.
  Await(client.CreateSheetIfNotExist("T"));
  Await(client.CreateSheetIfNotExist("T"));
  EXPECT_EQ(Await(client.GetSheetNames()).Result(), (Cells{"S", "T"}));
  Await(client.DeleteSheetIfExist("S"));
  EXPECT_EQ(sheets.SheetNames(kSheetId), std::vector<std::string>{"T"});
}

// None here is a normal result, not a failure. The log counts add up over the test, so each
// expected number includes the lines before it.
TEST_F(GoogleSheetManagerTest, AnEmptyValueGivesNoneAndOnlyTheDataRangeSaysSo) {
  // A missing sheet is answered with an empty value.
  EXPECT_EQ(Await(client.GetRange("missing", 1, 1, 1, 1)).Result(), std::nullopt);
  EXPECT_EQ(Await(client.GetRow("missing", 1, 1, 1)).Result(), std::nullopt);
  EXPECT_FALSE(app.log().Contains("result.value == null"));
  EXPECT_EQ(Await(client.GetDataRange("missing")).Result(), std::nullopt);
  EXPECT_EQ(app.log().Count("result.value == null"), 1);
  // This answer has no value field at all. It reads as none like an empty one, and GetSheetNames
  // logs the same line as GetDataRange, which brings the count to 2.
  sheets.AnswerNext(1, R"({"order": "getSheetNames"})");
  EXPECT_EQ(Await(client.GetSheetNames()).Result(), std::nullopt);
  EXPECT_EQ(app.log().Count("result.value == null"), 2);
}

// SetValue hands back the answer record itself, so an unreadable reply becomes none plus a log
// line. The operations in the table below must turn the value into a bool, a number or cells, and
// they fail when they cannot.
TEST_F(GoogleSheetManagerTest, AReplyThatIsNotJsonIsLoggedAndReadAsNone) {
  sheets.AnswerNext(1, "<html>Sorry</html>");
  EXPECT_EQ(Await(client.SetValue("S", 1, 1, "v")).Result(), std::nullopt);
  EXPECT_TRUE(app.log().Contains("json deserialize error: "));
  EXPECT_TRUE(app.log().Contains(", respond text=<html>Sorry</html>"));

  // The operations return different types, so each is wrapped in a coroutine without a result;
  // awaiting inside passes the failure on to the wrapper. The closures stay in the array while
  // their coroutines run, which keeps the captured client reachable.
  struct Case {
    const char* what;
    const char* body;
    std::function<engine::Task<void>()> run;
  } failing[] = {
      {"HasSheet, not JSON", "not json", [&]() -> engine::Task<void> { co_await client.HasSheet("S"); }},
      {"HasSheet, a value of another form", R"({"value": "maybe"})",
       [&]() -> engine::Task<void> { co_await client.HasSheet("S"); }},
      {"GetLastRow, not JSON", "]", [&]() -> engine::Task<void> { co_await client.GetLastRow("S"); }},
      {"GetLastRow, not a number", R"({"value": "7x"})", [&]() -> engine::Task<void> { co_await client.GetLastRow("S"); }},
      {"GetFirstEmptyRow, no answer record", R"([1])",
       [&]() -> engine::Task<void> { co_await client.GetFirstEmptyRow("S"); }},
      {"GetRow, a value that is no array", R"({"value": "{\"a\":1}"})",
       [&]() -> engine::Task<void> { co_await client.GetRow("S", 1, 1, 1); }},
      {"GetRange, rows of different lengths", R"({"value": "[[\"a\"],[\"b\",\"c\"]]"})",
       [&]() -> engine::Task<void> { co_await client.GetRange("S", 1, 1, 2, 2); }},
  };
  for (const Case& c : failing) {
    SCOPED_TRACE(c.what);
    sheets.AnswerNext(1, c.body);
    auto task = Await(c.run());
    EXPECT_TRUE(task.IsFaulted());
    task.Exception();
  }
  sheets.AnswerNext(1, R"({"value": " True "})");
  EXPECT_TRUE(Await(client.HasSheet("S")).Result()) << "any case, white space around";
}

TEST_F(GoogleSheetManagerTest, TransportFailuresFailTheOperation) {
  // Waits for the task, then reads its result to bring the stored exception out, and gives the
  // request result that it carries.
  auto failureOf = [&](engine::Task<std::optional<GoogleData>> task) {
    Await(task);
    EXPECT_TRUE(task.IsFaulted());
    try {
      task.Result();
    } catch (const SvcModule::Network::WebRequestException& e) {
      return e.result();
    } catch (...) {
    }
    // Reached when nothing was thrown or the exception was of another type. No case expects
    // InProgress, so either one fails the comparison.
    return engine::web::RequestResult::InProgress;
  };
  // A status of 500 is still an answer and counts as ProtocolError. The two cases below get no
  // answer and count as ConnectionError, so that result alone does not tell a time-out from a
  // refused connection.
  sheets.controls().FailNext(1, 500);
  EXPECT_EQ(failureOf(client.SetValue("S", 1, 1, "v")), engine::web::RequestResult::ProtocolError);

  // A stalled web app: the request ends at the time-out setting.
  Configure(peer.baseUrl() + sheets.ExecPath(), 0.3);
  sheets.controls().HangNext(1);
  EXPECT_EQ(failureOf(client.CreateSheet("S")), engine::web::RequestResult::ConnectionError);

  // Nothing listens on this port, so the failure comes from connecting and not from the 5 second
  // time-out.
  Configure("http://127.0.0.1:" + std::to_string(SvcModule::Network::testing::ClosedPort()) + sheets.ExecPath(), 5);
  EXPECT_EQ(failureOf(client.GetValue("S", 1, 1)), engine::web::RequestResult::ConnectionError);
}

}  // namespace
}  // namespace devtools
