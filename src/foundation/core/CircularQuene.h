#pragma once
// A bounded list that drops its oldest entry when it grows past its maximum.
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class CircularQuene : public std::vector<T> {
 public:
  explicit CircularQuene(int maxCount) : count_(maxCount) {}

  void Add(const T& variable) {
    this->push_back(variable);
    if (static_cast<long long>(this->size()) > count_) this->erase(this->begin());
  }

  // The newest entry, removed. Empty is an index error: callers check the count.
  T Pop() {
    if (this->empty()) throw std::out_of_range("CircularQuene.Pop: the queue is empty");
    T last = std::move(this->back());
    this->pop_back();
    return last;
  }

  int MaxCount() const { return count_; }
  void SetMaxCount(int maxCount) { count_ = maxCount; }  // removes nothing

 private:
  int count_;
};

namespace SvcModule::Core {

// The module library's twin of the root class: same members, same behaviour.
template <class T>
class CircularQuene : public ::CircularQuene<T> {
 public:
  using ::CircularQuene<T>::CircularQuene;
};

}  // namespace SvcModule::Core
