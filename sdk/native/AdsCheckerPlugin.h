#pragma once
// Stand-in for the maker's Android duration-watchdog plug-in class
// ("zir.a4zudeverez.uzadovozo.ZizEviravu"), reached through the Java bridge: its static
// methods, named as on the Java side, are recorded by sdk::native::Bridge, which can also
// make one throw. The watchdog's alert is answered as the test scripts it: a button
// label (ClickAlert) or a cancel, reported to the last listener set, on the plug-in's
// own thread.
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/native/NativeInterfaceListener.h"

namespace sdk::native {

class AdsCheckerPlugin {
 public:
  static constexpr const char* ClassName = "zir.a4zudeverez.uzadovozo.ZizEviravu";

  // ---- plug-in calls (each goes through the Bridge) ----
  static void construct();
  static void ready();
  static void setDurationLimit(int64_t durationMs);
  static void setDescription(const std::string& description);
  static void setListener(std::shared_ptr<NativeInterfaceListener> listener);

  // ---- test hooks ----
  // The player's answer to the alert; false when no listener is set.
  static bool ClickAlert(const std::string& label);
  static bool CancelAlert();
  static void Reset();
};

}  // namespace sdk::native
