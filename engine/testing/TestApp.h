#pragma once
// A headless App for tests and benches: fake clock, seeded random, fixed frame steps,
// and a record of what reached the console.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Console.h"

namespace engine::test {

struct LoggedLine {
  LogType type;
  std::string text;
};

// Records every console message while alive; quiet unless NINEFOLD_TEST_LOG is set.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<LoggedLine> lines() const;
  bool Contains(const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  int CountOfType(LogType type) const;
  void Clear();

 private:
  mutable std::mutex m_;
  std::vector<LoggedLine> lines_;
  Console::Sink previous_;
};

struct TestAppOptions {
  uint32_t seed = 12345;
  double frameDelta = 1.0 / 60.0;
  std::string assetsRoot;  // empty: the repository's assets/
  std::string dataPath;
  int screenWidth = 720;
  int screenHeight = 1280;
  std::string identifier;  // empty: the engine's default application id
  std::string version;     // empty: the engine's default app version
};

class TestApp {
 public:
  explicit TestApp(TestAppOptions options = {});
  ~TestApp();

  App& app() { return *app_; }
  FakeClock& clock() { return *clock_; }
  LogCapture& log() { return log_; }
  double frameDelta() const { return frameDelta_; }
  void SetFrameDelta(double dt) { frameDelta_ = dt; }

  // One frame of frameDelta (or `dt`), advancing the fake clock by the same amount.
  void Step(double dt = -1);
  void RunFrames(int n);
  void RunFor(double seconds);
  // Steps until pred() holds; false when `limitSeconds` of frames pass first.
  bool RunUntil(const std::function<bool()>& pred, double limitSeconds = 10);

  // Extra set-up that other engine modules add (input scripting, prefs...).
  static void AddSetupHook(std::function<void(TestApp&)> hook);

 private:
  LogCapture log_;
  std::shared_ptr<FakeClock> clock_;
  std::unique_ptr<App> app_;
  double frameDelta_;
};

}  // namespace engine::test
