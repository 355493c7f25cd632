#pragma once
// The clock as the player's developer tools see it: the trusted clock plus a stored
// offset, applied only for a cheater.
#include <cstdint>

#include "src/foundation/datetime/DateTime.h"

namespace SvcModule::TimeUtility {

class ClientTime {
 public:
  static constexpr const char* JumpSecKey = "ClientTime_JumpSec";

  // Whole seconds in the stored settings, 0 when none; written without a save.
  static int32_t JumpSec();
  static void SetJumpSec(int32_t seconds);

  static foundation::DateTime GetClientTime(bool ignoreServerJumpSec);
};

}  // namespace SvcModule::TimeUtility
