#pragma once
// Decides whether log lines may leave the device: not before a device in the consent
// region has agreed to the terms.
#include <atomic>
#include <thread>

#include "src/foundation/core/IDebuggerInitializer.h"

namespace platform {

class DebuggerInitializer final : public SvcPlatform::Diagnostics::IDebuggerInitializer {
 public:
  // Made on the main thread by the composition root.
  DebuggerInitializer();

  // Answers on any thread. The stored consent may only be read on the main thread, so
  // other threads get the answer last computed there.
  bool IsDebuggerBlocked() override;

  // Writes the start-up table as compact JSON to the console and hands it to the
  // trace listener.
  void Initialize();

 private:
  bool Compute();
  std::thread::id ownerThread_;
  std::atomic<bool> lastAnswer_{false};
};

}  // namespace platform
