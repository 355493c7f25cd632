#pragma once
// Errors that nothing caught: a task's error nobody looked at, and whatever reaches the
// terminate handler (an exception escaping a thread or a noexcept function). A crash
// reporter subscribes here. Handlers run on the thread where the error surfaced, so they
// must be thread-safe; one that throws is ignored.
#include <exception>
#include <functional>

namespace engine {

class UnhandledError {
 public:
  // `where` names the source: "task" or "terminate".
  using Handler = std::function<void(const std::exception_ptr& error, const char* where)>;

  // Returns an id for RemoveHandler; an empty handler is refused with 0. The first
  // handler installs the terminate handler (which passes the error on, then lets the
  // previous terminate handler end the process).
  static int AddHandler(Handler handler);
  static void RemoveHandler(int id);
  static bool HasHandlers();

  // Hands the error to every handler; false when there was none.
  static bool Raise(const std::exception_ptr& error, const char* where);
};

}  // namespace engine
