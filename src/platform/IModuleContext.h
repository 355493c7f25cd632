#pragma once
namespace platform {

// The start-up object of one service. The start-up chain calls Initialize once, on the
// main thread, in registration order; work that must wait (network, an SDK's start) is
// started there and left running.
class IModuleContext {
 public:
  virtual ~IModuleContext() = default;
  virtual void Initialize() = 0;
};

}  // namespace platform
