// The editor's main screen: Build makes it in steps from the top of the screen down (the
// previews, the title line, the settings panel, the palette, then the details page of
// EditSceneDetails.cpp over it), and the rest shows the model and takes the keys.
#include "src/devtools/editor/EditScene.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/LoadPhases.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"
#include "src/board/view/BlockHandler.h"
#include "src/board/view/DirectionHandler.h"
#include "src/board/view/LayerHandler.h"
#include "src/devtools/editor/EditSceneHandler.h"
#include "src/foundation/data/DataContainer.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/Root.h"
#include "src/platform/cheatpad/FormKit.h"
#include "src/scene/Scene.h"
#include "src/scene/Widget.h"

namespace devtools {

namespace {

using engine::Object;
using engine::Vec2;
using engine::ui::RectTransform;
namespace fk = platform::formkit;

// The screen the layout is drawn for; wider or taller screens scale it by width.
constexpr Vec2 kReference{720, 1280};
// The board's camera: 64 canvas units per world unit, the board's centre 4.2 units above
// the screen's centre, so the board fills the upper part.
constexpr float kOrthoSize = 10;
constexpr float kCameraY = -4.2f;
constexpr float kPreviewY = -0.8f;  // the previews, below the board, from the screen's centre
constexpr float kPaletteFont = 15;
constexpr float kPanelFont = 19;

// A palette operation's label: its handler's name without the words every label shares.
std::string PaletteLabel(PaletteOp op) {
  std::string s(EditPalette::Name(op).substr(7));  // after "OnClick"
  auto cut = [&](std::string_view word, std::string_view with) {
    if (size_t at = s.find(word); at != std::string::npos) s.replace(at, word.size(), with);
  };
  cut("Blocker", "");
  cut("Combination", "");
  cut("Treasurechest", "Chest");
  cut("ColorStoneslab", "ColSlab");
  cut("Stoneslab", "Slab");
  if (s.starts_with("Sinker")) cut("Down", "Dn");
  cut("Direction", "Dir ");
  cut("Layer", "Layer ");
  cut("Item", "Item ");
  cut("Sinker", "");
  if (s.starts_with("Block")) s = s.substr(5);
  cut("Plus", "+");
  cut("Minus", "-");
  return s;
}

template <class E>
std::string NameOf(int32_t v, std::initializer_list<const char*> names) {
  const auto i = static_cast<size_t>(v);
  return i < names.size() ? std::string(names.begin()[i]) : std::to_string(v);
}

std::string BlockTypeName(int32_t v) {
  return NameOf<board::BlockType>(v, {"NONE", "NORMAL", "ITEM", "SINKER", "BLOCKER", "WATER", "COMBINATION",
                                      "EMPTYWATER"});
}
std::string LayerTypeName(int32_t v) {
  return NameOf<board::LayerType>(v, {"NONE", "BUBBLE", "CAGE", "EMPTY", "LOCK", "UNLOCK", "DUSTMAN", "JAM"});
}

engine::ui::Button* PanelButton(Object* parent, const std::string& label, Vec2 size, Vec2 at,
                                std::function<void()> onClick) {
  std::string name = label;
  std::replace(name.begin(), name.end(), '/', '-');  // a slash would read as a path
  RectTransform* r = fk::Box(name, parent, size, at);
  engine::ui::Button* b = fk::MakeButton(r, label, kPanelFont);
  b->onClick.Add(std::move(onClick));
  return b;
}

engine::ui::Text* PanelLabel(Object* parent, const std::string& text, Vec2 size, Vec2 at, bool centred = false) {
  RectTransform* r = fk::Box("Text", parent, size, at);
  return fk::Label(r->gameObject(), text, kPanelFont, centred);
}

// Canvas y of a line `fromTop` units below the top of the reference screen.
constexpr float FromTop(float fromTop) { return kReference.y / 2 - fromTop; }

// The settings panel's rows, from the canvas's centre.
constexpr float kRowLevel = -100, kRowStars = -146, kRowWeights = -192, kRowCommands = -238, kRowMissions = -280;

// The canvas the interface is laid out on, scaled to the screen's width.
Object* MakeCanvas(Object* member) {
  auto* canvas = Object::Create("Canvas", member)->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = 10;
  auto* scaler = canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = kReference;
  scaler->matchWidthOrHeight = 0;
  return canvas->gameObject();
}

// The settings panel's commands, in a row.
void BuildCommands(Object* ui, const engine::Ref<EditSceneHandler>& h) {
  struct Command {
    const char* label;
    std::function<void(EditSceneHandler&)> run;
  };
  const Command commands[] = {
      {"Load", [](EditSceneHandler& m) { m.conditions.LoadLevel(m.conditions.levelIndex); }},
      {"New", [](EditSceneHandler& m) { m.conditions.New(m.conditions.levelLength); }},
      {"Insert", [](EditSceneHandler& m) { m.conditions.Add(m.conditions.levelIndex - 1); }},
      {"Save", [](EditSceneHandler& m) { m.conditions.SaveLevel(m.conditions.levelIndex - 1); }},
      {"Merge", [](EditSceneHandler& m) { m.conditions.Merge(); }},
      {"Missions", [](EditSceneHandler& m) { m.conditions.AutoMission(); }},
      {"Check all", [](EditSceneHandler& m) { m.OnClickCheckVaild(); }},
      {"Fill", [](EditSceneHandler& m) { m.InitFull(); }},
  };
  for (size_t i = 0; i < std::size(commands); ++i) {
    std::function<void(EditSceneHandler&)> run = commands[i].run;
    PanelButton(ui, commands[i].label, {84, 42}, {-315.0f + 90.0f * static_cast<float>(i), kRowCommands}, [h, run] {
      if (h) run(*h);
    });
  }
}

// The palette: every operation as one labelled button, in the order of the table; under
// the title, the keys' hint.
void BuildPalette(Object* ui, engine::Ref<EditSceneHandler> h) {
  const int columns = 8;
  const Vec2 cellSize{88, 34};
  const float paletteTop = -320;
  for (size_t i = 0; i < EditPalette::kOperations; ++i) {
    const auto op = static_cast<PaletteOp>(i);
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const Vec2 at{-315.0f + 90.0f * static_cast<float>(col), paletteTop - 37.0f * static_cast<float>(row)};
    RectTransform* r = fk::Box(std::string(EditPalette::Name(op)), ui, cellSize, at);
    engine::ui::Button* b = fk::MakeButton(r, PaletteLabel(op), kPaletteFont);
    b->onClick.Add([h, op] {
      if (h) h->palette.Apply(op);
    });
  }
  RectTransform* hint = fk::Box("Keys", ui, {700, 22}, {0, FromTop(66)});
  fk::Label(hint->gameObject(), "A: save and play   Z / X: level   Esc: title   left drag: paint   right drag: erase",
            kPaletteFont, true);
}

// Opens the editor once the director has led to the title, then goes.
class EditorDoor : public engine::Component {
 public:
  void Update() override {
    Object* current = scene::Scene::CurrentScene();
    if (!current || current->name() != "MainScene" || scene::Scene::IsSceneChanging()) return;
    scene::Scene::ChangeTo(EditScene::kName);
    Object::Destroy(gameObject());
  }
};

}  // namespace

int EditScene::RegisterStartup(bool open) {
  return engine::LoadPhases::Register(engine::LoadPhase::AfterSceneLoad, [open] {
    auto installed = [open] {
      if (!Install()) return false;
      if (open) Object::Create("EditorDoor")->AddComponent<EditorDoor>();
      return true;
    };
    if (installed()) return;
    // A first scene before the game's (the loading screen): the editor joins the game's
    // screens once their scene has been built.
    auto done = std::make_shared<bool>(false);
    engine::SceneManager::AddSceneLoaded([installed, done](const std::string&) {
      if (!*done) *done = installed();
    });
  });
}

EditScene* EditScene::Build(Object* scenes) {
  Object* member = game::ScreenBuilder::BuildMember(kName, scenes);
  auto* screen = member->AddComponent<EditScene>();
  if (engine::Transform* camT = member->transform().Find("cam")) {
    screen->cam = camT->gameObject()->GetComponent<engine::Camera>();
    camT->SetLocalPosition({0, kCameraY, -10});
    screen->cam->orthographicSize = kOrthoSize;
  }
  auto* model = member->AddComponent<EditSceneHandler>();
  model->editCtrl->viewCamera = screen->cam;
  screen->handler = model;

  screen->BuildPreviews(member);
  Object* ui = MakeCanvas(member);
  screen->BuildTitleLine(ui);
  screen->selectionText = PanelLabel(ui, "", {420, 60}, {-140, kPreviewY * 64});  // left of the previews
  screen->BuildSettings(ui);
  BuildPalette(ui, model);
  screen->BuildDetails(ui);  // last, so the page lies over the palette
  engine::Ref<EditScene> self(screen);
  model->palette.onSelect.Subscribe([self](EditType) {
    if (self) self->RefreshPreviews();
  });
  member->SetActive(false);
  return screen;
}

// The previews of the selection, in the world beside their labels.
void EditScene::BuildPreviews(Object* member) {
  Object* previews = Object::Create("Previews", member);
  previews->transform().SetLocalPosition({0, kCameraY + kPreviewY, -1});
  currentDirection = scene::Widget::Create<board::DirectionHandler>();
  currentLayer = scene::Widget::Create<board::LayerHandler>();
  Object* blockParent = Object::Create("currentBlock", previews);
  blockPreviewParent = blockParent;
  const float xs[] = {1.6f, 2.8f, 4.0f};  // direction, layer, block
  for (int i = 0; i < 2; ++i) {
    engine::Component* view = i == 0 ? static_cast<engine::Component*>(currentDirection.get())
                                     : static_cast<engine::Component*>(currentLayer.get());
    if (!view) continue;
    view->transform().SetParent(&previews->transform(), false);
    view->transform().SetLocalPosition({xs[i], 0, 0});
  }
  blockParent->transform().SetLocalPosition({xs[2], 0, -0.5f});
}

// The title line: the level number and the data set.
void EditScene::BuildTitleLine(Object* ui) {
  engine::Ref<EditScene> self(this);
  levelText = PanelLabel(ui, "", {430, 44}, {-135, FromTop(30)});
  setText = PanelLabel(ui, "", {150, 44}, {150, FromTop(30)});
  PanelButton(ui, "Set A/B", {110, 44}, {295, FromTop(30)}, [self] {
    if (self) self->OnClickSetLabel();
  });
}

// The settings panel: the level number and values, the commands and the mission line.
void EditScene::BuildSettings(Object* ui) {
  engine::Ref<EditSceneHandler> h(handler);
  PanelButton(ui, "<", {44, 42}, {-330, kRowLevel}, [h] {
    if (h && h->conditions.levelIndex > 1) --h->conditions.levelIndex;
  });
  PanelButton(ui, ">", {44, 42}, {-130, kRowLevel}, [h] {
    if (h && h->conditions.levelIndex < h->conditions.levelLength) ++h->conditions.levelIndex;
  });
  PanelLabel(ui, "Level", {150, 42}, {-230, kRowLevel}, true);
  const char* fieldNames[] = {"Moves", "Star 1", "Star 2", "Star 3"};
  for (int i = 0; i < 4; ++i) {
    const float x = i == 0 ? 40.0f : -330.0f + 230.0f * static_cast<float>(i - 1) + 100;
    const float y = i == 0 ? kRowLevel : kRowStars;
    PanelLabel(ui, fieldNames[i], {90, 42}, {x - 40, y});
    BuildValueField(ui, fieldNames[i], {110, 42}, {x + 70, y}, i);
  }
  // The colour weights, BLUE to ORANGE.
  PanelLabel(ui, "Weights", {90, 42}, {-310, kRowWeights});
  const char* colours[] = {"B", "R", "P", "Y", "G", "O"};
  for (int i = 0; i < 6; ++i) {
    const float x = -225.0f + 97.0f * static_cast<float>(i);
    PanelLabel(ui, colours[i], {24, 42}, {x, kRowWeights}, true);
    BuildValueField(ui, std::string("Weight ") + colours[i], {66, 42}, {x + 48, kRowWeights}, 4 + i);
  }
  BuildCommands(ui, h);
  missionText = PanelLabel(ui, "", {560, 40}, {-70, kRowMissions});
}

// One of valueFields, numbered as they are.
void EditScene::BuildValueField(Object* ui, const std::string& name, Vec2 size, Vec2 at, int index) {
  engine::Ref<EditScene> self(this);
  RectTransform* r = fk::Box(name, ui, size, at);
  engine::ui::InputField* field = fk::MakeInputField(r, "0", kPanelFont);
  field->onEndEdit.Add([self, index](const std::string& text) {
    if (self) self->OnEditValue(index, text);
  });
  valueFields[static_cast<size_t>(index)] = field;
}

bool EditScene::Install() {
  Object* scenes = Object::Find(scene::Scene::kGameSceneName);
  if (!scenes) return false;
  if (!scenes->transform().Find(kName)) Build(scenes);
  return true;
}

void EditScene::Awake() {
  HandleWith("OnEnterScene", [this](const std::any& param) -> std::any {
    OnEnterScene(param);
    return {};
  });
  Handle("OnLeaveScene", &EditScene::OnLeaveScene);
  Handle("OnEscape", &EditScene::OnEscape);
  Handle("DoDataExchange", &EditScene::DoDataExchange);
}

void EditScene::OnEnterScene(const std::any&) {
  // The editor's camera keeps its own framing of the board; the look comes from the main one.
  if (engine::Camera* main = engine::Camera::main(); main && cam && main != cam.get()) {
    cam->backgroundColor = main->backgroundColor;
    cam->depth = main->depth;
  }
  if (setText) setText->gameObject()->SetActive(false);
  time = 0;
  if (EditSceneHandler* m = handler.get()) m->Enter();
  RefreshPreviews();
  Refresh();
}

void EditScene::OnLeaveScene() {
  if (EditSceneHandler* m = handler.get()) m->Leave();
}

void EditScene::OnEscape() { scene::Scene::ChangeTo("MainScene"); }

void EditScene::OnClickSetLabel() {
  using Container = foundation::DataContainer<Data::Root>;
  std::string set = Container::GetPostfix();
  if (set == "A") set = "B";
  else if (set == "B") set = "A";
  Container::SetPostfix(set);
  engine::Prefs::SetString(kDataSetKey, set);
  Container::Reload();
  if (setText) setText->gameObject()->SetActive(false);
}

bool EditScene::ParseWhole(const std::string& text, int32_t& v) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc() && end == text.data() + text.size() && v >= 0) return true;
  engine::Console::LogWarning("Level editor: \"" + text + "\" is not a whole number of 0 or more; the value stays");
  return false;
}

void EditScene::OnEditValue(int field, const std::string& text) {
  EditSceneHandler* m = handler.get();
  if (!m) return;
  int32_t v = 0;
  if (!ParseWhole(text, v)) {
    Refresh();
    return;
  }
  auto& c = m->conditions;
  int32_t* targets[] = {&c.touch,     &c.starCount.star1, &c.starCount.star2, &c.starCount.star3,
                        &c.rate.blue, &c.rate.red,        &c.rate.pink,       &c.rate.yellow,
                        &c.rate.green, &c.rate.orange};
  if (field >= 0 && field < static_cast<int>(std::size(targets))) *targets[field] = v;
  Refresh();
}

void EditScene::Update() {
  time += static_cast<float>(engine::Time::deltaTime());
  KeyCommands();
  Refresh();
}

void EditScene::KeyCommands() {
  using engine::Input;
  using engine::Key;
  EditSceneHandler* m = handler.get();
  if (!m) return;
  auto& c = m->conditions;
  if (Input::GetKey(Key::A) && time > 0.1f) {
    if (m->Save(c.levelIndex - 1, "update", false)) {
      m->LoadLevelLength();
      m->LevelSelect(c.levelIndex - 1);
      if (auto data = game::Root::Data()) data->currentLevel = m->level;
      scene::Scene::ChangeTo("PlayScene", std::array<bool, 3>{false, false, false});
      time = -100;  // a held key does not fire again during the change
    } else {
      time = 0;  // the check has said why; a held key retries
    }
  }
  if (Input::GetKey(Key::Z) && time > 0.1f && c.levelIndex > 1) {
    --c.levelIndex;
    time = 0;
  }
  if (Input::GetKey(Key::X) && time > 0.1f && c.levelIndex < c.levelLength) {
    ++c.levelIndex;
    time = 0;
  }
}

void EditScene::Refresh() {
  EditSceneHandler* m = handler.get();
  if (!m) return;
  const auto& c = m->conditions;
  if (levelText)
    levelText->SetText("Level " + std::to_string(c.levelIndex) + " / " + std::to_string(c.levelLength) + "   (" +
                       foundation::DataContainer<Data::Root>::GetPostfix() + ")");
  if (setText) setText->SetText(foundation::DataContainer<Data::Root>::GetPostfix());
  const int32_t values[] = {c.touch,     c.starCount.star1, c.starCount.star2, c.starCount.star3, c.rate.blue,
                            c.rate.red,  c.rate.pink,       c.rate.yellow,      c.rate.green,      c.rate.orange};
  for (size_t i = 0; i < valueFields.size(); ++i)
    if (engine::ui::InputField* f = valueFields[i].get(); f && !f->isFocused())
      f->SetTextWithoutNotify(std::to_string(values[i]));
  if (missionText) {
    std::string line = "Missions:";
    bool any = false;
    for (const MissionConditions& slot : c.mission) {
      if (slot.missionType == static_cast<int32_t>(board::MissionType::NONE)) break;
      any = true;
      line += "  ";
      line += slot.missionType == static_cast<int32_t>(board::MissionType::LAYER) ? LayerTypeName(slot.type)
                                                                                   : BlockTypeName(slot.type);
      if (slot.detailType) line += "/" + std::to_string(slot.detailType);
      line += " x" + std::to_string(slot.missionCount);
    }
    if (!any) line += "  none";
    missionText->SetText(line);
  }
  RefreshDetails();
}

void EditScene::RefreshPreviews() {
  EditSceneHandler* m = handler.get();
  if (!m) return;
  const EditPalette& p = m->palette;
  if (board::DirectionHandler* d = currentDirection.get()) d->SetData(*p.direction);
  if (board::LayerHandler* l = currentLayer.get()) l->SetData(*p.layer, board::BlockSinkerDirection::NONE);
  if (engine::Object* parent = blockPreviewParent.get()) {
    if (!currentBlock) {
      currentBlock = scene::Widget::Create<board::BlockHandler>();
      if (currentBlock) currentBlock->transform().SetParent(&parent->transform(), false);
    }
    if (board::BlockHandler* b = currentBlock.get()) {
      b->gameObject()->SetActive(p.block->blockType != static_cast<int32_t>(board::BlockType::NONE));
      if (b->gameObject()->activeSelf()) {
        b->SetData(parent, {0, 0}, *p.block, {}, true);
        b->transform().SetLocalPosition({0, 0, 0});  // on the preview spot, not at the board's cell (0, 0)
      }
    }
  }
  if (selectionText) {
    const Data::BlockInfo& b = *p.block;
    selectionText->SetText("Dir " + std::string(p.direction->directionType ? "UP" : "DOWN") + "   Layer " +
                           LayerTypeName(p.layer->layerType) + "\nBlock " + BlockTypeName(b.blockType) + " detail " +
                           std::to_string(b.detailType) + " colour " + std::to_string(b.blockColor) + " life " +
                           std::to_string(b.blockLife));
  }
}

}  // namespace devtools
