#pragma once
// A multicast event that any thread may subscribe to, unsubscribe from and raise.
// The subscriber list is an immutable snapshot replaced as a whole under a short lock,
// so a raise uses the list as it was when it began and never holds the lock while
// calling out.
#include <atomic>
#include <mutex>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace foundation {

template <class... Args>
class AtomicEvent {
 public:
  using Handler = std::function<void(Args...)>;

  AtomicEvent() : list_(std::make_shared<const List>()) {}
  AtomicEvent(const AtomicEvent&) = delete;
  AtomicEvent& operator=(const AtomicEvent&) = delete;

  // Returns a token for Unsubscribe; an empty handler is ignored and gives 0.
  int Subscribe(Handler handler) {
    if (!handler) return 0;
    int id = nextId_.fetch_add(1) + 1;
    Update([&](List& l) { l.emplace_back(id, std::move(handler)); });
    return id;
  }

  void Unsubscribe(int id) {
    if (id == 0) return;
    Update([&](List& l) {
      for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->first == id) { l.erase(it); break; }
      }
    });
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    list_ = std::make_shared<const List>();
  }
  bool HasSubscribers() const { return !Snapshot()->empty(); }
  size_t Count() const { return Snapshot()->size(); }

  // Calls every subscriber in subscription order on the calling thread. What a
  // subscriber throws reaches the caller; later subscribers of this raise are skipped.
  void Raise(Args... args) const {
    auto snapshot = Snapshot();
    for (auto& entry : *snapshot) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<int, Handler>>;

  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard lock(mutex_);
    return list_;
  }

  template <class F>
  void Update(F&& edit) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    edit(*next);
    list_ = std::move(next);
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_;
  std::atomic<int> nextId_{0};
};

}  // namespace foundation
