#include "engine/app/SceneManager.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Console.h"

namespace engine {

// ---- AsyncOperation ----

const std::string& AsyncOperation::sceneName() const {
  static const std::string none;
  return state_ ? state_->scene : none;
}
bool AsyncOperation::isDone() const { return !state_ || state_->done; }
float AsyncOperation::progress() const { return !state_ ? 1.0f : state_->progress; }
bool AsyncOperation::failed() const { return !state_ || state_->failed; }
bool AsyncOperation::allowSceneActivation() const { return state_ && state_->allowActivation; }
void AsyncOperation::SetAllowSceneActivation(bool allow) const {
  if (state_) state_->allowActivation = allow;
}
void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> fn) const {
  if (!fn) return;
  if (isDone()) {
    fn(*this);
    return;
  }
  state_->completed.push_back(std::move(fn));
}

namespace {

constexpr int kSceneHookOrder = 1000000;  // after the end-of-frame waits
constexpr float kProgressPerFrame = 0.3f;  // three frames to reach 0.9
constexpr float kLoadedProgress = 0.9f;

struct Builders {
  std::mutex m;
  std::map<std::string, SceneManager::Builder> byName;
};
Builders& Reg() {
  static Builders b;
  return b;
}

SceneManager::Builder Find(const std::string& name) {
  auto& r = Reg();
  std::lock_guard l(r.m);
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

// One App's scene state: the active scene, queued loads and listeners.
class SceneService final : public AppService {
 public:
  explicit SceneService(App& app) : app_(app) {
    hook_ = app_.AddHook(Phase::EndOfFrame, [this] { Pump(); }, kSceneHookOrder);
  }
  ~SceneService() override { app_.RemoveHook(hook_); }

  struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation::State> async;  // null: a plain load
  };

  void Queue(Pending p) { queue_.push_back(std::move(p)); }

  bool Build(const std::string& name) {
    SceneManager::Builder builder = Find(name);
    if (!builder) {
      Console::LogError("SceneManager: scene '" + name + "' could not be loaded: no such scene is registered");
      return false;
    }
    app_.world().DestroySceneObjects();
    active_ = name;
    try {
      builder();
    } catch (const std::exception& e) {
      Console::LogException("SceneManager: building scene '" + name + "' failed: " + e.what());
    }
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) {
      try {
        fn(name);
      } catch (const std::exception& e) {
        Console::LogException("SceneManager: a sceneLoaded listener failed for '" + name + "': " + e.what());
      }
    }
    return true;
  }

  void Pump() {
    while (!queue_.empty()) {
      Pending& front = queue_.front();
      if (!front.async) {
        std::string name = front.name;
        queue_.pop_front();
        Build(name);
        continue;
      }
      auto s = front.async;
      if (s->progress < kLoadedProgress) {
        s->progress = std::min(kLoadedProgress, s->progress + kProgressPerFrame);
        return;
      }
      if (!s->allowActivation) return;
      queue_.pop_front();
      bool built = Build(s->scene);
      s->failed = !built;
      s->progress = 1.0f;
      s->done = true;
      auto completed = std::move(s->completed);
      s->completed.clear();
      AsyncOperation op(s);
      for (auto& fn : completed) {
        try {
          fn(op);
        } catch (const std::exception& e) {
          Console::LogException("SceneManager: completion of '" + s->scene + "' failed: " + e.what());
        }
      }
      return;  // one activation per frame
    }
  }

  std::string active_;
  std::vector<std::pair<int, SceneManager::LoadedListener>> listeners_;
  int lastListener_ = 0;

 private:
  App& app_;
  int hook_ = 0;
  std::deque<Pending> queue_;
};

// Scenes belong to an App; asking with none alive is a programming error, logged.
SceneService* Svc(const char* what) {
  App* app = App::TryCurrent();
  if (!app) {
    Console::LogError(std::string("SceneManager.") + what + ": no App is running");
    return nullptr;
  }
  return &app->Service<SceneService>();
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
  auto& r = Reg();
  std::lock_guard l(r.m);
  if (builder) r.byName[name] = std::move(builder);
  else r.byName.erase(name);
}

void SceneManager::Unregister(const std::string& name) {
  auto& r = Reg();
  std::lock_guard l(r.m);
  r.byName.erase(name);
}

bool SceneManager::Exists(const std::string& name) { return Find(name) != nullptr; }

void SceneManager::LoadScene(const std::string& name) {
  if (!Exists(name)) {
    Console::LogError("SceneManager.LoadScene: scene '" + name + "' could not be loaded: no such scene is registered");
    return;
  }
  if (auto* svc = Svc("LoadScene")) svc->Queue({name, nullptr});
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
  auto s = std::make_shared<AsyncOperation::State>();
  s->scene = name;
  if (!Exists(name)) {
    Console::LogError("SceneManager.LoadSceneAsync: scene '" + name +
                      "' could not be loaded: no such scene is registered");
    s->done = s->failed = true;
    return AsyncOperation(s);
  }
  auto* svc = Svc("LoadSceneAsync");
  if (!svc) {
    s->done = s->failed = true;
    return AsyncOperation(s);
  }
  svc->Queue({name, s});
  return AsyncOperation(s);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  auto* svc = Svc("LoadSceneNow");
  return svc && svc->Build(name);
}

std::string SceneManager::activeSceneName() {
  App* app = App::TryCurrent();
  if (!app) return {};
  auto* s = app->FindService<SceneService>();
  return s ? s->active_ : std::string();
}

int SceneManager::AddSceneLoaded(LoadedListener fn) {
  auto* s = fn ? Svc("AddSceneLoaded") : nullptr;
  if (!s) return 0;
  int id = ++s->lastListener_;
  s->listeners_.emplace_back(id, std::move(fn));
  return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
  App* app = App::TryCurrent();
  if (!app) return;
  if (auto* s = app->FindService<SceneService>()) std::erase_if(s->listeners_, [id](auto& l) { return l.first == id; });
}

}  // namespace engine
