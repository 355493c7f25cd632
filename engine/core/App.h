#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// Where in a frame a hook runs. A frame is: Input, FixedUpdate (zero or more fixed
// steps), Update (components, then hooks), Routines, Tweens, LateUpdate (components,
// then hooks), EndOfFrame, Draw, then the deferred destroys and Destroyed hooks.
enum class Phase { Input, FixedUpdate, Update, Routines, Tweens, LateUpdate, EndOfFrame, Draw, Destroyed };

struct AppConfig {
  bool headless = true;
  std::string assetsRoot = "assets";  // text and bytes by name come from here
  std::string generatedAssetsRoot;    // what the build makes from assets/ (game data, sounds); searched second
  std::string dataPath;               // writable folder for stored settings and caches; empty: none
  std::shared_ptr<Clock> clock;       // default: a SystemClock
  uint32_t seed = 5489;
  double fixedDeltaTime = 0.02;
  int screenWidth = 720;
  int screenHeight = 1280;
  float dpi = 320;
  // Bytes the painter keeps at most of what it draws from (pictures at drawn sizes, laid
  // out texts, kept backgrounds); the least recently drawn go first.
  size_t drawCacheBytes = size_t{64} << 20;
  std::string systemLanguage = "English";
  std::string identifier = "com.ninefold.game";
  std::string productName = "ninefold";
  std::string companyName = "NinefoldStudio";
  std::string version = "0.1.0";
  std::string platform = "LinuxPlayer";
};

// A module of the engine that lives as long as its App (the routine scheduler, the
// tween manager, input, prefs...). Made on first use by App::Service<T>().
class AppService {
 public:
  virtual ~AppService() = default;
};

class App {
 public:
  explicit App(AppConfig config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();       // the live App; a programming error when there is none
  static App* TryCurrent();
  // Unique per App made in this process: tells a new App from an old one at the same address.
  uint64_t serial() const { return serial_; }

  const AppConfig& config() const { return config_; }
  World& world() { return *world_; }
  TimeState& time() { return time_; }
  Clock& clock() { return *clock_; }
  // Seconds on the clock since this App was made, read now (time().realtimeSinceStartup
  // holds the same at the start of the frame).
  double RealtimeSinceStartup() const { return clock_->Monotonic() - startMonotonic_; }
  std::mt19937& random() { return random_; }

  // Runs one frame. `unscaledDelta` < 0 measures the time since the last frame.
  void Step(double unscaledDelta = -1);

  // Hooks run in their phase by ascending order, then registration order.
  int AddHook(Phase phase, std::function<void()> fn, int order = 0);
  void RemoveHook(int id);

  template <class S>
  S& Service() {
    if (S* found = FindService<S>()) return *found;
    auto owned = std::make_unique<S>(*this);
    S* raw = owned.get();
    const size_t slot = ServiceSlot<S>();
    if (services_.size() <= slot) services_.resize(slot + 1, nullptr);
    services_[slot] = raw;
    serviceOrder_.push_back(std::move(owned));
    return *raw;
  }
  // Asked many times a frame (every sound, every input read), so a look-up is one index.
  template <class S>
  S* FindService() {
    const size_t slot = ServiceSlot<S>();
    return slot < services_.size() ? static_cast<S*>(services_[slot]) : nullptr;
  }

  // Application lifecycle, delivered to every component and to listeners.
  void SetFocus(bool focus);
  void SetPaused(bool paused);
  void Quit();  // OnApplicationQuit everywhere; the run loop ends after this frame
  // Also turns a pending SIGTERM (QuitSignal) into Quit(), so the run loops' test of
  // this is where a signal becomes the quit events.
  bool quitRequested();
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  // Events: "focus", "pause", "wantsToQuit" (at the start of Quit, before any component
  // hears it) and "quit" (after the components).
  int AddLifecycleListener(std::function<void(const char* event, bool value)> fn);
  void RemoveLifecycleListener(int id);

  // Renders the current frame to a PNG file through the installed back end.
  bool Screenshot(const std::string& path);
  void SetScreenshotHandler(std::function<bool(const std::string&)> handler) { screenshot_ = std::move(handler); }

  // Screen facts, kept here so that back ends and layout code agree on them.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height) { screenWidth_ = width; screenHeight_ = height; }

 private:
  struct Hook {
    int id;
    int order;
    std::function<void()> fn;
  };
  void RunHooks(Phase phase);
  // Each service type's place in `services_`, the same in every App.
  static size_t NextServiceSlot();
  template <class S>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }

  AppConfig config_;
  std::shared_ptr<Clock> clock_;
  TimeState time_;
  std::mt19937 random_;
  std::unique_ptr<World> world_;
  std::map<Phase, std::vector<Hook>> hooks_;
  std::vector<std::pair<int, std::function<void(const char*, bool)>>> lifecycleListeners_;
  int nextHookId_ = 1;
  std::vector<AppService*> services_;  // by ServiceSlot; null where none is made
  std::vector<std::unique_ptr<AppService>> serviceOrder_;
  double lastMonotonic_ = -1;
  double startMonotonic_ = 0;
  int screenWidth_;
  int screenHeight_;
  std::function<bool(const std::string&)> screenshot_;
  bool quitRequested_ = false;
  bool paused_ = false;
  bool focused_ = true;
  App* previous_ = nullptr;
  uint64_t serial_;
};

}  // namespace engine
