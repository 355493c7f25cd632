#include "engine/core/CallbackGuard.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Object.h"

namespace engine {
namespace {
// The callbacks running on this thread, innermost last (a callback may make objects
// whose Awake runs inside it). An entry turns null when its component is freed.
thread_local std::vector<Component*> t_running;
}  // namespace

void CallbackGuard::Enter(Component* component) noexcept { t_running.push_back(component); }

void CallbackGuard::Leave() noexcept {
  if (!t_running.empty()) t_running.pop_back();
}

void CallbackGuard::Forget(const Component* component) noexcept {
  for (Component*& c : t_running)
    if (c == component) c = nullptr;
}

void CallbackGuard::Fail(const char* callback, const std::type_info* type) noexcept {
  Component* component = t_running.empty() ? nullptr : t_running.back();
  Leave();
  try {
    std::string line = std::string(callback ? callback : "callback") + " failed";
    if (type) {
      if (component && component->gameObject())
        line += " on \"" + component->gameObject()->name() + "\"";
      else
        line += " on an object destroyed meanwhile";
      line += " (" + ReadableTypeName(*type) + ")";
    }
    line += ": " + DescribeException(std::current_exception());
    Console::LogException(line);
  } catch (...) {
    // Out of memory while reporting: nothing more can be said.
  }
}

}  // namespace engine
