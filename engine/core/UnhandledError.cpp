#include "engine/core/UnhandledError.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

using List = std::vector<std::pair<int, UnhandledError::Handler>>;

struct State {
  std::mutex m;
  std::shared_ptr<const List> handlers = std::make_shared<const List>();
  int nextId = 0;
  bool terminateInstalled = false;
  std::terminate_handler previous = nullptr;
};

State& S() {
  static State* s = new State();  // never destroyed: a thread may fail during exit
  return *s;
}

std::shared_ptr<const List> Snapshot() {
  std::lock_guard l(S().m);
  return S().handlers;
}

[[noreturn]] void OnTerminate() {
  // Guards against a handler that itself ends in terminate.
  static thread_local bool inside = false;
  if (!inside) {
    inside = true;
    if (std::exception_ptr error = std::current_exception()) UnhandledError::Raise(error, "terminate");
  }
  std::terminate_handler previous;
  {
    std::lock_guard l(S().m);
    previous = S().previous;
  }
  if (previous) previous();
  std::abort();
}

}  // namespace

int UnhandledError::AddHandler(Handler handler) {
  if (!handler) return 0;
  std::lock_guard l(S().m);
  auto next = std::make_shared<List>(*S().handlers);
  int id = ++S().nextId;
  next->emplace_back(id, std::move(handler));
  S().handlers = std::move(next);
  if (!S().terminateInstalled) {
    S().terminateInstalled = true;
    S().previous = std::set_terminate(&OnTerminate);
  }
  return id;
}

void UnhandledError::RemoveHandler(int id) {
  std::lock_guard l(S().m);
  auto next = std::make_shared<List>(*S().handlers);
  std::erase_if(*next, [id](const auto& h) { return h.first == id; });
  S().handlers = std::move(next);
}

bool UnhandledError::HasHandlers() { return !Snapshot()->empty(); }

bool UnhandledError::Raise(const std::exception_ptr& error, const char* where) {
  auto handlers = Snapshot();
  for (const auto& [id, handler] : *handlers) {
    try {
      handler(error, where);
    } catch (...) {
      // A reporter that fails must not turn one error into two.
    }
  }
  return !handlers->empty();
}

}  // namespace engine
