#pragma once
// Walks an object known only to be a sequence, handing each element to a typed action.
// The untyped sequence is a std::vector<std::any>; a std::vector<T> is taken as well.
#include <any>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Tollary {

class AotSafe {
 public:
  // An empty `enumerable` calls nothing. Anything that is not a sequence raises
  // std::invalid_argument; an element that is not a T raises std::bad_any_cast; an
  // absent action raises std::invalid_argument.
  template <class T>
  static void ForEach(const std::any& enumerable, const std::function<void(T)>& action) {
    if (!enumerable.has_value()) return;
    if (auto* typed = std::any_cast<std::vector<T>>(&enumerable)) {
      if (!action) throw std::invalid_argument("AotSafe.ForEach : action is absent");
      for (const T& item : *typed) action(item);
      return;
    }
    auto* untyped = std::any_cast<std::vector<std::any>>(&enumerable);
    if (!untyped) throw std::invalid_argument("enumerable : the object is not enumerable");
    if (!action) throw std::invalid_argument("AotSafe.ForEach : action is absent");
    for (const std::any& item : *untyped) action(std::any_cast<T>(item));
  }
};

}  // namespace Tollary
