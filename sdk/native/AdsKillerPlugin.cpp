#include "sdk/native/AdsKillerPlugin.h"

#include <mutex>
#include <string>

#include "sdk/native/Bridge.h"
#include "sdk/native/ReportThread.h"

namespace sdk::native {
namespace {

struct State {
  std::mutex m;
  std::shared_ptr<AdsKillerListener> listener;
  std::shared_ptr<NativeInterfaceListener> nativeListener;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void AdsKillerPlugin::construct() { Bridge::Enter(std::string(ClassName) + ".<init>"); }

void AdsKillerPlugin::reserveKillAds(int64_t waitSeconds, std::shared_ptr<AdsKillerListener> listener,
                                     std::shared_ptr<NativeInterfaceListener> nativeListener) {
  Bridge::Enter(std::string(ClassName) + ".reserveKillAds",
                {std::to_string(waitSeconds), listener ? ListenerName : "null", nativeListener ? "NativeInterfaceListener" : "null"});
  std::lock_guard l(S().m);
  S().listener = std::move(listener);
  S().nativeListener = std::move(nativeListener);
}

bool AdsKillerPlugin::reserved() {
  std::lock_guard l(S().m);
  return S().listener != nullptr;
}

bool AdsKillerPlugin::CompleteReservation() {
  std::shared_ptr<AdsKillerListener> listener;
  {
    std::lock_guard l(S().m);
    listener = std::move(S().listener);
    S().nativeListener.reset();
  }
  if (!listener) return false;
  ReportThread::Post([listener] { listener->complete(); });
  return true;
}

void AdsKillerPlugin::Reset() {
  std::lock_guard l(S().m);
  S().listener.reset();
  S().nativeListener.reset();
}

}  // namespace sdk::native
