// The play recorder and its cheat-pad tab against the sheets peer: consecutive rows from
// row 2, Stop, a missing handler, an empty sheet name, and the tab's field.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "engine/ui/InputField.h"
#include "src/devtools/solver/Match3SolverHeader.h"
#include "src/devtools/solver/PlayRecordManager.h"
#include "src/devtools/solver/PlayRecordView.h"
#include "src/devtools/solver/SolverResult.h"
#include "src/devtools/solver/tests/SheetsTestSupport.h"

namespace devtools {
namespace {

// Names the spreadsheet the recorder writes to. Cell() in the fixture reads the same id, so the
// two must change together.
class SheetHandler : public IPlayRecordHandler {
 public:
  std::string GetGoogleSheetId() override { return "records"; }
};

// The level number ends up in the first cell of the written row, so it shows which result landed
// where.
std::shared_ptr<SolverResult> Result(int32_t level) {
  auto r = std::make_shared<SolverResult>();
  r->levelIndex = level;
  r->endResult = "WIN";
  return r;
}

class PlayRecordManagerTest : public testing::SheetsPeerTest {
 protected:
  // The recorder is a single shared instance. It is destroyed here while the base fixture, with
  // its app and peer, still exists, and no handler or recording state reaches the next test.
  ~PlayRecordManagerTest() override { PlayRecordManager::DestroyInstanceForTesting(); }
  static PlayRecordManager& Fresh() {
    PlayRecordManager::DestroyInstanceForTesting();
    return PlayRecordManager::Instance();
  }
  // Bound to an instance made for this test. Destroying the instance during a test would leave
  // this reference dangling.
  PlayRecordManager& manager = Fresh();
  std::optional<std::string> Cell(const std::string& sheet, int32_t row) { return sheets.Cell("records", sheet, row, 1); }
};

TEST_F(PlayRecordManagerTest, ResultsGoToConsecutiveRowsUntilStop) {
  manager.SetPlayRecordHandler(std::make_shared<SheetHandler>());
  manager.SheetHeader(std::make_shared<Match3SolverHeader>());
  manager.StartRecord("hand");
  EXPECT_TRUE(manager.IsActive());
  // In quick succession, during the set-up.
  auto a = manager.SendLog(Result(1));
  auto b = manager.SendLog(Result(2));
  auto c = manager.SendLog(Result(3));
  // Rows are handed out when SendLog is called, not when a write finishes: the three calls took 2,
  // 3 and 4, so 5 is next although the app has not stepped yet.
  EXPECT_EQ(manager.RecordRow(), 5);
  manager.StopRecord();
  EXPECT_FALSE(manager.IsActive());
  // After Stop the result is dropped and the task is already complete, so a caller may still await
  // it.
  auto dropped = manager.SendLog(Result(4));
  EXPECT_TRUE(dropped.IsCompletedSuccessfully());
  Await(a), Await(b), Await(c);
  RunUntil([&] { return Cell("hand", 4).has_value(); });
  EXPECT_EQ(Cell("hand", 1), "RepoId");
  EXPECT_EQ(Cell("hand", 2), "1") << "writes started before Stop go on";
  EXPECT_EQ(Cell("hand", 3), "2");
  EXPECT_EQ(Cell("hand", 4), "3");
  EXPECT_EQ(Cell("hand", 5), std::nullopt);

  // A new start begins again at row 2 below what the sheet holds now.
  manager.StartRecord("hand");
  // The recorder says row 2 right after the start, yet the result lands in row 5, the first one
  // free after the titles and three results.
  EXPECT_EQ(manager.RecordRow(), 2);
  Await(manager.SendLog(Result(9)));
  EXPECT_EQ(Cell("hand", 5), "9");
}

TEST_F(PlayRecordManagerTest, WithoutAHandlerRecordingStaysOnAndResultsAreDropped) {
  manager.StartRecord("hand");
  app.Step();
  EXPECT_TRUE(manager.IsActive());
  EXPECT_FALSE(manager.HasLogger());
  EXPECT_TRUE(app.log().Contains("no IPlayRecordHandler"));
  EXPECT_TRUE(Await(manager.SendLog(Result(1))).IsCompletedSuccessfully());
  // Without a handler there is no spreadsheet id, and nothing may be posted, not even the sheet's
  // set-up.
  EXPECT_EQ(sheets.requests().Count(), 0u);
}

TEST_F(PlayRecordManagerTest, AnEmptySheetNameIsSetUpAndItsRowsDropped) {
  manager.SetPlayRecordHandler(std::make_shared<SheetHandler>());
  manager.StartRecord("");
  RunUntil([&] { return sheets.requests().Count() >= 2; });  // the check and the creation
  Await(manager.SendLog(Result(1)));
  app.Step();
  // The first field of each form is the order, so this looks for a row write among everything
  // posted.
  for (const auto& form : Forms()) EXPECT_NE(form[0].second, "setRow");
}

TEST_F(PlayRecordManagerTest, TheTabsFieldIsEditableOnlyWhileNotRecording) {
  manager.SetPlayRecordHandler(std::make_shared<SheetHandler>());
  PlayRecordView::RegisterTemplate();
  engine::Object* made = engine::Templates::Instantiate(PlayRecordView::kTemplateName);
  ASSERT_NE(made, nullptr);
  auto* view = made->GetComponent<PlayRecordView>();
  ASSERT_NE(view, nullptr);
  engine::ui::InputField* field = view->sheetName.get();
  ASSERT_NE(field, nullptr);
  // The suggested name is a prefix without white space, a colon and a date such as 2000-01-31.
  EXPECT_TRUE(std::regex_match(field->text(), std::regex(R"([^\s]*:\d{4}-\d{2}-\d{2})"))) << field->text();
  EXPECT_TRUE(field->interactable());

  field->SetText("tab sheet");
  view->OnClickStartRecord();
  EXPECT_TRUE(manager.IsActive());
  EXPECT_FALSE(field->interactable());
  RunUntil([&] { return sheets.HasSheet("records", "tab sheet"); });
  // Hiding and showing runs the view's enabling again, which must take the field's state from the
  // recorder and not fall back to editable.
  made->SetActive(false);
  made->SetActive(true);
  EXPECT_FALSE(field->interactable()) << "shown again while recording";
  view->OnClickStopRecord();
  EXPECT_FALSE(manager.IsActive());
  EXPECT_TRUE(field->interactable());
  engine::Object::Destroy(made);
  // The template registry outlives this test, so the name is taken out again for the tests that
  // follow.
  engine::Templates::Unregister(PlayRecordView::kTemplateName);
  app.Step();
}

}  // namespace
}  // namespace devtools
