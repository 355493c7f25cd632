#include "src/game/scenes/ScreenBuilder.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/foundation/pool/PoolManager.h"
#include "src/game/scenes/DirectorFontsBinding.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/PlaySceneHud.h"
#include "src/game/scenes/popups/PlayPopups.h"
#include "src/scene/GUISceneFader.h"
#include "src/scene/Scene.h"
#include "src/scene/caches/CacheHelpers.h"

namespace game {

engine::TextMesh* ScreenBuilder::Label(const std::string& name, engine::Vec3 at, float size,
                                       const std::shared_ptr<engine::Material>& look, engine::Object* parent) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetPosition(at);
  auto* text = o->AddComponent<engine::TextMesh>();
  text->font = "Sans Bold";
  text->size = size;
  text->SetSharedMaterial(look);
  return text;
}

std::shared_ptr<engine::Material> ScreenBuilder::LabelLook() {
  if (auto materials = scene::MaterialCacheScriptable::Load(scene::MaterialCacheHelper::SettingsName))
    for (const auto& m : materials->materials)
      if (m && m->name == "outline_label") return m;
  return nullptr;
}

engine::Object* ScreenBuilder::BuildRoots() {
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

engine::Object* ScreenBuilder::BuildMember(const std::string& name, engine::Object* scenes) {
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

PlaySceneHandler* ScreenBuilder::BuildPlayMember(engine::Object* scenes) {
  engine::Object* scene = BuildMember(PlaySceneHandler::kSceneName, scenes);
  auto* handler = scene->AddComponent<PlaySceneHandler>();
  handler->puzzleCtrl = board::PuzzleCtrlBuilder::Build(scene);
  PlaySceneHud::Build(scene, handler);
  return handler;
}

PlaySceneHandler* ScreenBuilder::BuildPlayScene() {
  PlaySceneHandler* play = BuildPlayMember(BuildRoots());
  PlayPopups::Build(engine::Object::Find(scene::Scene::kPopupWndName));
  PlayPopups::Connect(play);
  DirectorFontsBinding::Bind();
  return play;
}

}  // namespace game
