#include "engine/core/App.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Console.h"
#include "engine/core/QuitSignal.h"

namespace engine {
namespace {
App* g_current = nullptr;
uint64_t g_lastSerial = 0;

const char* HookName(Phase phase) {
  switch (phase) {
    case Phase::Input: return "Input hook";
    case Phase::FixedUpdate: return "FixedUpdate hook";
    case Phase::Update: return "Update hook";
    case Phase::Routines: return "Routines hook";
    case Phase::Tweens: return "Tweens hook";
    case Phase::LateUpdate: return "LateUpdate hook";
    case Phase::EndOfFrame: return "EndOfFrame hook";
    case Phase::Draw: return "Draw hook";
    case Phase::Destroyed: return "Destroyed hook";
  }
  return "frame hook";
}
}  // namespace

App::App(AppConfig config)
    : config_(std::move(config)),
      clock_(config_.clock ? config_.clock : std::make_shared<SystemClock>()),
      random_(config_.seed),
      world_(std::make_unique<World>()),
      screenWidth_(config_.screenWidth),
      screenHeight_(config_.screenHeight),
      serial_(++g_lastSerial) {
  time_.fixedDeltaTime = config_.fixedDeltaTime;
  startMonotonic_ = clock_->Monotonic();
  previous_ = g_current;
  g_current = this;
}

App::~App() {
  g_current = this;  // OnDestroy handlers may still ask for the App and its world
  world_->DestroyAll();
  world_.reset();
  while (!serviceOrder_.empty()) {
    auto s = std::move(serviceOrder_.back());
    serviceOrder_.pop_back();
    std::replace(services_.begin(), services_.end(), static_cast<AppService*>(s.get()), static_cast<AppService*>(nullptr));
    s.reset();
  }
  g_current = previous_;
}

App& App::Current() {
  if (!g_current) throw std::logic_error("engine::App::Current() called with no App alive");
  return *g_current;
}

App* App::TryCurrent() { return g_current; }

size_t App::NextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

int App::AddHook(Phase phase, std::function<void()> fn, int order) {
  auto& list = hooks_[phase];
  int id = nextHookId_++;
  auto pos = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& x) { return o < x.order; });
  list.insert(pos, Hook{id, order, std::move(fn)});
  return id;
}

void App::RemoveHook(int id) {
  for (auto& [phase, list] : hooks_)
    for (auto& h : list)
      if (h.id == id) h.fn = nullptr;
}

void App::RunHooks(Phase phase) {
  auto it = hooks_.find(phase);
  if (it == hooks_.end()) return;
  // Hooks may add or remove hooks: run a snapshot, drop removed ones after.
  auto snapshot = it->second;
  for (auto& h : snapshot) {
    bool stillThere = false;
    for (auto& live : hooks_[phase])
      if (live.id == h.id) { stillThere = static_cast<bool>(live.fn); break; }
    if (stillThere) CallbackGuard::Run(HookName(phase), h.fn);
  }
  auto& list = hooks_[phase];
  list.erase(std::remove_if(list.begin(), list.end(), [](const Hook& h) { return !h.fn; }), list.end());
}

void App::Step(double unscaledDelta) {
  App* outer = g_current;
  g_current = this;
  double now = clock_->Monotonic();
  if (unscaledDelta < 0) unscaledDelta = lastMonotonic_ < 0 ? 0 : now - lastMonotonic_;
  lastMonotonic_ = now;

  time_.frameCount++;
  time_.unscaledDeltaTime = unscaledDelta;
  time_.unscaledTime += unscaledDelta;
  time_.deltaTime = std::min(unscaledDelta, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup = now - startMonotonic_;

  RunHooks(Phase::Input);
  while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    world_->RunFixedUpdate();
    RunHooks(Phase::FixedUpdate);
    time_.inFixedStep = false;
  }
  world_->RunStarts();
  world_->RunUpdate();
  RunHooks(Phase::Update);
  RunHooks(Phase::Routines);
  RunHooks(Phase::Tweens);
  world_->RunLateUpdate();
  RunHooks(Phase::LateUpdate);
  RunHooks(Phase::EndOfFrame);
  RunHooks(Phase::Draw);
  world_->FlushDestroys(time_.time);
  RunHooks(Phase::Destroyed);
  g_current = outer;
}

bool App::Screenshot(const std::string& path) {
  if (!screenshot_) {
    Console::LogError("App.Screenshot: no render back end is installed; nothing written to " + path);
    return false;
  }
  return screenshot_(path);
}

int App::AddLifecycleListener(std::function<void(const char*, bool)> fn) {
  int id = nextHookId_++;
  lifecycleListeners_.emplace_back(id, std::move(fn));
  return id;
}

void App::RemoveLifecycleListener(int id) {
  std::erase_if(lifecycleListeners_, [id](auto& l) { return l.first == id; });
}

void App::SetFocus(bool focus) {
  if (focused_ == focus) return;
  focused_ = focus;
  world_->ForEachComponent(
      [&](Component* c) { CallbackGuard::Run(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focus); }); });
  auto listeners = lifecycleListeners_;
  for (auto& [id, l] : listeners) CallbackGuard::Run("Application focus listener", [&] { l("focus", focus); });
}

void App::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  world_->ForEachComponent(
      [&](Component* c) { CallbackGuard::Run(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
  auto listeners = lifecycleListeners_;
  for (auto& [id, l] : listeners) CallbackGuard::Run("Application pause listener", [&] { l("pause", paused); });
}

bool App::quitRequested() {
  if (!quitRequested_ && QuitSignal::Take()) Quit();
  return quitRequested_;
}

void App::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  // The request comes first, so that its listeners know the app is going before any
  // component hears the quit.
  auto requested = lifecycleListeners_;
  for (auto& [id, l] : requested) CallbackGuard::Run("Application quit-request listener", [&] { l("wantsToQuit", true); });
  world_->ForEachComponent(
      [](Component* c) { CallbackGuard::Run(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
  auto listeners = lifecycleListeners_;
  for (auto& [id, l] : listeners) CallbackGuard::Run("Application quit listener", [&] { l("quit", true); });
}

}  // namespace engine
