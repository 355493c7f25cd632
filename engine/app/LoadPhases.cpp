#include "engine/app/LoadPhases.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"

namespace engine {

namespace {
struct Entry {
  int id;
  LoadPhase phase;
  LoadPhases::Callback fn;
};
struct Registry {
  std::mutex m;  // static initialisers of different files may register
  std::vector<Entry> entries;
  int lastId = 0;
};
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

const char* LoadPhaseName(LoadPhase phase) {
  switch (phase) {
    case LoadPhase::SubsystemRegistration: return "SubsystemRegistration";
    case LoadPhase::AfterAssembliesLoaded: return "AfterAssembliesLoaded";
    case LoadPhase::BeforeSplashScreen: return "BeforeSplashScreen";
    case LoadPhase::BeforeSceneLoad: return "BeforeSceneLoad";
    case LoadPhase::AfterSceneLoad: return "AfterSceneLoad";
  }
  return "?";
}

int LoadPhases::Register(LoadPhase phase, Callback fn) {
  if (!fn) return 0;
  auto& r = Reg();
  std::lock_guard l(r.m);
  int id = ++r.lastId;
  r.entries.push_back({id, phase, std::move(fn)});
  return id;
}

void LoadPhases::Unregister(int id) {
  auto& r = Reg();
  std::lock_guard l(r.m);
  std::erase_if(r.entries, [id](const Entry& e) { return e.id == id; });
}

void LoadPhases::Run(LoadPhase phase) {
  std::vector<Entry> due;
  {
    auto& r = Reg();
    std::lock_guard l(r.m);
    for (auto& e : r.entries)
      if (e.phase == phase) due.push_back(e);
  }
  for (auto& e : due) {
    try {
      e.fn();
    } catch (const std::exception& ex) {
      Console::LogException(std::string("LoadPhases: a ") + LoadPhaseName(phase) + " callback failed: " + ex.what());
    }
  }
}

void LoadPhases::RunStartup(App& app, const std::string& firstScene) {
  if (App::TryCurrent() != &app)
    Console::LogWarning("LoadPhases.RunStartup: the App given is not the current one; callbacks see the current App");
  Run(LoadPhase::SubsystemRegistration);
  Run(LoadPhase::AfterAssembliesLoaded);
  Run(LoadPhase::BeforeSplashScreen);
  Run(LoadPhase::BeforeSceneLoad);
  if (!firstScene.empty()) SceneManager::LoadSceneNow(firstScene);
  Run(LoadPhase::AfterSceneLoad);
}

}  // namespace engine
