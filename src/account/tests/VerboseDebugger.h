#pragma once
// The log set-up the account tests share: every Debugger line of this thread reaches the
// console capture, so a test can read the module's log lines (and prove what is absent).
#include "src/foundation/core/Debugger.h"

namespace accounttest {

inline void UseVerboseDebugger() {
  using SvcPlatform::Diagnostics::Debugger;
  Debugger::ResetForTesting();
  Debugger::SetMainThreadId(Debugger::CurrentManagedThreadId());
  Debugger::SetCurrentLogLevel(SvcPlatform::Diagnostics::LogLevel::Verbose);
}

}  // namespace accounttest
