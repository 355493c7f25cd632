#include "src/game/scenes/PlayEngineScene.h"

#include <map>
#include <utility>

#include "engine/app/SceneManager.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/MainSceneHandler.h"
#include "src/game/scenes/PlannerBuild.h"
#include "src/game/scenes/popups/PlayPopups.h"
#include "src/scene/Scene.h"
#include "src/scene/kit/JewelBannerAnchor.h"

namespace game {

namespace {
std::map<int, PlayEngineScene::PopupBuilder>& PopupBuilders() {
  static std::map<int, PlayEngineScene::PopupBuilder> builders;
  return builders;
}
std::map<int, PlayEngineScene::SceneBuilder>& SceneBuilders() {
  static std::map<int, PlayEngineScene::SceneBuilder> builders;
  return builders;
}
}  // namespace

int PlayEngineScene::AddSceneBuilder(SceneBuilder builder) {
  static int nextId = 0;
  SceneBuilders()[++nextId] = std::move(builder);
  return nextId;
}

void PlayEngineScene::RemoveSceneBuilder(int id) { SceneBuilders().erase(id); }

int PlayEngineScene::AddPopupBuilder(PopupBuilder builder) {
  static int nextId = 0;
  PopupBuilders()[++nextId] = std::move(builder);
  return nextId;
}

void PlayEngineScene::RemovePopupBuilder(int id) { PopupBuilders().erase(id); }

void PlayEngineScene::Build() {
  // The director comes first: it picks the game data's variant before anything reads it.
  engine::Object* directorObject = engine::Object::Create("Director");
  auto* anchor = engine::Object::Create("JewelBannerAnchor", directorObject)->AddComponent<scene::JewelBannerAnchor>();
  auto* director = directorObject->AddComponent<Director>();
  if (director && !director->isDestroying()) director->jewelBannerAnchor = anchor;

  // Every level can be played.
  engine::Object::Create("PlannerBuild")->AddComponent<PlannerBuild>()->lastLevelNumber = 0;

  // Until the director shows a screen, this camera alone shows the loading indicator.
  engine::Object* backdrop = engine::Object::Create("BackdropCamera");
  backdrop->transform().SetPosition({0, 0, -10});
  auto* cam = backdrop->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->depth = -100;
  cam->backgroundColor = ScreenBuilder::kBackground;

  engine::Object* scenes = ScreenBuilder::BuildRoots();
  MainSceneHandler* title = MainSceneHandler::Build(scenes);
  PlaySceneHandler* play = ScreenBuilder::BuildPlayMember(scenes);
  for (const auto& [id, builder] : SceneBuilders()) builder(scenes);
  PlayPopups::Build(engine::Object::Find(scene::Scene::kPopupWndName));
  PlayPopups::Connect(play);
  if (engine::Object* popups = engine::Object::Find(scene::Scene::kPopupWndName)) {
    for (const auto& [id, builder] : PopupBuilders()) builder(popups);
    // A popup shows only when the director opens it: built, each waits hidden, or the
    // frames before the first screen would show them all, the last one built on top.
    for (engine::Transform* member : popups->transform().children()) member->gameObject()->SetActive(false);
  }
  title->gameObject()->SetActive(false);
  play->gameObject()->SetActive(false);
}

void PlayEngineScene::Register() { engine::SceneManager::Register(kName, [] { Build(); }); }

}  // namespace game
