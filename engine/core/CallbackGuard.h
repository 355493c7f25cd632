#pragma once
// Runs what game code hands the engine to call (component lifecycle callbacks, the
// application events, message handlers, frame hooks): one that throws is logged once,
// naming its callback, object and component, and whatever called it goes on, so the
// rest of the frame still runs.
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class CallbackGuard {
 public:
  // False when `fn` threw (it has been logged).
  template <class F>
  static bool Run(Component* component, const char* callback, F&& fn) noexcept {
    const std::type_info& type = typeid(*component);
    Enter(component);
    try {
      fn();
    } catch (...) {
      Fail(callback, &type);
      return false;
    }
    Leave();
    return true;
  }
  // For callbacks that belong to no component: `what` names it in the log line.
  template <class F>
  static bool Run(const char* what, F&& fn) noexcept {
    Enter(nullptr);
    try {
      fn();
    } catch (...) {
      Fail(what, nullptr);
      return false;
    }
    Leave();
    return true;
  }

  // `component` is being freed, maybe by its own callback: a report of that callback's
  // failure must not read it any more.
  static void Forget(const Component* component) noexcept;

 private:
  // Inline: the world calls a guard around every per-frame callback.
  static void Enter(Component* component) noexcept { running_.push_back(component); }
  static void Leave() noexcept {
    if (!running_.empty()) running_.pop_back();
  }
  // Logs the exception being handled and leaves the callback.
  static void Fail(const char* callback, const std::type_info* type) noexcept;

  // The callbacks running on this thread, innermost last (a callback may make objects
  // whose Awake runs inside it). An entry turns null when its component is freed.
  static inline thread_local std::vector<Component*> running_;
};

}  // namespace engine
