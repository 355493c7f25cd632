// The spreadsheet web app peer: what each order answers, what it refuses, and the bounds
// that keep one request small.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "peer/core/Peer.h"
#include "peer/sheets/SheetsService.h"

namespace peer {
namespace {

class SheetsServiceTest : public ::testing::Test {
 protected:
  SheetsServiceTest() { peer.Start(); }
  nlohmann::json Post(const engine::web::QueryPairs& form, const std::string& path = "") {
    auto request = engine::web::Request::PostForm(peer.baseUrl() + (path.empty() ? sheets.ExecPath() : path), form);
    request.SetTimeout(5);
    engine::test::SendAndWait(t, request);
    status = request.responseCode();
    return nlohmann::json::parse(request.text(), nullptr, false);
  }
  engine::test::TestApp t;
  Peer peer;
  SheetsService& sheets = peer.Add<SheetsService>();
  long status = 0;
};

TEST_F(SheetsServiceTest, OrdersAnswerWhatTheSheetHolds) {
  sheets.SetCell("book", "S", 2, 3, "c");
  struct Case {
    engine::web::QueryPairs form;
    const char* result;
    const char* value;
  } cases[] = {
      {{{"order", "hasSheet"}, {"sheetId", "book"}, {"sheetName", "S"}}, "success", "true"},
      {{{"order", "hasSheet"}, {"sheetId", "other book"}, {"sheetName", "S"}}, "success", "false"},
      {{{"order", "getLastRow"}, {"sheetId", "book"}, {"sheetName", "S"}}, "success", "2"},
      {{{"order", "setRow"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "4"}, {"col", "1"}, {"value", R"(["a",null,"b"])"}},
       "success", ""},
      {{{"order", "getRow"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "4"}, {"col", "1"}, {"width", "3"}},
       "success", R"(["a","","b"])"},
      {{{"order", "getCol"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "1"}, {"col", "3"}, {"height", "2"}},
       "success", R"(["","c"])"},
      {{{"order", "getDataRange"}, {"sheetId", "book"}, {"sheetName", "S"}}, "success",
       R"([["","",""],["","","c"],["","",""],["a","","b"]])"},
      {{{"order", "setValue"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "4"}, {"col", "1"}, {"value", ""}},
       "success", ""},
      {{{"order", "getRange"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "4"}, {"col", "1"}, {"width", "2"}, {"height", "1"}},
       "success", R"([["",""]])"},
      {{{"order", "getSheetNames"}, {"sheetId", "book"}}, "success", R"(["S"])"},
      // Refused: answered with an error and no value.
      {{{"order", "createSheet"}, {"sheetId", "book"}, {"sheetName", "S"}}, "error", ""},
      {{{"order", "getRow"}, {"sheetId", "book"}, {"sheetName", "T"}, {"row", "1"}, {"col", "1"}, {"width", "1"}}, "error", ""},
      {{{"order", "getRow"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "0"}, {"col", "1"}, {"width", "1"}}, "error", ""},
      {{{"order", "getRow"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "1x"}, {"col", "1"}, {"width", "1"}}, "error", ""},
      {{{"order", "getRange"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "1"}, {"col", "1"}, {"width", "1000"}, {"height", "100000"}},
       "error", ""},
      {{{"order", "setRow"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "1"}, {"col", "1"}, {"value", "[1]"}}, "error", ""},
      {{{"order", "setRange"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "1"}, {"col", "1"}, {"value", R"([["a"],["b","c"]])"}},
       "error", ""},
      {{{"order", "setRange"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "1"}, {"col", "1"}, {"value", "[["}}, "error", ""},
      {{{"order", "dropTable"}, {"sheetId", "book"}, {"sheetName", "S"}}, "error", ""},
      {{{"sheetId", "book"}}, "error", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::web::BuildQuery(c.form));
    const nlohmann::json answer = Post(c.form);
    ASSERT_TRUE(answer.is_object());
    EXPECT_EQ(status, 200);
    EXPECT_EQ(answer["result"], c.result) << answer["msg"];
    EXPECT_EQ(answer["value"], c.value);
  }
  EXPECT_EQ(sheets.Cell("book", "S", 4, 3), "b");
  EXPECT_EQ(sheets.Cell("book", "S", 4, 2), std::nullopt);
}

TEST_F(SheetsServiceTest, SheetsComeAndGoAndOtherDeploymentsAreUnknown) {
  Post({{"order", "createSheetIfNotExist"}, {"sheetId", "book"}, {"sheetName", "A"}});
  Post({{"order", "createSheet"}, {"sheetId", "book"}, {"sheetName", "B"}});
  Post({{"order", "createSheetIfNotExist"}, {"sheetId", "book"}, {"sheetName", "A"}});
  EXPECT_EQ(sheets.SheetNames("book"), (std::vector<std::string>{"A", "B"}));
  sheets.SetCell("book", "A", 1, 1, "x");
  Post({{"order", "deleteSheetIfExist"}, {"sheetId", "book"}, {"sheetName", "A"}});
  Post({{"order", "deleteSheetIfExist"}, {"sheetId", "book"}, {"sheetName", "A"}});
  EXPECT_EQ(sheets.SheetNames("book"), std::vector<std::string>{"B"});
  EXPECT_EQ(sheets.LastRow("book", "A"), 0);

  Post({{"order", "getSheetNames"}, {"sheetId", "book"}}, "/macros/s/" + std::string(72, 'x') + "/exec");
  EXPECT_EQ(status, 404);
}

// A solver run of the shipped game posts to the address its configuration names; that
// address must be this peer's route on the default port, or every run drops its rows.
TEST_F(SheetsServiceTest, TheShippedConfigurationNamesThisRoute) {
  std::ifstream in(std::string(NINEFOLD_ASSETS_DIR) + "/svcmodule.configuration.json");
  const auto configuration = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(configuration.is_object());
  const std::string url = configuration.value("SheetsWebAppUrl", "");
  const std::string origin = "http://127.0.0.1:8480";
  ASSERT_EQ(url.substr(0, origin.size()), origin);
  EXPECT_EQ(url.substr(origin.size()), sheets.ExecPath());
  sheets.SetCell("book", "S", 1, 2, "b");
  Post({{"order", "setRow"}, {"sheetId", "book"}, {"sheetName", "S"}, {"row", "1"}, {"col", "1"}, {"value", R"(["a"])"}},
       url.substr(origin.size()));
  EXPECT_EQ(status, 200);
  EXPECT_EQ(sheets.Cell("book", "S", 1, 1), "a");
}

}  // namespace
}  // namespace peer
