#include "sdk/native/Bridge.h"

#include <map>
#include <mutex>

#include "sdk/native/JavaException.h"

namespace sdk::native {
namespace {

struct Failure {
  std::string message;
  int times = 0;
};

struct State {
  std::mutex m;
  std::vector<Call> calls;
  std::map<std::string, Failure> failures;
  std::map<std::string, size_t> opened;  // per class
  std::map<int, std::string> live;       // handle -> class
  int nextHandle = 1;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void Bridge::Enter(const std::string& method, std::vector<std::string> args) {
  std::string failure;
  {
    std::lock_guard l(S().m);
    S().calls.push_back({method, std::move(args)});
    auto it = S().failures.find(method);
    if (it != S().failures.end()) {
      failure = it->second.message;
      if (--it->second.times <= 0) S().failures.erase(it);
    }
  }
  if (!failure.empty()) throw JavaException(failure);
}

void Bridge::FailNext(const std::string& method, const std::string& message, int times) {
  std::lock_guard l(S().m);
  if (times <= 0) {
    S().failures.erase(method);
    return;
  }
  S().failures[method] = {message.empty() ? std::string("java.lang.RuntimeException") : message, times};
}

std::vector<Call> Bridge::Calls() {
  std::lock_guard l(S().m);
  return S().calls;
}

size_t Bridge::Count(const std::string& method) {
  std::lock_guard l(S().m);
  size_t n = 0;
  for (auto& c : S().calls)
    if (c.method == method) ++n;
  return n;
}

std::optional<Call> Bridge::Last(const std::string& method) {
  std::lock_guard l(S().m);
  for (auto it = S().calls.rbegin(); it != S().calls.rend(); ++it)
    if (it->method == method) return *it;
  return std::nullopt;
}

int Bridge::OpenClass(const std::string& className) {
  std::lock_guard l(S().m);
  const int handle = S().nextHandle++;
  ++S().opened[className];
  S().live[handle] = className;
  return handle;
}

void Bridge::ReleaseClass(int handle) {
  std::lock_guard l(S().m);
  S().live.erase(handle);
}

size_t Bridge::OpenedClasses(const std::string& className) {
  std::lock_guard l(S().m);
  auto it = S().opened.find(className);
  return it == S().opened.end() ? 0 : it->second;
}

size_t Bridge::LiveClassHandles() {
  std::lock_guard l(S().m);
  return S().live.size();
}

void Bridge::Clear() {
  std::lock_guard l(S().m);
  S().calls.clear();
  S().failures.clear();
  S().opened.clear();
  S().live.clear();
}

}  // namespace sdk::native
