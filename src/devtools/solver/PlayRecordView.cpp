/*
 * Builds the recorder's tab and passes its button clicks to PlayRecordManager. The recording state
 * lives in that manager, not in the view, so the view reads it again whenever it is enabled and
 * after each click.
 */
#include "src/devtools/solver/PlayRecordView.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "src/devtools/solver/PlayRecordManager.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/settings/SafeConvertUtil.h"
#include "src/platform/cheatpad/CheatPadTemplates.h"
#include "src/platform/cheatpad/FormKit.h"

namespace devtools {
namespace {

using engine::Object;
using platform::CheatPadTemplates;
namespace fk = platform::formkit;

Object* BuildView(Object* parent) {
  engine::ui::RectTransform* r = CheatPadTemplates::View("PlayRecordView", parent);
  auto* view = r->gameObject()->AddComponent<PlayRecordView>();
  view->sheetName = fk::MakeInputField(CheatPadTemplates::Row("sheetName", r->gameObject()), "sheet name",
                                       CheatPadTemplates::kFont);
  view->startButton = fk::MakeButton(CheatPadTemplates::Row("Start", r->gameObject()), "Start", CheatPadTemplates::kFont);
  view->stopButton = fk::MakeButton(CheatPadTemplates::Row("Stop", r->gameObject()), "Stop", CheatPadTemplates::kFont);
  // The click handlers hold a Ref and check it at each click, so they do not depend on a raw view
  // pointer staying valid.
  engine::Ref<PlayRecordView> ref(view);
  view->startButton->onClick.Add([ref] {
    if (PlayRecordView* v = ref.get()) v->OnClickStartRecord();
  });
  view->stopButton->onClick.Add([ref] {
    if (PlayRecordView* v = ref.get()) v->OnClickStopRecord();
  });
  // Filled in without a notification, since this is a default and not something the user typed.
  view->sheetName->SetTextWithoutNotify(PlayRecordView::DefaultSheetName());
  return r->gameObject();
}

}  // namespace

void PlayRecordView::RegisterTemplate() { engine::Templates::Register(kTemplateName, CheatPadTemplates::Pooled(BuildView)); }

std::string PlayRecordView::DefaultSheetName() {
  std::string product = engine::Application::productName();
  // The argument is an unsigned char because isspace is undefined for negative char values. A
  // product named "My Game" gives "MyGame:2024-03-07" on that day.
  product.erase(std::remove_if(product.begin(), product.end(), [](unsigned char c) { return std::isspace(c); }),
                product.end());
  return product + ":" + SvcPlatform::Core::SafeConvertUtil::DateTimeToString(foundation::DateTime::Now(), "yyyy-MM-dd");
}

// A recording may have been started or stopped while the view was disabled, so the field's state
// is brought up to date here.
void PlayRecordView::OnEnable() { RefreshEditable(); }

void PlayRecordView::OnClickStartRecord() {
  // The name is read at the click; later edits to the field cannot reach a recording that has
  // begun. Without a field nothing starts.
  if (engine::ui::InputField* field = sheetName.get()) PlayRecordManager::Instance().StartRecord(field->text());
  RefreshEditable();
}

void PlayRecordView::OnClickStopRecord() {
  PlayRecordManager::Instance().StopRecord();
  RefreshEditable();
}

void PlayRecordView::RefreshEditable() {
  // The null check lets this run before BuildView has wired the field.
  if (engine::ui::InputField* field = sheetName.get()) field->SetInteractable(!PlayRecordManager::Instance().IsActive());
}

}  // namespace devtools
