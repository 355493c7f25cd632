#include "engine/core/CallbackGuard.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Object.h"

namespace engine {
void CallbackGuard::Forget(const Component* component) noexcept {
  for (Component*& c : running_)
    if (c == component) c = nullptr;
}

void CallbackGuard::Fail(const char* callback, const std::type_info* type) noexcept {
  Component* component = running_.empty() ? nullptr : running_.back();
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
