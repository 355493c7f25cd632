#include "src/game/scenes/GameShell.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/pool/PoolManager.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/PlaySceneHud.h"
#include "src/game/scenes/popups/PlayPopups.h"
#include "src/game/scenes/DirectorFontsBinding.h"
#include "src/game/scenes/Root.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/scene/GUISceneFader.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/scene/caches/CacheHelpers.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

namespace {

// The game's text of `key` with "{0}" standing for `value`.
std::string Text(const std::string& key, int value = 0) {
  std::string text = scene::LocaleManager::GetString(key);
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

std::string FailText(board::GameOver why) {
  switch (why) {
    case board::GameOver::TIMEBOMB: return Text("shell_fail_timebomb");
    case board::GameOver::NOTOUCHBLOCK: return Text("shell_fail_nomove");
    default: return Text("shell_fail_moves");
  }
}

// Seconds the clear banner stays before the next level starts.
constexpr double kNextLevelDelay = 2.5;

}  // namespace

engine::TextMesh* GameShell::Label(const std::string& name, engine::Vec3 at, float size,
                                   const std::shared_ptr<engine::Material>& look, engine::Object* parent) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetPosition(at);
  auto* text = o->AddComponent<engine::TextMesh>();
  text->font = "Sans Bold";
  text->size = size;
  text->SetSharedMaterial(look);
  return text;
}

std::shared_ptr<engine::Material> GameShell::LabelLook() {
  if (auto materials = scene::MaterialCacheScriptable::Load(scene::MaterialCacheHelper::SettingsName))
    for (const auto& m : materials->materials)
      if (m && m->name == "outline_label") return m;
  return nullptr;
}

void GameShell::BuildPlayScene() {
  GameShell* shell = BuildPlayMember(BuildRoots());
  PlayPopups::Build(engine::Object::Find(scene::Scene::kPopupWndName));
  PlayPopups::Connect(shell->play.get());
  DirectorFontsBinding::Bind();
}

engine::Object* GameShell::BuildRoots() {
  // The pools live for the whole run, so they sit in the scene from the start.
  if (!engine::Object::Find("PoolManager")) {
    engine::Object* pools = engine::Object::Create("PoolManager");
    engine::Object::DontDestroyOnLoad(pools);
    pools->AddComponent<SvcModule::TLPool::PoolManager>();
  }
  // The fade of the director's scene changes.
  if (!engine::Object::Find("GUISceneFader"))
    engine::Object::Create("GUISceneFader")->AddComponent<scene::GUISceneFader>();
  engine::Object* scenes = engine::Object::Create(scene::Scene::kGameSceneName);
  // Every camera draws the whole world sorted by depth, and the screens' own front layers
  // reach forty units deep (the board's water line, its combo words); the popups stand well
  // in front of all of them, so no part of a screen ever shows through a popup.
  engine::Object::Create(scene::Scene::kPopupWndName)->transform().SetPosition({0, 0, kPopupsDepth});
  engine::Object::Create(scene::Scene::kUIOverlayName);
  return scenes;
}

engine::Object* GameShell::BuildMember(const std::string& name, engine::Object* scenes) {
  engine::Object* member = engine::Object::Create(name, scenes);
  engine::Object* camObj = engine::Object::Create("cam", member);
  camObj->tag = "MainCamera";
  camObj->transform().SetLocalPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->backgroundColor = kBackground;
  engine::Object* curtain = engine::Object::Create("curtain", member);
  curtain->transform().SetLocalPosition({0, 0, -5});
  curtain->AddComponent<engine::BoxCollider>();
  curtain->SetActive(false);
  return member;
}

GameShell* GameShell::BuildPlayMember(engine::Object* scenes) {
  engine::Object* scene = BuildMember("PlayScene", scenes);

  auto* handler = scene->AddComponent<PlaySceneHandler>();
  handler->puzzleCtrl = board::PuzzleCtrlBuilder::Build(scene);
  PlaySceneHud::Build(scene, handler);

  auto* shell = scene->AddComponent<GameShell>();
  shell->play = handler;
  std::shared_ptr<engine::Material> look = LabelLook();
  shell->labelLook = look;
  // Part of the member, so they go when another screen is shown.
  shell->title = Label("LevelTitle", {0, -7.3f, -1}, 0.5f, look, scene);
  shell->status = Label("Status", {0, -6.4f, -1}, 0.55f, look, scene);
  return shell;
}

void GameShell::Awake() {
  HandleWith("OnEnterScene", [this](const std::any& param) -> std::any {
    OnEnterScene(param);
    return {};
  });
  Handle("OnLeaveScene", &GameShell::OnLeaveScene);
}

void GameShell::Start() {
  // What the game's director does when it starts.
  scene::LocaleManager::SetLanguage();
  scene::Scene::SetEnableAndroidEscapeEvent(true);
  // The labels are outlined; the director's fonts give them the language's font and look.
  for (engine::TextMesh* label : {title.get(), status.get()}) {
    if (!label) continue;
    label->SetSharedMaterial(labelLook);
    scene::LocaleManager::SetFont(label);
  }
  if (!entersItself) return;
  // The platform services come up alongside the first level; nothing waits for them.
  platform::Platform::InitAsync().Forget();
  StartLevel(0);
}

void GameShell::OnEnterScene(const std::any& param) {
  std::shared_ptr<Data::LevelData> level;
  if (const auto* given = std::any_cast<std::shared_ptr<Data::LevelData>>(&param)) level = *given;
  auto data = Root::Data();
  if (!level && data) level = data->currentLevel;
  if (level && data && data->levelData) {
    const auto& levels = *data->levelData;
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i] == level) levelIndex_ = i;
  }
  state_ = State::Playing;
  if (title) title->text = Text("shell_level", static_cast<int>(levelIndex_ + 1));
  if (status) status->text = "";
  if (Director* director = Director::InstanceIfAny()) {
    director->bgmName = "playscene";
    director->BGMSetting();
  }
}

void GameShell::OnLeaveScene() {
  if (Director* director = Director::InstanceIfAny()) {
    director->bgmName = "mainscene";
    director->BGMSetting();
  }
}

void GameShell::ShowMovesLeft(const PlaySceneHandler& handler) {
  // The controller's own counter object, so the end-of-level count-down shows in the same place.
  board::PuzzleCtrl* ctrl = handler.puzzleCtrl.get();
  engine::Object* counter = ctrl ? ctrl->remainCountObj.get() : nullptr;
  auto* text = counter ? counter->GetComponent<engine::TextMesh>() : nullptr;
  if (text && state_ == State::Playing) text->text = std::to_string(handler.remainMoves);
}

void GameShell::StartLevel(size_t index) {
  auto data = Root::Data();
  if (!data || !data->levelData || data->levelData->empty()) {
    Debugger::LogError("GameShell.StartLevel : the game data has no levels");
    if (status) status->text = Text("shell_no_levels");
    return;
  }
  const auto& levels = *data->levelData;
  levelIndex_ = index % levels.size();
  state_ = State::Playing;
  if (title) title->text = Text("shell_level", static_cast<int>(levelIndex_ + 1));
  if (status) status->text = "";
  // The first level enters the play scene through the director; later ones start in it.
  if (!scene::Scene::CurrentScene()) scene::Scene::ChangeTo("PlayScene", levels[levelIndex_]);
  else if (play) play->StartLevel(levels[levelIndex_]);
}

void GameShell::FollowLevel(const PlaySceneHandler& handler) {
  state_ = State::Playing;
  if (status) status->text = "";
  auto data = Root::Data();
  if (!data || !data->levelData || !handler.currentLevel) return;
  const auto& levels = *data->levelData;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] == handler.currentLevel) levelIndex_ = i;
  if (title) title->text = Text("shell_level", static_cast<int>(levelIndex_ + 1));
}

void GameShell::Update() {
  PlaySceneHandler* handler = play.get();
  if (!handler) return;
  // A developer holding E goes to the level editor, when the program has one.
  if (engine::Input::GetKey(engine::Key::E) && platform::Profile::IsEnableCheat() &&
      !scene::Scene::IsSceneChanging() && scene::Scene::sceneCache().count("EditScene")) {
    scene::Scene::ChangeTo("EditScene");
    return;
  }
  ShowMovesLeft(*handler);
  // The play scene went on by itself: a continue, or a level started from its popups.
  if (state_ != State::Playing && !handler->clearResult && !handler->failResult) FollowLevel(*handler);
  switch (state_) {
    case State::Playing:
      if (handler->clearResult) {
        state_ = State::Won;
        nextLevelAt_ = engine::Time::time() + kNextLevelDelay;
        const int stars = handler->clearResult->star;
        if (status) status->text = Text(stars == 1 ? "shell_clear_one" : "shell_clear_many", stars);
      } else if (handler->failResult) {
        state_ = State::Lost;
        if (status) status->text = FailText(handler->failResult->gameOver);
      }
      break;
    case State::Won:
      // The end-of-level popups lead on while they stand; the shell only where they end.
      if (scene::Scene::IsPopupOpen()) nextLevelAt_ = engine::Time::time() + kNextLevelDelay;
      else if (engine::Time::time() >= nextLevelAt_) StartLevel(levelIndex_ + 1);
      break;
    case State::Lost:
      if (!scene::Scene::IsPopupOpen() && engine::Input::GetMouseButtonDown(0)) StartLevel(levelIndex_);
      break;
  }
}

}  // namespace game
