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

  // A local reference on a Java class, as JNI hands one out; each must be released.
  // Prefer JavaClass, which releases on every path.
  static int OpenClass(const std::string& className);
  static void ReleaseClass(int handle);

  // ---- test hooks ----
  // The next `times` calls of `method` throw JavaException(message).
  static void FailNext(const std::string& method, const std::string& message, int times = 1);
  static std::vector<Call> Calls();
  static size_t Count(const std::string& method);
  static std::optional<Call> Last(const std::string& method);
  static size_t OpenedClasses(const std::string& className);  // handles ever opened on it
  static size_t LiveClassHandles();                          // opened and not yet released
  static void Clear();  // forgets the calls, the failures and the handles
};

}  // namespace sdk::native
