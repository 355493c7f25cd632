#pragma once
// Who the player and the install are: the vendor id, the data prefix and the
// server-set user-level word whose bits switch developer features.
#include <cstdint>
#include <string>

#include "src/foundation/core/AtomicEvent.h"

namespace platform {

class Profile {
 public:
  static constexpr int32_t DEFAULT_USER_LV = 1024;
  static constexpr int32_t LOG_LOCAL = 536870912;  // bit 29

  // Read once from the native interface and kept for the process; never fails.
  static std::string VID();

  static std::string Prefix();
  static std::string GetPrefix() { return Prefix(); }
  static void SetPrefix(const std::string& prefix);
  static foundation::AtomicEvent<>& OnSetPrefix();

  static void SetUserLv(int32_t lv);
  static int32_t UserLv();
  static bool IsLogLocal();

  // Test isolation: forgets the cached vendor id, the prefix and the user level.
  static void ResetForTesting();
};

}  // namespace platform
