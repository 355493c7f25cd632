#include "src/platform/cheatpad/CheatPadTemplates.h"

#include <string>
#include <utility>

#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/foundation/pool/Recycler.h"
#include "src/platform/cheatpad/CheatPadElement.h"
#include "src/platform/cheatpad/CheatPadObject.h"
#include "src/platform/cheatpad/CheatPadTabView.h"
#include "src/platform/cheatpad/CheatView.h"
#include "src/platform/cheatpad/FormKit.h"
#include "src/platform/cheatpad/GestureDetector.h"
#include "src/platform/cheatpad/ToggleActivator.h"

namespace platform {

namespace {

using engine::Object;
using engine::ui::RectTransform;
namespace fk = formkit;

constexpr float kFont = CheatPadTemplates::kFont;
constexpr float kTabHeight = 64;
constexpr float kTabFont = 22;

Object* BuildWindow(Object* parent) {
  Object* o = Object::Create("CheatPadObject", parent);
  o->AddComponent<PreserveObject>();
  auto* window = o->AddComponent<CheatPadObject>();

  auto* canvas = Object::Create("Canvas", o)->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = 30000;  // over every screen of the game
  auto* scaler = canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {720, 720};
  scaler->matchWidthOrHeight = 0.5f;
  window->canvas = canvas->gameObject();
  window->canvasScaler = scaler;

  RectTransform* dim = fk::Stretch("Dim", canvas->gameObject(), {0, 0}, {1, 1});
  fk::Fill(dim, {0, 0, 0, 0.55f});  // holds the game's input while the pad is open
  RectTransform* panel = fk::Stretch("Panel", canvas->gameObject(), {0, 0}, {1, 1}, {16, 16}, {-16, -16});
  fk::Fill(panel, fk::kPanel);

  RectTransform* tabs = fk::Stretch("Tabs", panel->gameObject(), {0, 1}, {1, 1}, {8, -8 - kTabHeight}, {-150, -8});
  auto* row = tabs->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childForceExpandWidth = true;  // the tabs share the bar
  window->toggleGroup = tabs->gameObject()->AddComponent<engine::ui::ToggleGroup>();

  RectTransform* close = fk::Stretch("Close", panel->gameObject(), {1, 1}, {1, 1}, {-140, -8 - kTabHeight}, {-8, -8});
  engine::ui::Button* closeButton = fk::MakeButton(close, "Close", kFont);
  engine::Ref<CheatPadObject> ref(window);
  closeButton->onClick.Add([ref] {
    if (CheatPadObject* w = ref.get()) w->OnClickClose();
  });

  window->viewParent = fk::Stretch("Views", panel->gameObject(), {0, 0}, {1, 1}, {8, 8}, {-8, -16 - kTabHeight});

  // Outside the canvas, so they listen while the pad is closed.
  Object* detectors = Object::Create("Detectors", o);
  BaseGestureDetector* list[] = {detectors->AddComponent<MultiTouchGestureDetector>(),
                                 detectors->AddComponent<RightClickGestureDetector>()};
  for (BaseGestureDetector* d : list)
    d->onGestureAccepted.Add([ref] {
      if (CheatPadObject* w = ref.get()) w->OnGestureAccepted();
    });
  return o;
}

Object* BuildTab(Object* parent) {
  RectTransform* r = fk::Box("CheatPadTabView", parent, {120, kTabHeight});
  auto* layout = r->gameObject()->AddComponent<engine::ui::LayoutElement>();
  layout->preferredW = 120;
  layout->preferredH = kTabHeight;
  auto* tab = r->gameObject()->AddComponent<CheatPadTabView>();
  tab->toggle = fk::MakeToggle(r, "", kTabFont);
  tab->titleText = r->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
  tab->toggleActivator = r->gameObject()->AddComponent<ToggleActivator>();
  return r->gameObject();
}

RectTransform* View(const std::string& name, Object* parent) { return CheatPadTemplates::View(name, parent); }

Object* BuildCheatView(Object* parent) {
  RectTransform* r = View("CheatView", parent);
  auto* view = r->gameObject()->AddComponent<CheatView>();
  view->cheatParent = r->gameObject();
  return r->gameObject();
}

// The tabs whose tools are not part of this program: a titled, empty view.
Object* BuildEmptyView(Object* parent, const std::string& name, const std::string& title) {
  RectTransform* r = View(name, parent);
  RectTransform* line = fk::Box("Title", r->gameObject(), {600, 48});
  r->gameObject()->AddComponent<CheatPadLabel>();
  fk::Label(line->gameObject(), title, kFont, false);
  return r->gameObject();
}

RectTransform* Row(const std::string& name, Object* parent) { return CheatPadTemplates::Row(name, parent); }

Object* BuildButton(Object* parent) {
  RectTransform* r = Row("CheatPadButton", parent);
  auto* element = r->gameObject()->AddComponent<CheatPadButton>();
  element->button = fk::MakeButton(r, "", kFont);
  element->buttonName = r->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
  return r->gameObject();
}

Object* BuildToggle(Object* parent) {
  RectTransform* r = Row("CheatPadToggle", parent);
  r->gameObject()->AddComponent<CheatPadToggle>()->toggle = fk::MakeToggle(r, "", kFont);
  return r->gameObject();
}

Object* BuildSlider(Object* parent) {
  RectTransform* r = Row("CheatPadSliderField", parent);
  auto* element = r->gameObject()->AddComponent<CheatPadSliderField>();
  RectTransform* track = fk::Stretch("Slider", r->gameObject(), {0, 0}, {1, 1}, {0, 12}, {-120, -12});
  element->slider = fk::MakeSlider(track, 0, 1);
  RectTransform* text = fk::Stretch("Value", r->gameObject(), {1, 0}, {1, 1}, {-110, 0}, {0, 0});
  element->sliderText = fk::Label(text->gameObject(), "", kFont);
  return r->gameObject();
}

Object* BuildInputField(Object* parent) {
  RectTransform* r = Row("CheatPadInputField", parent);
  r->gameObject()->AddComponent<CheatPadInputField>()->inputField = fk::MakeInputField(r, "", kFont);
  return r->gameObject();
}

Object* BuildLabel(Object* parent) {
  RectTransform* r = Row("CheatPadLabel", parent);
  r->gameObject()->AddComponent<CheatPadLabel>();
  fk::Label(r->gameObject(), "", kFont, false);
  return r->gameObject();
}

// A tab whose tool has not registered its own view keeps it.
void RegisterIfAbsent(const std::string& name, engine::Templates::Builder build) {
  if (!engine::Templates::Exists(name)) engine::Templates::Register(name, std::move(build));
}

}  // namespace

// A view filling its area, its contents stacked from the top.
RectTransform* CheatPadTemplates::View(const std::string& name, Object* parent) {
  RectTransform* r = fk::Stretch(name, parent, {0, 0}, {1, 1});
  auto* column = r->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 8;
  column->padding = {8, 8, 8, 8};
  column->childForceExpandHeight = false;
  return r;
}

RectTransform* CheatPadTemplates::Row(const std::string& name, Object* parent) {
  RectTransform* r = fk::Box(name, parent, {600, 56});
  auto* layout = r->gameObject()->AddComponent<engine::ui::LayoutElement>();
  layout->preferredH = 56;
  return r;
}

// A pooled part: what the builder makes, recyclable.
engine::Templates::Builder CheatPadTemplates::Pooled(engine::Templates::Builder build) {
  return [build = std::move(build)](Object* parent) {
    Object* o = build(parent);
    if (o) o->AddComponent<TLRecycler>();
    return o;
  };
}

void CheatPadTemplates::Register() {
  using engine::Templates;
  Templates::Register("CheatPadObject", BuildWindow);
  Templates::Register("pool/CheatPadTabView", Pooled(BuildTab));
  Templates::Register("pool/CheatPadButton", Pooled(BuildButton));
  Templates::Register("pool/CheatView", Pooled(BuildCheatView));
  RegisterIfAbsent("pool/SolverView", Pooled([](Object* p) { return BuildEmptyView(p, "SolverView", "Solver"); }));
  RegisterIfAbsent("pool/PlayRecordView", Pooled([](Object* p) { return BuildEmptyView(p, "PlayRecordView", "PlayRecord"); }));
  Templates::Register("pool/CheatPadToggle", Pooled(BuildToggle));
  Templates::Register("pool/CheatPadSliderField", Pooled(BuildSlider));
  Templates::Register("pool/CheatPadInputField", Pooled(BuildInputField));
  Templates::Register("pool/CheatPadLabel", Pooled(BuildLabel));
}

}  // namespace platform
