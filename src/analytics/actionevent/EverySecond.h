#pragma once
// The counters' one-second loops: `step` runs on the object at once and then once a
// second of real time, while the object lives and `step` answers true. Main thread.
#include <memory>

#include "engine/task/Delay.h"

namespace analytics {

template <class T, class Step>
engine::Task<void> EverySecond(std::weak_ptr<T> weak, Step step) {
  for (;;) {
    {
      auto self = weak.lock();
      if (!self || !step(*self)) co_return;
    }
    co_await engine::Delay(1, engine::DelayKind::Realtime);
  }
}

}  // namespace analytics
