// The cheat pad's Solver tab: the sheet name it composes, and Solve and Stop.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/devtools/solver/SheetNameHandler.h"
#include "src/devtools/solver/SolverView.h"
#include "src/devtools/solver/SolverViewCreator.h"
#include "src/devtools/solver/SolverViewTemplates.h"
#include "src/devtools/solver/tests/SolverFixture.h"
#include "src/platform/cheatpad/CheatPadElement.h"
#include "src/platform/native/NativeInterface.h"
#include "src/platform/native/NativeInterfaceBase.h"

namespace devtools {
namespace {

class AlertCounter : public platform::NativeInterfaceBase {
 public:
  void ShowAlert(const std::string&, const std::string& message, const std::string&, platform::BoolCallback) override {
    last = message;
  }
  std::string last;
};

class SolverViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSolver();
    testing::RegisterBoardTemplates();
    foundation::DataContainer<Data::Root>::SetPostfix("MASTER");
    t.clock().SetUtcNow(std::chrono::sys_days{std::chrono::year{2026} / 3 / 9} + std::chrono::hours(12));
    SolverViewTemplates::Register();
  }
  void TearDown() override {
    testing::ResetSolver();
    platform::NativeInterface::SetImpl(nullptr);
    foundation::DataContainer<Data::Root>::ResetForTesting();
  }
  SolverView* Open() {
    engine::Object* o = engine::Templates::Instantiate("pool/" + SolverViewCreator().GetViewTemplateName());
    t.RunFrames(2);
    return o ? o->GetComponent<SolverView>() : nullptr;
  }
  engine::test::TestApp t;
};

TEST_F(SolverViewTest, TheSheetNameJoinsDateJobLabelAndOperator) {
  engine::Prefs::SetInt(SolverView::kJobNumberKey, 12);
  SolverView* view = Open();
  ASSERT_TRUE(view && view->sheetNameHandler);
  SheetNameHandler& names = *view->sheetNameHandler;
  view->customLabel->SetText("easy");
  view->operatorName->SetText("mina");
  names.OnEndEdit();
  EXPECT_EQ(names.GetSheetName(), "20260309#12&easy@mina");
  // A job number that is not a whole number leaves the stored one.
  names.jobNumber->SetText("x");
  names.OnEndEditJobNumber();
  EXPECT_EQ(SolverView::JobNumber(), 12);
  names.jobNumber->SetText("40");
  names.OnEndEditJobNumber();
  EXPECT_EQ(SolverView::JobNumber(), 40);
  EXPECT_EQ(names.GetSheetName(), "20260309#40&easy@mina");
  EXPECT_EQ(view->levels->Text(), "1-" + std::to_string(AutoSolverHandler().GetLastLevelIndex()))
      << "an empty level list is filled with every level";
}

TEST_F(SolverViewTest, SolveStartsARunThatPlaysInTheWindowAndStopEndsIt) {
  SolverView* view = Open();
  ASSERT_TRUE(view);
  view->levels->SetText("1");
  view->playCountText->SetText("5");
  view->OnClickSolve();
  SolverManager& m = SolverManager::Instance();
  EXPECT_TRUE(m.IsActive());
  EXPECT_EQ(m.SolverSetting().playCount, 5);
  EXPECT_EQ(SolverView::JobNumber(), 2);
  EXPECT_FALSE(view->solveButton->interactable());
  EXPECT_TRUE(view->stopButton->interactable());
  ASSERT_TRUE(engine::Object::Find("SolverBoard")) << "the plays show on the solver's board";
  ASSERT_TRUE(t.RunUntil([&] { return m.CurrentPlayCount() >= 1; }, 600)) << "the first play ended";
  view->OnClickStop();
  EXPECT_FALSE(m.IsActive());
  EXPECT_TRUE(view->solveButton->interactable());
  t.RunFrames(2);
  EXPECT_FALSE(engine::Object::Find("SolverBoard")) << "the board goes with the run";
}

TEST_F(SolverViewTest, SolveWithoutAHandlerShowsTheAlertAndStillRaisesTheJobNumber) {
  auto alerts = std::make_shared<AlertCounter>();
  platform::NativeInterface::SetImpl(alerts);
  SolverView* view = Open();
  ASSERT_TRUE(view);
  SolverManager::Instance().SetSolverHandler(nullptr);
  view->OnClickSolve();
  EXPECT_EQ(alerts->last, "Require ISolverHandler");
  EXPECT_FALSE(SolverManager::Instance().IsActive());
  EXPECT_EQ(SolverView::JobNumber(), 2);
}

}  // namespace
}  // namespace devtools
