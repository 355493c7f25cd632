#pragma once
// An entry of the platform's ordered listener lists: the call plus the owner's class and
// method names, which the start-up log lines print. Entries are compared by identity, so
// the same entry may stand twice in a list and removing takes its first occurrence.
#include <functional>
#include <memory>
#include <string>

namespace platform {

template <class Signature>
struct NamedListener {
  std::string className;
  std::string methodName;
  std::function<Signature> fn;

  static std::shared_ptr<NamedListener> Make(std::string className, std::string methodName, std::function<Signature> fn) {
    return std::make_shared<NamedListener>(NamedListener{std::move(className), std::move(methodName), std::move(fn)});
  }
  std::string Name() const { return className + "." + methodName; }
};

}  // namespace platform
