#include "src/game/scenes/MainSceneHandler.h"

#include <array>
#include <exception>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/ExceptionText.h"
#include "engine/input/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/ExitPopupHandler.h"
#include "src/platform/storeupdate/StoreUpdateChecker.h"
#include "src/scene/ButtonTween.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"

namespace game {

namespace {
constexpr engine::Vec2 kButtonSize{4.6f, 1.6f};
bool HasScene(const std::string& name) { return scene::Scene::sceneCache().count(name) != 0; }
}  // namespace

using SvcPlatform::Diagnostics::Debugger;

MainSceneHandler* MainSceneHandler::Build(engine::Object* scenes) {
  engine::Object* member = ScreenBuilder::BuildMember(kName, scenes);

  auto* handler = member->AddComponent<MainSceneHandler>();
  engine::Object* bg = engine::Object::Create("Background", member);
  bg->transform().SetPosition({0, 0, 5});
  handler->background = bg->AddComponent<engine::SpriteRenderer>();
  handler->background->size = {10, 16};
  const std::shared_ptr<engine::Material> look = ScreenBuilder::LabelLook();
  handler->titleText = ScreenBuilder::Label("Title", {0, 4.6f, -1}, 1.6f, look, member);

  engine::Object* mascot = engine::Object::Create("Mascot", member);
  mascot->transform().SetPosition({0, 0.8f, -1});
  mascot->transform().SetLocalScale({2.2f, 2.2f, 1});
  mascot->AddComponent<engine::SpriteRenderer>()->SetSprite("mascot", "ani_joy_default_0");

  engine::Object* button = engine::Object::Create("PlayButton", member);
  button->transform().SetPosition({0, -4.2f, -1});
  auto* face = button->AddComponent<engine::SpriteRenderer>();
  face->SetSprite("ui", "button");
  face->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  face->size = kButtonSize;
  button->AddComponent<engine::BoxCollider>()->size = {kButtonSize.x, kButtonSize.y, 0.2f};
  handler->playButton = button->AddComponent<engine::UIItem>();
  button->AddComponent<scene::ButtonTween>()->tweenDuration = 0.3f;
  handler->playText = ScreenBuilder::Label("Label", {0, -4.2f, -1.1f}, 0.75f, look, button);

  return handler;
}

void MainSceneHandler::Awake() {
  HandleWith("OnEnterScene", [this](const std::any& param) -> std::any {
    OnEnterScene(param);
    return {};
  });
  Handle("OnLeaveScene", &MainSceneHandler::OnLeaveScene);
  Handle("DoDataExchange", &MainSceneHandler::DoDataExchange);
  Handle("OnEscape", &MainSceneHandler::OnEscape);
}

void MainSceneHandler::Start() {
  if (engine::SpriteRenderer* bg = background.get()) bg->SetSprite("ui", "bg_main");
  if (engine::UIItem* item = playButton.get()) item->OnClick.Add([this] { OnClickPlay(); });
}

void MainSceneHandler::DoDataExchange() { scene::Scene::ClearHistory(); }

void MainSceneHandler::OnEnterScene(const std::any&) {
  for (engine::TextMesh* text : {titleText.get(), playText.get()})
    if (text) scene::LocaleManager::SetFont(text);
  if (titleText) titleText->text = scene::LocaleManager::GetString("main_title");
  if (playText) playText->text = scene::LocaleManager::GetString("main_play");
  CoCheckStoreUpdate().Forget();
}

engine::Task<void> MainSceneHandler::CoCheckStoreUpdate() {
  bool needed = false;
  try {
    engine::Task<bool> check = SvcModule::StoreUpdateBase::StoreUpdateChecker::IsNeedUpdateAsync(kUpdateCheckSeconds);
    needed = co_await check;
  } catch (...) {
    Debugger::LogError("MainSceneHandler : the store-update check failed: " + engine::DescribeException(std::current_exception()));
    needed = false;
  }
  if (needed) scene::Scene::ShowPopup(kStoreUpdatePopup);
}

void MainSceneHandler::ShowStoreUpdatePopup() {
  const foundation::DateTime now = foundation::DateTime::Now();
  if (!engine::Prefs::HasKey(kShowUpdatePopupTime) ||
      (now - DateTimeCustomExtension::GetDateTime(kShowUpdatePopupTime, now)).TotalHours() >= 24)
    scene::Scene::QueuePopup(kStoreUpdatePopup);
  DateTimeCustomExtension::SetDateTime(kShowUpdatePopupTime, now.Date());
  engine::Prefs::Save();
}

void MainSceneHandler::OnEscape() {
  scene::Scene::QueuePopup(ExitPopupHandler::kName, {}, [](const std::any& result) {
    const bool* quit = std::any_cast<bool>(&result);
    if (quit && *quit) engine::Application::Quit();
  });
}

void MainSceneHandler::OnClickPlay() {
  SvcModule::TLSound::TLSoundHelper::Play("playbtn");
  if (Director* director = Director::InstanceIfAny()) director->isEdit = false;
  auto data = Root::Data();
  if (data && data->tutorialdata && data->tutorialdata->record().isFirstSession) {
    if (!data->levelData || data->levelData->empty()) {
      Debugger::LogError("MainSceneHandler.OnClickPlay : the game data has no levels");
      return;
    }
    data->tutorialdata->record().isFirstSession = false;
    data->tutorialdata->SaveContext();
    data->currentLevel = data->levelData->front();
    scene::Scene::ChangeTo(kPlayScene, std::array<bool, 3>{false, false, false});
    return;
  }
  if (HasScene(kLevelScene)) {
    scene::Scene::ChangeTo(kLevelScene, false);
    return;
  }
  // A build without the level map plays the current level again (the first one when none is set).
  if (data && !data->currentLevel && data->levelData && !data->levelData->empty()) data->currentLevel = data->levelData->front();
  if (!data || !data->currentLevel) {
    Debugger::LogError("MainSceneHandler.OnClickPlay : the game data has no levels");
    return;
  }
  scene::Scene::ChangeTo(kPlayScene, data->currentLevel);
}

}  // namespace game
