// ninefold: the game's entry point. Sets the App up the way the engine's start-up phases
// expect, then runs the main loop in a window or headless.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "src/game/autoplay/HeadlessDemo.h"
#include "engine/app/AppSetup.h"
#include "engine/app/Application.h"
#include "engine/app/LoadPhases.h"
#include "engine/backend/GameRunner.h"
#include "engine/core/App.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/QuitSignal.h"
#include "sdk/social/SocialSdk.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/view/ViewTemplates.h"
#include "src/devtools/editor/EditScene.h"
#include "src/devtools/solver/EnvironmentArgumentHelper.h"
#include "src/devtools/solver/PlayRecordView.h"
#include "src/game/duelscene/MatchPlayScene.h"
#include "src/devtools/solver/SolverStartup.h"
#include "src/game/scenes/LoadingHandler.h"
#include "src/game/scenes/LevelScene.h"
#include "src/game/scenes/PlayEngineScene.h"
#include "src/game/scenes/RuntimeGeneratedInitializer.h"
#include "src/game/shop/ShopPopups.h"
#include "src/platform/cheatpad/CheatPadManager.h"
#include "src/scene/TransitionFactory.h"
#include "src/scene/caches/CacheHelpers.h"
#include "src/scene/ui/UIScrollbarExt.h"

namespace {

// Stored settings live in the user's data folder; a headless run keeps them in memory.
std::string DataFolder(bool headless) {
  if (headless) return {};
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ninefold";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ninefold";
  return {};
}

int Run(int argc, char** argv) {
  // --editor is the developer's door to the level editor; the engine reads the rest.
  std::vector<char*> args;
  bool editor = false;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::string(argv[i]) == "--editor") editor = true;
    else args.push_back(argv[i]);
  }
  // key=value arguments are the settings of an unattended solver run.
  const std::vector<std::string> solverSettings = devtools::SolverStartup::TakeSettings(args);
  engine::RunOptions options;
  std::string error;
  if (!engine::ParseRunOptions(static_cast<int>(args.size()), args.data(), options, error)) {
    std::fprintf(stderr, "ninefold: %s\n%s [--editor]\n", error.c_str(), engine::RunUsage());
    return 2;
  }
  if (options.help) {
    std::printf("%s [--editor]\n", engine::RunUsage());
    return 0;
  }
  // Without its assets the game would start as a screen of missing-picture checkers.
  if (const std::string problem = engine::CheckAssetsFolder(NINEFOLD_ASSETS_DIR); !problem.empty()) {
    std::fprintf(stderr, "ninefold: %s\n", problem.c_str());
    return 1;
  }
  engine::AppConfig config;
  config.headless = options.headless;
  config.assetsRoot = NINEFOLD_ASSETS_DIR;
  config.generatedAssetsRoot = NINEFOLD_GENERATED_ASSETS_DIR;
  config.dataPath = DataFolder(options.headless);
  config.systemLanguage = engine::SystemLanguageName(engine::SystemLanguageFromLocale(engine::DesktopLocale()));
  engine::QuitSignal::Install();  // SIGTERM quits in order, saving what the quit saves
  engine::App app(config);
  engine::SetUpApp(app);
  engine::Application::SetAbsoluteURL(options.launchLink);
  // In a window the social sign-in asks the player on the stand-in's sheet.
  if (!options.headless) sdk::social::SocialSdk::Shared().loginAnswers().SetDefault(sdk::social::LoginAnswer::AskOnSheet());

  game::RuntimeGeneratedInitializer::Register();
  board::ViewTemplates::RegisterStartup();
  board::OutlineTemplates::RegisterStartup();
  board::EffectTemplates::RegisterStartup();
  scene::FontAssetCacheHelper::RegisterStartup();
  platform::CheatPadManager::RegisterStartup();  // the developer's pad, once the profile says so
  devtools::PlayRecordView::RegisterTemplate();   // its "PlayRecord" tab
  engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] {
    scene::TransitionFactory::Install();
    scene::UIScrollbarExt::Install();
  });
  // The loading scene asks for the consents and loads "Play", whose director leads to the title.
  game::shop::ShopPopups::Register();
  game::MatchPlayScene::Register();
  game::LevelScene::Register();
  game::PlayEngineScene::Register();
  devtools::EditScene::RegisterStartup(editor);  // "EditScene" beside the game's screens
  game::LoadingHandler::Register();
  devtools::SolverStartup::Register(solverSettings);  // after the cheat pad's hook, so the Solver tab gets its view
  engine::LoadPhases::RunStartup(app, devtools::SolverStartup::FirstScene(solverSettings, game::LoadingHandler::kSceneName));
  if (devtools::EnvironmentArgumentHelper::ExitCode() == 2) return 2;
  if (!options.demo.empty()) game::HeadlessDemo::Start(options.demo);
  if (devtools::SolverStartup::HasSettings(solverSettings) && options.headless && options.frames == 0) options.frames = 10000000;  // until the run quits
  const int status = engine::RunGame(app, options);
  return std::max(status, devtools::EnvironmentArgumentHelper::ExitCode());
}

}  // namespace

// The engine keeps a faulty callback from ending a frame; what still escapes (a fault
// during start-up, say) ends the game with one line saying what it was.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (...) {
    std::string what = engine::DescribeException(std::current_exception());
    std::replace(what.begin(), what.end(), '\n', ' ');
    std::fprintf(stderr, "ninefold: stopped by an uncaught exception: %s\n", what.c_str());
    return 1;
  }
}
