#pragma once
// Runs a start action when made and an end action when disposed. Going out of scope
// disposes it unless Dispose already ran.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Console.h"

namespace SvcPlatform::Core {

class DisposeGuard {
 public:
  DisposeGuard(const std::function<void()>& start, std::function<void()> end) : end_(std::move(end)) {
    if (start) start();
  }
  DisposeGuard(const DisposeGuard&) = delete;
  DisposeGuard& operator=(const DisposeGuard&) = delete;
  ~DisposeGuard() {
    if (disposed_) return;
    try {
      Dispose();
    } catch (const std::exception& e) {
      // A destructor must not throw; the end action's failure is reported instead.
      engine::Console::LogError(std::string("DisposeGuard.Dispose Exception: ") + e.what());
    }
  }

  // Each call runs the end action again.
  void Dispose() {
    disposed_ = true;
    if (end_) end_();
  }

 private:
  std::function<void()> end_;
  bool disposed_ = false;
};

}  // namespace SvcPlatform::Core
