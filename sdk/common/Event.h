#pragma once
// A multicast event of an SDK: listeners subscribe and unsubscribe by id from any
// thread; raising calls a snapshot of them outside the lock, so a listener may
// unsubscribe itself (or others) while it runs.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns the id to unsubscribe with; an empty listener is refused with 0.
  int Subscribe(Listener listener) {
    if (!listener) return 0;
    std::lock_guard l(m_);
    int id = ++lastId_;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }
  bool Unsubscribe(int id) {
    std::lock_guard l(m_);
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->id == id) {
        listeners_.erase(it);
        return true;
      }
    return false;
  }
  size_t Count() const {
    std::lock_guard l(m_);
    return listeners_.size();
  }
  void Clear() {
    std::lock_guard l(m_);
    listeners_.clear();
  }
  // Listeners unsubscribed by an earlier listener of the same raise are still called
  // once: the snapshot was taken before the first one ran.
  void Raise(Args... args) const {
    std::vector<std::shared_ptr<Listener>> snapshot;
    {
      std::lock_guard l(m_);
      for (const auto& e : listeners_) snapshot.push_back(e.listener);
    }
    for (const auto& listener : snapshot) (*listener)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> listener;
  };
  mutable std::mutex m_;
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace sdk
