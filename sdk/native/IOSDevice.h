#pragma once
// The iPhone's own facts the platform code reads: the system version ("17.2"). Off an
// iPhone it is empty. A test may set it. Thread-safe.
#include <string>

namespace sdk::native {

class IOSDevice {
 public:
  static constexpr const char* kDefaultSystemVersion = "17.2";

  // Empty unless the App runs as the iPhone player.
  static std::string systemVersion();

  // ---- test hooks ----
  static void SetSystemVersion(const std::string& version);
  static void Reset();  // back to kDefaultSystemVersion
};

}  // namespace sdk::native
