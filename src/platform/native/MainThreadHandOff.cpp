#include "src/platform/native/MainThreadHandOff.h"

#include "engine/core/App.h"
#include "engine/task/MainThread.h"

namespace platform::detail {

void PostToMainThread(std::function<void()> action) {
  engine::App* app = engine::App::TryCurrent();
  if (!app || !action) return;
  const uint64_t serial = app->serial();
  engine::MainThread::Post([serial, action = std::move(action)] {
    engine::App* now = engine::App::TryCurrent();
    if (now && now->serial() == serial) action();
  });
}

}  // namespace platform::detail
