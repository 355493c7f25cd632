#pragma once
// Stand-in for the maker's Android ad-killer plug-in class
// ("vid.a4zedororez.aziruvida.AdsKiller"), reached through the Java bridge: its static
// methods, named as on the Java side, are recorded by sdk::native::Bridge, which can also
// make one throw. A reservation keeps the listener it was given; the test ends it
// (CompleteReservation), and the plug-in then calls the listener's complete() once, on
// the plug-in's own thread, as the device does when its wait is over.
#include <cstdint>
#include <memory>

#include "sdk/native/NativeInterfaceListener.h"

namespace sdk::native {

// The plug-in's listener interface "vid.a4zedororez.aziruvida.AdsKillerListener".
class AdsKillerListener {
 public:
  virtual ~AdsKillerListener() = default;
  virtual void complete() = 0;
};

class AdsKillerPlugin {
 public:
  static constexpr const char* ClassName = "vid.a4zedororez.aziruvida.AdsKiller";
  static constexpr const char* ListenerName = "vid.a4zedororez.aziruvida.AdsKillerListener";

  // ---- plug-in calls (each goes through the Bridge) ----
  // Making the plug-in object (no constructor arguments).
  static void construct();
  static void reserveKillAds(int64_t waitSeconds, std::shared_ptr<AdsKillerListener> listener,
                             std::shared_ptr<NativeInterfaceListener> nativeListener);

  // ---- test hooks ----
  static bool reserved();
  // Ends the open reservation: complete() on the plug-in's thread. False when none is open.
  static bool CompleteReservation();
  static void Reset();
};

}  // namespace sdk::native
