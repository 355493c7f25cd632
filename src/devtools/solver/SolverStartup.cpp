/*
 * Splits the command line into run settings and other arguments, then hangs the solver on the
 * engine's load phases. Register hands the settings to the argument helper first; the hook before
 * the scene load prepares the application and the tab's template, and the one after it starts the
 * run if there are arguments. FirstScene uses the same settings to choose the scene.
 */
#include "src/devtools/solver/SolverStartup.h"

#include <algorithm>
#include <memory>

#include "engine/app/LoadPhases.h"
#include "engine/app/SceneManager.h"
#include "engine/render/Camera.h"
#include "src/devtools/solver/AutoSolverHandler.h"
#include "src/devtools/solver/EnvironmentArgumentHelper.h"
#include "src/devtools/solver/Match3SolverHeader.h"
#include "src/devtools/solver/SolverViewTemplates.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/Root.h"

namespace devtools {

namespace {
bool IsSetting(const std::string& a) {
  return !a.empty() && a[0] != '-' && a.find('=') != std::string::npos && a.find("://") == std::string::npos;
}
}  // namespace

// Keeps the order of both groups and moves the original pointers, not copies, back into args.
// "--headless a=b" yields the setting a=b, as that option takes no value, while "--config a=b"
// leaves both arguments in place. A null entry reads as empty text and stays in args.
std::vector<std::string> SolverStartup::TakeSettings(std::vector<char*>& args) {
  std::vector<std::string> settings;
  std::vector<char*> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string a = args[i] ? args[i] : "";
    // The program's name, and the value after an option that takes one, are never settings.
    const bool optionValue = i > 0 && args[i - 1] && std::string(args[i - 1]).rfind("--", 0) == 0 &&
                             std::string(args[i - 1]) != "--headless" && std::string(args[i - 1]) != "--no-vsync";
    if (i > 0 && !optionValue && IsSetting(a)) settings.push_back(a);
    else rest.push_back(args[i]);
  }
  args = std::move(rest);
  return settings;
}

// Stricter than IsSetting: "a=b=c" is taken out of the arguments but does not count here.
bool SolverStartup::HasSettings(const std::vector<std::string>& settings) {
  for (const std::string& s : settings)
    if (std::count(s.begin(), s.end(), '=') == 1) return true;
  return false;
}

std::string SolverStartup::FirstScene(const std::vector<std::string>& settings, const std::string& gameScene) {
  return HasSettings(settings) ? kSceneName : gameScene;
}

void SolverStartup::BuildScene() {
  game::Root::SetPostfix("MASTER");
  game::ScreenBuilder::BuildRoots();
}

bool SolverStartup::StartCommandLineRun() {
  return EnvironmentArgumentHelper::StartSolver(std::make_shared<Match3SolverHeader>(),
                                                std::make_shared<AutoSolverHandler>(), AutoSolverHandler::kFastTimeScale);
}

void SolverStartup::Register(std::vector<std::string> settings) {
  EnvironmentArgumentHelper::SetProcessArguments(std::move(settings));
  engine::SceneManager::Register(kSceneName, [] { BuildScene(); });
  engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] {
    EnvironmentArgumentHelper::StartApplication();
    SolverViewTemplates::Register();
  });
  engine::LoadPhases::Register(engine::LoadPhase::AfterSceneLoad, [] {
    if (EnvironmentArgumentHelper::HasArgument()) StartCommandLineRun();
  });
}

}  // namespace devtools
