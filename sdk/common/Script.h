#pragma once
// Scripted answers for one call of a stand-in: the answers a test pushed, oldest first,
// and once they are used up the default one (a stand-in starts with its plausible
// desktop answer as the default). Thread-safe.
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace sdk {

template <class T>
class Script {
 public:
  explicit Script(T initial = T{}) : initial_(initial), default_(std::move(initial)) {}

  // Answers the next call that no earlier push answers.
  void Push(T answer) {
    std::lock_guard l(m_);
    pushed_.push_back(std::move(answer));
  }
  // Answers every call once the pushed answers are used up.
  void SetDefault(T answer) {
    std::lock_guard l(m_);
    default_ = std::move(answer);
  }
  T Next() {
    std::lock_guard l(m_);
    if (pushed_.empty()) return default_;
    T answer = std::move(pushed_.front());
    pushed_.pop_front();
    return answer;
  }
  size_t Pending() const {
    std::lock_guard l(m_);
    return pushed_.size();
  }
  // Drops the pushed answers and brings the first default back.
  void Reset() {
    std::lock_guard l(m_);
    pushed_.clear();
    default_ = initial_;
  }

 private:
  mutable std::mutex m_;
  const T initial_;
  T default_;
  std::deque<T> pushed_;
};

}  // namespace sdk
