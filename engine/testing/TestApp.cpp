#include "engine/testing/TestApp.h"

#include <cstdlib>

namespace engine::test {
namespace {
std::vector<std::function<void(TestApp&)>>& SetupHooks() {
  static std::vector<std::function<void(TestApp&)>> hooks;
  return hooks;
}
}  // namespace

LogCapture::LogCapture() {
  bool echo = std::getenv("NINEFOLD_TEST_LOG") != nullptr;
  previous_ = Console::SetSink([this, echo](LogType type, const std::string& text) {
    {
      std::lock_guard l(m_);
      lines_.push_back({type, text});
    }
    if (echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
  });
}

LogCapture::~LogCapture() { Console::SetSink(previous_); }

std::vector<LoggedLine> LogCapture::lines() const {
  std::lock_guard l(m_);
  return lines_;
}

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(const std::string& fragment) const {
  std::lock_guard l(m_);
  int n = 0;
  for (auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

int LogCapture::CountOfType(LogType type) const {
  std::lock_guard l(m_);
  int n = 0;
  for (auto& line : lines_)
    if (line.type == type) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard l(m_);
  lines_.clear();
}

TestApp::TestApp(TestAppOptions options) : clock_(std::make_shared<FakeClock>()), frameDelta_(options.frameDelta) {
  AppConfig config;
  config.headless = true;
  config.clock = clock_;
  config.seed = options.seed;
  config.assetsRoot = options.assetsRoot.empty() ? std::string(NINEFOLD_ASSETS_DIR) : options.assetsRoot;
  config.generatedAssetsRoot = NINEFOLD_GENERATED_ASSETS_DIR;
  config.dataPath = options.dataPath;
  config.screenWidth = options.screenWidth;
  config.screenHeight = options.screenHeight;
  if (!options.identifier.empty()) config.identifier = options.identifier;
  if (!options.version.empty()) config.version = options.version;
  app_ = std::make_unique<App>(config);
  for (auto& hook : SetupHooks()) hook(*this);
}

TestApp::~TestApp() { app_.reset(); }

void TestApp::AddSetupHook(std::function<void(TestApp&)> hook) { SetupHooks().push_back(std::move(hook)); }

void TestApp::Step(double dt) {
  if (dt < 0) dt = frameDelta_;
  clock_->Advance(dt);
  app_->Step(dt);
}

void TestApp::RunFrames(int n) {
  for (int i = 0; i < n; ++i) Step();
}

void TestApp::RunFor(double seconds) {
  int frames = static_cast<int>(seconds / frameDelta_ + 0.5);
  RunFrames(frames);
}

bool TestApp::RunUntil(const std::function<bool()>& pred, double limitSeconds) {
  double spent = 0;
  while (!pred()) {
    if (spent >= limitSeconds) return false;
    Step();
    spent += frameDelta_;
  }
  return true;
}

}  // namespace engine::test
