#pragma once

namespace SvcPlatform::Diagnostics {

// Installed once at start-up; asked on whichever thread logs, so it must answer on any.
class IDebuggerInitializer {
 public:
  virtual ~IDebuggerInitializer() = default;
  // True stops every forward to the allowed-log subscribers.
  virtual bool IsDebuggerBlocked() = 0;
};

}  // namespace SvcPlatform::Diagnostics
