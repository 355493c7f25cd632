/*
 * Connects the form to SolverManager: a click on Solve saves the fields, packs them into a
 * SolverSetting and starts the run, and Stop ends it. The view keeps no running flag of its own;
 * Refresh asks the manager each time, so it has to be called after anything here that may start or
 * stop a run.
 */
#include "src/devtools/solver/SolverView.h"

#include <charconv>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "src/devtools/solver/SheetNameHandler.h"
#include "src/devtools/solver/SolverManager.h"
#include "src/platform/cheatpad/CheatPadElement.h"

namespace devtools {

namespace {
// Calls f on each form element that is set, skipping null ones, so a partly wired view does no
// harm.
template <class F>
void EachElement(SolverView& v, F&& f) {
  platform::CheatPadElement* elements[] = {v.customLabel.get(),         v.operatorName.get(),  v.levels.get(),
                                           v.randomMode.get(),          v.randomModeCount.get(), v.advanceAfterWinning.get(),
                                           v.playCountText.get(),       v.allowedMoveMultiplier.get()};
  for (platform::CheatPadElement* e : elements)
    if (e) f(*e);
}
}  // namespace

int32_t SolverView::JobNumber() { return engine::Prefs::GetInt(kJobNumberKey, 1); }

void SolverView::SetJobNumber(int32_t number) { engine::Prefs::SetInt(kJobNumberKey, number); }

void SolverView::OnEnable() {
  Refresh();
  // Fills in the full range only when the field is blank, so a stored or typed list survives. With
  // 120 as the last level the text becomes "1-120".
  if (platform::CheatPadInputField* field = levels.get(); field && field->Text().empty())
    field->SetText("1-" + std::to_string(SolverManager::Instance().GetLastLevelIndex()));
}

void SolverView::Refresh() {
  const bool idle = !SolverManager::Instance().IsActive();
  EachElement(*this, [idle](platform::CheatPadElement& e) { e.SetInteractable(idle); });
  if (engine::ui::Button* b = solveButton.get()) b->SetInteractable(idle);
  if (engine::ui::Button* b = stopButton.get()) b->SetInteractable(!idle);
}

void SolverView::OnClickSolve() {
  EachElement(*this, [](platform::CheatPadElement& e) { e.Save(); });
  engine::Prefs::Save();
  const std::string countText = playCountText ? playCountText->Text() : "";
  int32_t playCount = 1;
  auto [end, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), playCount);
  // The whole text has to be a number that fits: "12" gives 12, while "", "12x", "+3" and an
  // overflowing value fall back to 1.
  if (countText.empty() || ec != std::errc() || end != countText.data() + countText.size()) playCount = 1;
  const SolverSetting setting(sheetNameHandler ? sheetNameHandler->GetSheetName() : "", levels ? levels->Text() : "",
                              randomMode && randomMode->IsOn(),
                              randomModeCount ? static_cast<int32_t>(std::trunc(randomModeCount->Value())) : 0,
                              advanceAfterWinning && advanceAfterWinning->IsOn(), playCount,
                              allowedMoveMultiplier ? allowedMoveMultiplier->Value() : 1);
  SolverManager::Instance().StartSolver(setting);
  // Raised only after the setting, sheet name included, has been put together for this run.
  SetJobNumber(JobNumber() + 1);
  // Reads the manager's state afresh, so if the run did not start, Solve stays usable.
  Refresh();
}

void SolverView::OnClickStop() {
  SolverManager::Instance().StopSolver();
  Refresh();
}

// Applies to the game's time at once, whether or not a run is active.
void SolverView::OnChangedTimeScale(float timeScale) { engine::Time::SetTimeScale(timeScale); }

}  // namespace devtools
