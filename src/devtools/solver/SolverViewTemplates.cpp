/*
 * Builds the Solver tab as a column of rows and registers that builder as a template. Small
 * helpers make one row, half row or field each; BuildSolverView puts the fields in place, stores
 * them in the SolverView and SheetNameHandler components, and connects their events to those
 * components' methods. Register also gives the manager a default player and sheet header, so a run
 * can be started from the tab without further preparation.
 */
#include "src/devtools/solver/SolverViewTemplates.h"

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/devtools/solver/AutoSolverHandler.h"
#include "src/devtools/solver/Match3SolverHeader.h"
#include "src/devtools/solver/SheetNameHandler.h"
#include "src/devtools/solver/SolverManager.h"
#include "src/devtools/solver/SolverView.h"
#include "src/foundation/pool/Recycler.h"
#include "src/platform/cheatpad/CheatPadElement.h"
#include "src/platform/cheatpad/FormKit.h"

namespace devtools {

namespace {

using engine::Object;
using engine::ui::RectTransform;
namespace fk = platform::formkit;

constexpr float kFont = 22;
constexpr float kRow = 40;

// The preferred height matters because the column does not stretch its children; the row's height
// comes from this layout element.
RectTransform* Row(const std::string& name, Object* parent) {
  RectTransform* r = fk::Box(name, parent, {600, kRow});
  auto* layout = r->gameObject()->AddComponent<engine::ui::LayoutElement>();
  layout->preferredH = kRow;
  return r;
}

// A row of two halves side by side.
std::pair<RectTransform*, RectTransform*> Halves(const std::string& name, Object* parent) {
  // Each half gives up 4 units at the middle: in a row 600 wide the left one spans 0 to 296 and
  // the right one 304 to 600.
  RectTransform* r = Row(name, parent);
  return {fk::Stretch("Left", r->gameObject(), {0, 0}, {0.5f, 1}, {0, 0}, {-4, 0}),
          fk::Stretch("Right", r->gameObject(), {0.5f, 0}, {1, 1}, {4, 0}, {0, 0})};
}

// Puts the form element on the cell's own object and the text box inside it. The key names the
// stored value, so two fields should not share one, and renaming a key loses what was stored under
// the old name.
platform::CheatPadInputField* Input(RectTransform* r, const std::string& key, const std::string& placeholder) {
  auto* field = r->gameObject()->AddComponent<platform::CheatPadInputField>();
  field->key = key;
  field->inputField = fk::MakeInputField(r, placeholder, kFont);
  return field;
}

platform::CheatPadToggle* Toggle(RectTransform* r, const std::string& key, const std::string& label) {
  auto* toggle = r->gameObject()->AddComponent<platform::CheatPadToggle>();
  toggle->key = key;
  toggle->toggle = fk::MakeToggle(r, label, kFont);
  return toggle;
}

platform::CheatPadSliderField* Slider(RectTransform* r, const std::string& key, float lo, float hi, bool integer) {
  auto* field = r->gameObject()->AddComponent<platform::CheatPadSliderField>();
  field->key = key;
  field->isInteger = integer;
  // The track stops 90 units short of the right edge and the value text takes the last 84, leaving
  // a gap of 6. In a half 296 wide the track runs from 0 to 206 and the text from 212 to 296.
  RectTransform* track = fk::Stretch("Slider", r->gameObject(), {0, 0}, {1, 1}, {0, 8}, {-90, -8});
  field->slider = fk::MakeSlider(track, lo, hi);
  RectTransform* text = fk::Stretch("Value", r->gameObject(), {1, 0}, {1, 1}, {-84, 0}, {0, 0});
  field->sliderText = fk::Label(text->gameObject(), "", kFont);
  return field;
}

void Caption(RectTransform* r, const std::string& text) { fk::Label(r->gameObject(), text, kFont, false); }

// Makes the rows from top to bottom in the order they are created, as the layout group places them
// by child order. Every cell hangs under the returned root object.
Object* BuildSolverView(Object* parent) {
  RectTransform* root = fk::Stretch("SolverView", parent, {0, 0}, {1, 1});
  auto* column = root->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 6;
  column->padding = {8, 8, 8, 8};
  column->childForceExpandHeight = false;
  Object* o = root->gameObject();
  // Added before the fields it refers to exist, so its references are null until the lines below
  // set them. That is why SolverView checks them, and why its Start repeats OnEnable.
  auto* view = o->AddComponent<SolverView>();

  RectTransform* nameRow = Row("SheetName", o);
  auto* names = nameRow->gameObject()->AddComponent<SheetNameHandler>();
  names->sheetName = fk::Label(nameRow->gameObject(), "", kFont, false);
  auto [dateCell, jobCell] = Halves("DateAndJob", o);
  names->date = fk::MakeInputField(dateCell, "yyyyMMdd", kFont);
  names->jobNumber = fk::MakeInputField(jobCell, "Job number", kFont);
  auto [labelCell, operatorCell] = Halves("LabelAndOperator", o);
  view->customLabel = Input(labelCell, "SolverView.customLabel", "Label");
  view->operatorName = Input(operatorCell, "SolverView.operatorName", "Operator");
  // The name handler and the view point to the same two input fields: the handler uses them for
  // the sheet name, while the view saves and locks them with the rest of the form.
  names->customLabel = view->customLabel;
  names->operatorName = view->operatorName;
  view->sheetNameHandler = names;
  // The callbacks capture a Ref and test it on each call, instead of a raw pointer that could
  // outlive the component.
  engine::Ref<SheetNameHandler> nameRef(names);
  auto compose = [nameRef](const std::string&) {
    if (SheetNameHandler* h = nameRef.get()) h->OnEndEdit();
  };
  names->date->onEndEdit.Add(compose);
  view->customLabel->inputField->onEndEdit.Add(compose);
  view->operatorName->inputField->onEndEdit.Add(compose);
  // The job number has a handler method of its own; the date, label and operator fields share the
  // one above.
  names->jobNumber->onEndEdit.Add([nameRef](const std::string&) {
    if (SheetNameHandler* h = nameRef.get()) h->OnEndEditJobNumber();
  });

  view->levels = Input(Row("Levels", o), "SolverView.levels", "Levels (1-20,35,40-)");
  auto [randomCell, countCell] = Halves("Random", o);
  view->randomMode = Toggle(randomCell, "SolverView.randomMode", "Random");
  view->randomModeCount = Slider(countCell, "SolverView.randomModeCount", 0, 100, true);
  auto [advanceCell, playsCell] = Halves("Plays", o);
  view->advanceAfterWinning = Toggle(advanceCell, "SolverView.advanceAfterWinning", "Advance on win");
  view->playCountText = Input(playsCell, "SolverView.playCount", "Plays per level");
  auto [multiplierCaption, multiplierCell] = Halves("MoveMultiplier", o);
  Caption(multiplierCaption, "Move multiplier");
  view->allowedMoveMultiplier = Slider(multiplierCell, "SolverView.allowedMoveMultiplier", 1, 5, false);
  auto [speedCaption, speedCell] = Halves("TimeScale", o);
  Caption(speedCaption, "Speed");
  // Kept in a local and not in the view, so EachElement does not reach it: the speed stays
  // adjustable during a run and is not saved by Solve.
  platform::CheatPadSliderField* speed = Slider(speedCell, "", 1, 8, false);

  auto [solveCell, stopCell] = Halves("Buttons", o);
  view->solveButton = fk::MakeButton(solveCell, "Solve", kFont);
  view->stopButton = fk::MakeButton(stopCell, "Stop", kFont);
  engine::Ref<SolverView> ref(view);
  view->solveButton->onClick.Add([ref] {
    if (SolverView* v = ref.get()) v->OnClickSolve();
  });
  view->stopButton->onClick.Add([ref] {
    if (SolverView* v = ref.get()) v->OnClickStop();
  });
  // Acts on every movement of the slider, unlike the run settings, which are read only when Solve
  // is clicked.
  speed->slider->onValueChanged.Add([ref](float value) {
    if (SolverView* v = ref.get()) v->OnChangedTimeScale(value);
  });
  o->AddComponent<TLRecycler>();
  return o;
}

}  // namespace

// Fills only what is still empty, so a handler or header set earlier is kept and a second call
// does not replace either. A handler set later through SetSolverHandler takes the default's place.
void SolverViewTemplates::Register() {
  engine::Templates::Register("pool/SolverView", BuildSolverView);
  // The game's own player plays the tab's runs, unless the game has given another.
  SolverManager& manager = SolverManager::Instance();
  if (!manager.SolverHandler()) manager.SetSolverHandler(std::make_shared<AutoSolverHandler>());
  if (!manager.SheetHeader) manager.SheetHeader = std::make_shared<Match3SolverHeader>();
}

}  // namespace devtools
