#pragma once
// The bridge to the device's Java classes as tests see it: every call that crosses it
// is recorded with its arguments as text, and a test can make the next call of a method
// fail the way a Java call fails (a JavaException). Thread-safe.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sdk::native {

struct Call {
  std::string method;  // "Class.method", e.g. "tollaryext.showAlert"
  std::vector<std::string> args;
};

class Bridge {
 public:
  // Records the call, then throws when a failure was set for that method.
  static void Enter(const std::string& method, std::vector<std::string> args = {});

  // ---- test hooks ----
  // The next `times` calls of `method` throw JavaException(message).
  static void FailNext(const std::string& method, const std::string& message, int times = 1);
  static std::vector<Call> Calls();
  static size_t Count(const std::string& method);
  static std::optional<Call> Last(const std::string& method);
  static void Clear();  // forgets the calls and the failures
};

}  // namespace sdk::native
