#pragma once
// What the code under test asked of a stand-in: each call's name and its arguments as
// text, in order. Thread-safe. It lives in memory only and never reaches the console,
// so a key handed to an SDK can be checked without being logged.
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct Call {
  std::string name;
  std::vector<std::string> args;
};

class CallLog {
 public:
  void Record(std::string name, std::vector<std::string> args = {});

  std::vector<Call> All() const;
  std::vector<std::string> Names() const;
  size_t Count(const std::string& name) const;
  // The latest call of that name.
  std::optional<Call> Last(const std::string& name) const;
  void Clear();

 private:
  mutable std::mutex m_;
  std::vector<Call> calls_;
};

}  // namespace sdk
