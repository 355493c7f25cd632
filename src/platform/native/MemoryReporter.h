#pragma once
// Low-memory reports of the Android application object, written to the log.
#include <memory>
#include <string>

#include "sdk/native/NativeInterfaceListener.h"

namespace platform {

class MemoryReporter final : public sdk::native::MemoryListener, public std::enable_shared_from_this<MemoryReporter> {
 public:
  // Once per process; a second start only warns. Android only.
  static void StartReporting();
  static bool IsReporting();

  void onTrimMemory(int level, const std::string& pss) override;
};

}  // namespace platform
