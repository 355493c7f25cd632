/*
 * Fills the date and job number fields and joins the tab's inputs into the sheet name. The job
 * number is stored in SolverView and copied back into its field on each enable, while the composed
 * name is kept only in the sheetName text, where GetSheetName reads it.
 */
#include "src/devtools/solver/SheetNameHandler.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "engine/core/App.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/devtools/solver/SolverView.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/cheatpad/CheatPadElement.h"

namespace devtools {

namespace {
std::string Today() {
  const auto local = engine::App::Current().clock().LocalNow();
  // Flooring to days drops the time of day, so 7 March 2024 at any local hour gives "20240307".
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(local)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}
}  // namespace

void SheetNameHandler::Start() {
  if (engine::ui::InputField* field = date.get()) field->SetTextWithoutNotify(Today());
  OnEnable();  // its fields are wired only after it was first enabled
}

void SheetNameHandler::OnEnable() {
  if (engine::ui::InputField* field = jobNumber.get()) field->SetTextWithoutNotify(std::to_string(SolverView::JobNumber()));
  engine::Ref<SheetNameHandler> self(this);
  // Composing waits a frame and goes through a Ref, so the fields can be wired first and a handler
  // gone by then is skipped.
  foundation::TaskManager::DoNextFrame(
      [self] {
        if (SheetNameHandler* h = self.get()) h->Compose();
      },
      1);
}

std::string SheetNameHandler::GetSheetName() const { return sheetName ? sheetName->text() : std::string(); }

void SheetNameHandler::OnEndEditJobNumber() {
  const std::string typed = jobNumber ? jobNumber->text() : std::string();
  int32_t number = 0;
  auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
  // The whole text must be consumed: "12" is stored, while "12a", an empty text or a number too
  // big for int32_t leaves the stored one alone.
  if (!typed.empty() && ec == std::errc() && end == typed.data() + typed.size()) SolverView::SetJobNumber(number);
  Compose();
}

void SheetNameHandler::Compose() {
  if (!sheetName) return;
  const std::string d = date ? date->text() : "";
  const std::string job = jobNumber ? jobNumber->text() : "";
  const std::string label = customLabel ? customLabel->Text() : "";
  const std::string who = operatorName ? operatorName->Text() : "";
  // Empty fields keep their separators: date 20240307 and job 12 with nothing else give
  // "20240307#12&@".
  sheetName->SetText(d + "#" + job + "&" + label + "@" + who);
}

}  // namespace devtools
