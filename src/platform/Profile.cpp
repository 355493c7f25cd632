#include "src/platform/Profile.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Tollary/Debugger.h"
#include "src/platform/NativeInterface.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct State {
  std::mutex mutex;  // the vendor id may be read from any thread
  std::optional<std::string> vid;
  std::string prefix;
  std::atomic<int32_t> userLv{Profile::DEFAULT_USER_LV};
  foundation::AtomicEvent<> onSetPrefix;
};

State& S() {
  static State* state = new State();
  return *state;
}

}  // namespace

std::string Profile::VID() {
  std::lock_guard lock(S().mutex);
  if (!S().vid) {
    S().vid = NativeInterface::VendorIdentifier();
    if (S().vid->empty()) Debugger::Warning("Profile.VID not found");
  }
  return *S().vid;
}

std::string Profile::Prefix() {
  std::lock_guard lock(S().mutex);
  return S().prefix;
}

void Profile::SetPrefix(const std::string& prefix) {
  {
    std::lock_guard lock(S().mutex);
    S().prefix = prefix;
  }
  S().onSetPrefix.Raise();
}

foundation::AtomicEvent<>& Profile::OnSetPrefix() { return S().onSetPrefix; }

void Profile::SetUserLv(int32_t lv) {
  if (lv <= 0) {
    Debugger::Error("Profile.SetUserLv out of range set to default : " + std::to_string(lv));
    lv = DEFAULT_USER_LV;
  }
  S().userLv.store(lv);
  Tollary::Diagnostics::Debugger::SetEnableLocalLog(IsLogLocal());
}

int32_t Profile::UserLv() { return S().userLv.load(); }
bool Profile::IsLogLocal() { return (UserLv() & LOG_LOCAL) != 0; }

void Profile::ResetForTesting() {
  {
    std::lock_guard lock(S().mutex);
    S().vid.reset();
    S().prefix.clear();
  }
  S().userLv.store(DEFAULT_USER_LV);
  S().onSetPrefix.Clear();
}

}  // namespace platform
