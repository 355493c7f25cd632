#pragma once
// A list of subscribers to one interface event. Add returns an id for Remove; a
// subscriber removed while the event runs is not called any more in that run.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    if (!handler) return 0;
    int id = ++lastId_;
    handlers_->push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
  }
  void Remove(int id) {
    auto& list = *handlers_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->first == id) {
        list.erase(it);
        return;
      }
  }
  void Clear() { handlers_->clear(); }
  size_t size() const { return handlers_->size(); }
  bool empty() const { return handlers_->empty(); }

  void Invoke(Args... args) const {
    // Keeps the list alive even if a handler destroys the event's owner.
    auto keep = handlers_;
    auto snapshot = *keep;
    for (auto& [id, fn] : snapshot) {
      bool still = false;
      for (auto& live : *keep)
        if (live.first == id) { still = true; break; }
      if (still) (*fn)(args...);
    }
  }

 private:
  std::shared_ptr<std::vector<std::pair<int, std::shared_ptr<Handler>>>> handlers_ =
      std::make_shared<std::vector<std::pair<int, std::shared_ptr<Handler>>>>();
  int lastId_ = 0;
};

}  // namespace engine
