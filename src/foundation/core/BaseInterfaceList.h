#pragma once
// An ordered list of listeners with a walk that calls an action on each. Adding or
// removing during a walk is a programming error, reported when the walk moves on.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace SvcPlatform::Core {

template <class T>
class BaseInterfaceList {
 public:
  void Add(const T& newItem) {
    list.push_back(newItem);
    ++version_;
  }
  void Remove(const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    ++version_;
  }

  template <class F, class... P>
  void Traverse(F&& updateZone, const P&... params) {
    uint64_t start = version_;
    for (size_t i = 0; i < list.size(); ++i) {
      updateZone(list[i], params...);
      if (version_ != start) throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }
  }

  std::vector<T> list;

 private:
  uint64_t version_ = 0;
};

}  // namespace SvcPlatform::Core
