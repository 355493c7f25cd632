#include "src/foundation/core/Debugger.h"

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

#include "engine/app/LoadPhases.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "src/foundation/core/ConsoleDebuggerWriter.h"

namespace SvcPlatform::Diagnostics {
namespace {

struct State {
  std::atomic<bool> enableLocalLog{false};
  std::mutex initializerMutex;  // held only to copy or replace the pointer
  std::shared_ptr<IDebuggerInitializer> initializer;
  ConsoleDebuggerWriter writer;
  Debugger::AllowedLogEvent onSendAllowedLog;
  std::atomic<int32_t> mainThreadId{0};
  std::atomic<LogLevel> level{LogLevel::Verbose};

  std::mutex mutex;  // guards the two below
  std::unique_ptr<std::set<std::string>> allowedCategories;
  std::vector<int> echoHooks;
};

State& S() {
  static State* state = new State();  // never destroyed: threads may log during exit
  return *state;
}

std::atomic<int32_t> g_nextThreadId{0};

// Removes the first line (and its break) of a trace; a text without a break stays.
std::string DropFirstLine(const std::string& text) {
  auto pos = text.find('\n');
  return pos == std::string::npos ? text : text.substr(pos + 1);
}

}  // namespace

void Debugger::SetDebuggerInitializer(std::shared_ptr<IDebuggerInitializer> initializer) {
  {
    std::lock_guard lock(S().initializerMutex);
    S().initializer = std::move(initializer);
  }
  Initialize();
}

void Debugger::Initialize() {
  DeriveLevel();
  engine::Console::Hook hook = [](const std::string& message, const std::string&, engine::LogType kind) {
    Forward(LogLevelMethods::FromLogType(kind), message);
  };
  int id = engine::Console::AddThreadedHook(hook);
  if (id < 0) {
    engine::Console::LogError("SvcPlatform.Diagnostics.Debugger.Initialize: the log-callback handle is invalid");
  }
  std::lock_guard lock(S().mutex);
  if (id >= 0) S().echoHooks.push_back(id);
  S().allowedCategories = std::make_unique<std::set<std::string>>();
}

bool Debugger::EnableLocalLog() { return S().enableLocalLog.load(); }

void Debugger::SetEnableLocalLog(bool enable) {
  S().enableLocalLog.store(enable);
  DeriveLevel();
}

void Debugger::DeriveLevel() {
  S().level.store(S().enableLocalLog.load() ? LogLevel::Verbose : LogLevel::Info);
}

LogLevel Debugger::CurrentLogLevel() { return S().level.load(); }
void Debugger::SetCurrentLogLevel(LogLevel level) { S().level.store(level); }

int32_t Debugger::mainThreadId() { return S().mainThreadId.load(); }
void Debugger::SetMainThreadId(int32_t id) { S().mainThreadId.store(id); }

int32_t Debugger::CurrentManagedThreadId() {
  thread_local int32_t id = g_nextThreadId.fetch_add(1) + 1;
  return id;
}

void Debugger::OnBeforeSplashScreen() { SetMainThreadId(CurrentManagedThreadId()); }

int Debugger::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSplashScreen, [] { OnBeforeSplashScreen(); });
}

std::string Debugger::Prefixed(const std::string& message) {
  int32_t id = CurrentManagedThreadId();
  if (id == S().mainThreadId.load()) {
    // The frame counter is only read on the main thread; with no App running it is 0.
    auto* app = engine::App::TryCurrent();
    int frame = app ? engine::Time::frameCount() : 0;
    return "M|" + std::to_string(frame) + "|" + message;
  }
  return "T" + std::to_string(id) + "|" + message;
}

void Debugger::Log(LogLevel level, const std::string& message) {
  std::string text = Prefixed(message);
  if (level < S().level.load()) {
    Forward(level, text);
    return;
  }
  S().writer.Log(level, text);
}

void Debugger::Assert(bool condition, const std::string& message) {
  if (condition) return;
  std::string msg = message;
  for (auto& c : msg) {
    if (c == ' ') c = '_';
  }
  // The engine's trace begins with this function; without that line it begins at the
  // frame that called the facade.
  std::string trace = DropFirstLine(engine::Console::CurrentStackTrace());
  std::string text = std::string(AssertPrefix) + msg + "\n" + trace;
  if (S().level.load() <= LogLevel::Assert) S().writer.Log(LogLevel::Assert, text);
  Forward(LogLevel::Assert, text);
}

void Debugger::LogWithCategory(const std::string& category, LogLevel level, const std::string& message) {
  if (level < S().level.load() || !IsAllowedCategory(category)) return;
  Log(level, message);
}

bool Debugger::IsAllowedCategory(const std::string& category) {
  std::lock_guard lock(S().mutex);
  return S().allowedCategories && S().allowedCategories->count(category) != 0;
}

void Debugger::SetStackTraceLogType(LogLevel level, engine::StackTraceLogType kind) {
  S().writer.SetStackTraceLogType(level, kind);
}

Debugger::AllowedLogEvent& Debugger::OnSendAllowedLog() { return S().onSendAllowedLog; }

void Debugger::Forward(LogLevel level, const std::string& text) {
  std::shared_ptr<IDebuggerInitializer> initializer;
  {
    std::lock_guard lock(S().initializerMutex);
    initializer = S().initializer;
  }
  if (!initializer || initializer->IsDebuggerBlocked()) return;
  S().onSendAllowedLog.Raise(level, text);
}

void Debugger::ResetForTesting() {
  std::vector<int> hooks;
  {
    std::lock_guard lock(S().mutex);
    hooks.swap(S().echoHooks);
    S().allowedCategories.reset();
  }
  for (int id : hooks) engine::Console::RemoveThreadedHook(id);
  {
    std::lock_guard lock(S().initializerMutex);
    S().initializer.reset();
  }
  S().onSendAllowedLog.Clear();
  S().enableLocalLog.store(false);
  S().level.store(LogLevel::Verbose);
  S().mainThreadId.store(0);
}

}  // namespace SvcPlatform::Diagnostics
