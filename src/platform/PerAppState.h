#pragma once
// Static state of the platform's facades that any thread may read: it lives for the
// process but starts afresh whenever a new App runs (the game makes one, tests many),
// so no test sees what an earlier App cached. Access copies in and out under a lock;
// never call out while holding it.
#include <cstdint>
#include <mutex>

#include "engine/core/App.h"

namespace platform::detail {

template <class T>
class PerAppState {
 public:
  template <class F>
  auto Read(F&& f) {
    std::lock_guard l(m_);
    Refresh();
    return f(static_cast<const T&>(value_));
  }
  template <class F>
  auto Write(F&& f) {
    std::lock_guard l(m_);
    Refresh();
    return f(value_);
  }
  void Reset() {
    std::lock_guard l(m_);
    value_ = T{};
  }

 private:
  void Refresh() {
    engine::App* app = engine::App::TryCurrent();
    uint64_t serial = app ? app->serial() : 0;
    if (serial != serial_) {
      value_ = T{};
      serial_ = serial;
    }
  }
  std::mutex m_;
  T value_{};
  uint64_t serial_ = 0;
};

}  // namespace platform::detail
