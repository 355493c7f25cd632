#include "src/game/autoplay/StandalonePlay.h"

#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/view/ViewTemplates.h"
#include "src/foundation/core/Debugger.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/platform/Platform.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"

namespace game {

PlaySceneHandler* StartStandalonePlay() {
  board::ViewTemplates::Register();
  board::OutlineTemplates::Register();
  board::EffectTemplates::Register();
  Root::SetPostfix("MASTER");
  PlaySceneHandler* play = ScreenBuilder::BuildPlayScene();
  // What the director and the loading scene do before a screen is shown; nothing waits
  // for the platform.
  scene::LocaleManager::SetLanguage();
  scene::Scene::SetEnableAndroidEscapeEvent(true);
  platform::Platform::InitAsync().Forget();
  auto data = Root::Data();
  if (!data || !data->levelData || data->levelData->empty()) {
    SvcPlatform::Diagnostics::Debugger::LogError("StartStandalonePlay : the game data has no levels");
    return play;
  }
  scene::Scene::ChangeTo(PlaySceneHandler::kSceneName, data->levelData->front());
  return play;
}

}  // namespace game
