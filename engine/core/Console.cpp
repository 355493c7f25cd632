#include "engine/core/Console.h"

#include <execinfo.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct HookList {
  std::vector<std::pair<int, Console::Hook>> hooks;
};

struct ConsoleState {
  std::mutex mutex;
  std::shared_ptr<const HookList> hooks = std::make_shared<HookList>();
  int nextHookId = 1;
  Console::Sink sink;
  std::array<std::atomic<int>, 5> traceKinds{};
  std::atomic<bool> quiet{false};
};

ConsoleState& State() {
  static ConsoleState* state = new ConsoleState();  // never destroyed: logging may run during exit
  return *state;
}

void DefaultSink(LogType type, const std::string& message) {
  if (State().quiet.load()) return;
  const char* tag = type == LogType::Log ? "" : type == LogType::Warning ? "[warning] " : "[error] ";
  std::fprintf(stderr, "%s%s\n", tag, message.c_str());
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Console::Write(LogType type, const std::string& message) {
  auto& st = State();
  Sink sink;
  std::shared_ptr<const HookList> hooks;
  {
    std::lock_guard lock(st.mutex);
    sink = st.sink;
    hooks = st.hooks;
  }
  if (sink) sink(type, message); else DefaultSink(type, message);
  if (hooks->hooks.empty()) return;
  std::string trace;
  if (GetStackTraceLogType(type) != StackTraceLogType::None) trace = CurrentStackTrace();
  for (auto& [id, hook] : hooks->hooks) hook(message, trace, type);
}

int Console::AddThreadedHook(Hook hook) {
  if (!hook) return -1;
  auto& st = State();
  std::lock_guard lock(st.mutex);
  auto next = std::make_shared<HookList>(*st.hooks);
  int id = st.nextHookId++;
  next->hooks.emplace_back(id, std::move(hook));
  st.hooks = std::move(next);
  return id;
}

void Console::RemoveThreadedHook(int id) {
  auto& st = State();
  std::lock_guard lock(st.mutex);
  auto next = std::make_shared<HookList>(*st.hooks);
  std::erase_if(next->hooks, [id](auto& h) { return h.first == id; });
  st.hooks = std::move(next);
}

void Console::SetStackTraceLogType(LogType type, StackTraceLogType kind) {
  State().traceKinds[static_cast<int>(type)] = static_cast<int>(kind);
}

StackTraceLogType Console::GetStackTraceLogType(LogType type) {
  return static_cast<StackTraceLogType>(State().traceKinds[static_cast<int>(type)].load());
}

std::string Console::CurrentStackTrace() {
  void* frames[48];
  int n = backtrace(frames, 48);
  char** names = backtrace_symbols(frames, n);
  std::string out;
  for (int i = 1; i < n; ++i) {  // skip this function's own frame
    out += names ? names[i] : "?";
    out += '\n';
  }
  std::free(names);
  return out;
}

Console::Sink Console::SetSink(Sink sink) {
  auto& st = State();
  std::lock_guard lock(st.mutex);
  auto old = std::move(st.sink);
  st.sink = std::move(sink);
  return old;
}

void Console::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace engine
