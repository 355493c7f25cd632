// The editor's details page: the panel values that need more room than the main
// screen has (author, easier weights, the four mission slots, the spawn rules and the
// obstacle difficulties). It lies over the palette while its toggle is on. BuildDetails
// makes it one group a step, in that order; RefreshDetails shows the model on it.
#include <algorithm>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "src/devtools/editor/EditScene.h"
#include "src/devtools/editor/EditSceneHandler.h"
#include "src/platform/cheatpad/FormKit.h"

namespace devtools {

namespace {

using engine::Object;
using engine::Vec2;
using engine::ui::RectTransform;
namespace fk = platform::formkit;

constexpr float kFont = 15;
constexpr float kRowH = 30;
// The page covers the palette, from just under the mission line to the screen's foot.
constexpr float kPageTop = -302, kPageBottom = -640;
constexpr float Row(int i) { return -320 - 33 * static_cast<float>(i); }

// The mission slots' value columns: their captions and where they stand.
constexpr const char* kMissionColumns[] = {"Type", "Colour", "Detail", "Count", "Life"};
constexpr float MissionColumnX(size_t c) { return -70.0f + 84.0f * static_cast<float>(c); }

void Caption(Object* parent, const std::string& text, Vec2 size, Vec2 at, bool centred = false) {
  RectTransform* r = fk::Box("Text", parent, size, at);
  fk::Label(r->gameObject(), text, kFont, centred);
}

engine::ui::Button* SmallButton(Object* parent, const std::string& name, const std::string& label, Vec2 size, Vec2 at,
                                std::function<void()> onClick) {
  engine::ui::Button* b = fk::MakeButton(fk::Box(name, parent, size, at), label, kFont);
  b->onClick.Add(std::move(onClick));
  return b;
}

}  // namespace

void EditScene::BindField(Object* parent, const std::string& name, Vec2 at, Vec2 size, Target target) {
  engine::ui::InputField* field = fk::MakeInputField(fk::Box(name, parent, size, at), "", kFont);
  engine::Ref<EditScene> self(this);
  field->onEndEdit.Add([self, target](const std::string& text) {
    EditScene* s = self.get();
    if (!s || !s->handler) return;
    int32_t v = 0;
    if (int32_t* slot = target(*s->handler); slot && ParseWhole(text, v)) *slot = v;
    s->Refresh();
  });
  bound_.push_back({field, std::move(target)});
}

void EditScene::BuildDetails(Object* ui) {
  Object* p = BuildDetailsPage(ui);
  BuildAuthor(p);
  BuildEasyWeights(p);
  BuildMissionSlots(p);
  BuildSpawnRules(p);
  BuildDifficulties(p);  // last, so their open lists draw over the rest
}

// The toggle and the page it shows. The page spans the canvas so its parts are placed in
// the canvas's own units; only its backing, over the palette, takes clicks, so the
// palette under it gets none.
Object* EditScene::BuildDetailsPage(Object* ui) {
  engine::Ref<EditScene> self(this);
  detailsToggle = fk::MakeToggle(fk::Box("Details", ui, {130, 40}, {290, -280}), "Details", 19);
  Object* p = fk::Box("Page", ui, {720, 1280})->gameObject();
  fk::Fill(fk::Box("Back", p, {720, kPageTop - kPageBottom}, {0, (kPageTop + kPageBottom) / 2}),
           {fk::kPanel.r, fk::kPanel.g, fk::kPanel.b, 1});  // opaque: the palette must not show through
  details = p;
  p->SetActive(false);
  detailsToggle->onValueChanged.Add([self](bool on) {
    if (self && self->details) self->details->SetActive(on);
  });
  return p;
}

// Row 0: the author (the difficulties share the row).
void EditScene::BuildAuthor(Object* p) {
  engine::Ref<EditScene> self(this);
  Caption(p, "Author", {80, kRowH}, {-315, Row(0)});
  authorField = fk::MakeInputField(fk::Box("Author", p, {230, kRowH}, {-155, Row(0)}), "", kFont);
  authorField->onEndEdit.Add([self](const std::string& text) {
    if (self && self->handler) self->handler->conditions.author = text;
  });
}

// Row 1: the easier colour weights, laid out as the weights above.
void EditScene::BuildEasyWeights(Object* p) {
  Caption(p, "Easy", {90, kRowH}, {-310, Row(1)});
  const char* colours[] = {"B", "R", "P", "Y", "G", "O"};
  int32_t EditRate::*weights[] = {&EditRate::blue,   &EditRate::red,   &EditRate::pink,
                                  &EditRate::yellow, &EditRate::green, &EditRate::orange};
  for (size_t i = 0; i < 6; ++i) {
    const float x = -225.0f + 97.0f * static_cast<float>(i);
    Caption(p, colours[i], {24, kRowH}, {x, Row(1)}, true);
    auto w = weights[i];
    BindField(p, std::string("Easy ") + colours[i], {x + 48, Row(1)}, {66, kRowH},
              [w](EditSceneHandler& m) { return &(m.conditions.easyRate.*w); });
  }
}

// Rows 2 to 6: the four mission slots under their columns' captions.
void EditScene::BuildMissionSlots(Object* p) {
  Caption(p, "Missions", {200, kRowH}, {-260, Row(2)});
  for (size_t c = 0; c < 5; ++c) Caption(p, kMissionColumns[c], {80, kRowH}, {MissionColumnX(c), Row(2)}, true);
  for (size_t slot = 0; slot < EditLevelConditions::kMissionSlots; ++slot) BuildMissionSlot(p, slot);
}

// A mission slot: its kind chosen by a toggle group, and five values.
void EditScene::BuildMissionSlot(Object* p, size_t slot) {
  engine::Ref<EditScene> self(this);
  const char* kinds[] = {"None", "Block", "Layer"};
  int32_t MissionConditions::*values[] = {&MissionConditions::type, &MissionConditions::blockColor,
                                          &MissionConditions::detailType, &MissionConditions::missionCount,
                                          &MissionConditions::blockLife};
  const float y = Row(3 + static_cast<int>(slot));
  const std::string prefix = "Mission " + std::to_string(slot + 1);
  Caption(p, std::to_string(slot + 1), {24, kRowH}, {-345, y}, true);
  Object* groupObject = fk::Box(prefix, p, {200, kRowH}, {-240, y})->gameObject();
  auto* group = groupObject->AddComponent<engine::ui::ToggleGroup>();
  for (int32_t k = 0; k < 3; ++k) {
    engine::ui::Toggle* t =
        fk::MakeToggle(fk::Box(kinds[k], groupObject, {62, kRowH}, {-66.0f + 66.0f * static_cast<float>(k), 0}),
                       kinds[k], kFont);
    t->SetGroup(group);
    t->onValueChanged.Add([self, slot, k](bool on) {
      if (on && self && self->handler) self->handler->conditions.mission[slot].missionType = k;
    });
    missionKinds[slot][static_cast<size_t>(k)] = t;
  }
  for (size_t c = 0; c < 5; ++c) {
    auto v = values[c];
    BindField(p, prefix + " " + kMissionColumns[c], {MissionColumnX(c), y}, {76, kRowH},
              [slot, v](EditSceneHandler& m) { return &(m.conditions.mission[slot].*v); });
  }
}

// Rows 7 to 9: the spawn rules, one shown at a time, with its columns as a list.
void EditScene::BuildSpawnRules(Object* p) {
  engine::Ref<EditScene> self(this);
  const float y = Row(7);
  spawnText = fk::Label(fk::Box("Spawn rule", p, {150, kRowH}, {-285, y})->gameObject(), "", kFont);
  BuildSpawnButtons(p, y);
  Caption(p, "Cols", {50, kRowH}, {40, y});
  colsField = fk::MakeInputField(fk::Box("Spawn Cols", p, {250, kRowH}, {210, y}), "0,1,2", kFont);
  colsField->onEndEdit.Add([self](const std::string& text) {
    if (self) self->OnEditCols(text);
  });
  BuildSpawnValues(p);
}

// The buttons that step through the spawn rules, add one and remove the one shown.
void EditScene::BuildSpawnButtons(Object* p, float y) {
  engine::Ref<EditScene> self(this);
  auto step = [self](int by) {
    EditScene* s = self.get();
    if (!s || !s->handler) return;
    const int n = static_cast<int>(s->handler->conditions.spawn.size());
    s->spawnShown = std::clamp(s->spawnShown + by, 0, std::max(n - 1, 0));
  };
  SmallButton(p, "Spawn <", "<", {36, kRowH}, {-190, y}, [step] { step(-1); });
  SmallButton(p, "Spawn >", ">", {36, kRowH}, {-150, y}, [step] { step(1); });
  SmallButton(p, "Spawn add", "Add", {56, kRowH}, {-100, y}, [self] {
    if (!self || !self->handler) return;
    auto& rules = self->handler->conditions.spawn;
    rules.emplace_back();
    self->spawnShown = static_cast<int>(rules.size()) - 1;
  });
  SmallButton(p, "Spawn remove", "Remove", {76, kRowH}, {-30, y}, [self] {
    if (!self || !self->handler) return;
    auto& rules = self->handler->conditions.spawn;
    if (self->spawnShown < 0 || self->spawnShown >= static_cast<int>(rules.size())) return;
    rules.erase(rules.begin() + self->spawnShown);
    self->spawnShown = std::clamp(self->spawnShown, 0, std::max(static_cast<int>(rules.size()) - 1, 0));
  });
}

// Rows 8 and 9: the shown rule's eight values, "-" while there is no rule.
void EditScene::BuildSpawnValues(Object* p) {
  engine::Ref<EditScene> self(this);
  const char* ruleNames[] = {"Type", "Detail", "Colour", "Life", "Max", "Min", "Count", "Interval"};
  int32_t SpawnConditions::*ruleValues[] = {&SpawnConditions::blockType, &SpawnConditions::detailType,
                                            &SpawnConditions::blockColor, &SpawnConditions::blockLife,
                                            &SpawnConditions::max,        &SpawnConditions::min,
                                            &SpawnConditions::spawnCount, &SpawnConditions::interval};
  for (size_t i = 0; i < 8; ++i) {
    const float x = -330.0f + 176.0f * static_cast<float>(i % 4);
    const float y = Row(8 + static_cast<int>(i / 4));
    Caption(p, ruleNames[i], {80, kRowH}, {x + 25, y});
    auto v = ruleValues[i];
    BindField(p, std::string("Spawn ") + ruleNames[i], {x + 115, y}, {76, kRowH}, [self, v](EditSceneHandler& m) {
      const int at = self ? self->spawnShown : -1;
      auto& rules = m.conditions.spawn;
      return at >= 0 && at < static_cast<int>(rules.size()) ? &(rules[static_cast<size_t>(at)].*v) : nullptr;
    });
  }
}

// Row 0, end: the two obstacle difficulties.
void EditScene::BuildDifficulties(Object* p) {
  engine::Ref<EditScene> self(this);
  const std::vector<std::string> levels{"EASY", "NORMAL", "HARD"};
  Caption(p, "Pot", {50, kRowH}, {0, Row(0)});
  magicpotDropdown = fk::MakeDropdown(fk::Box("Magic pot", p, {110, kRowH}, {85, Row(0)}), levels, kFont);
  magicpotDropdown->onValueChanged.Add([self](int v) {
    if (self && self->handler) self->handler->conditions.magicpotType = v;
  });
  Caption(p, "Cobra", {60, kRowH}, {175, Row(0)});
  cobraDropdown = fk::MakeDropdown(fk::Box("Cobra", p, {110, kRowH}, {290, Row(0)}), levels, kFont);
  cobraDropdown->onValueChanged.Add([self](int v) {
    if (self && self->handler) self->handler->conditions.cobraType = v;
  });
}

void EditScene::OnEditCols(const std::string& text) {
  EditSceneHandler* m = handler.get();
  if (!m) return;
  auto& rules = m->conditions.spawn;
  if (spawnShown < 0 || spawnShown >= static_cast<int>(rules.size())) return;
  std::vector<int32_t> cols;
  std::string_view rest(text);
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    int32_t v = 0;
    if (!ParseWhole(std::string(item), v)) return;
    cols.push_back(v);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  rules[static_cast<size_t>(spawnShown)].cols = std::move(cols);
}

void EditScene::RefreshDetails() {
  EditSceneHandler* m = handler.get();
  if (!m) return;
  const auto& c = m->conditions;
  for (BoundField& b : bound_) {
    engine::ui::InputField* f = b.field.get();
    if (!f || f->isFocused()) continue;
    const int32_t* v = b.target(*m);
    f->SetTextWithoutNotify(v ? std::to_string(*v) : "-");
  }
  if (engine::ui::InputField* f = authorField.get(); f && !f->isFocused()) f->SetTextWithoutNotify(c.author);
  const int n = static_cast<int>(c.spawn.size());
  spawnShown = std::clamp(spawnShown, 0, std::max(n - 1, 0));
  if (spawnText)
    spawnText->SetText(n ? "Spawn " + std::to_string(spawnShown + 1) + " / " + std::to_string(n) : "Spawn: none");
  if (engine::ui::InputField* f = colsField.get(); f && !f->isFocused()) {
    std::string cols;
    if (spawnShown < n)
      for (int32_t col : c.spawn[static_cast<size_t>(spawnShown)].cols)
        cols += (cols.empty() ? "" : ",") + std::to_string(col);
    f->SetTextWithoutNotify(cols);
  }
  for (size_t slot = 0; slot < missionKinds.size(); ++slot)
    for (size_t k = 0; k < 3; ++k)
      if (engine::ui::Toggle* t = missionKinds[slot][k].get())
        t->SetIsOnWithoutNotify(static_cast<int32_t>(k) == c.mission[slot].missionType);
  if (engine::ui::Dropdown* d = magicpotDropdown.get(); d && !d->isExpanded()) d->SetValueWithoutNotify(c.magicpotType);
  if (engine::ui::Dropdown* d = cobraDropdown.get(); d && !d->isExpanded()) d->SetValueWithoutNotify(c.cobraType);
}

}  // namespace devtools
