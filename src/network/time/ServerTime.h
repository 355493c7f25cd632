#pragma once
// The trusted clock: the last time a time source reported, advanced by a monotonic
// stopwatch, with a state that says whether that time came from a source; the device's
// UTC time while none answers. A fetch starts whenever the reachability checker of the
// current source reports that the source has become reachable; there is no periodic
// re-fetch. Main thread only, except subscribing to the state event.
//
//   auto& clock = ServerTime::Instance();      // the first access starts the default source
//   foundation::DateTime now = clock.GetServerTime(true);
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/SingletonBehaviour.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/network/time/BaseTimeGetter.h"
#include "src/network/time/Stopwatch.h"

namespace SvcModule::TimeUtility {

enum class ServerTimeState : int32_t { Invalid = 0, Valid = 1, Receiving = 2, Updating = 3 };
const char* ServerTimeStateName(ServerTimeState state);

using ServerTimeChanged = std::function<void(ServerTimeState)>;

class ServerTime : public foundation::Singleton<ServerTime> {
 public:
  static constexpr uint8_t CheckerMaxTryCount = 5;
  static constexpr float CheckerTryInterval = 1;
  static constexpr float CheckerReachableInterval = 300;
  static constexpr int32_t MaxRetryCount = 3;

  ~ServerTime();
  ServerTime(const ServerTime&) = delete;
  ServerTime& operator=(const ServerTime&) = delete;

  // The reference plus the stopwatch, plus JumpSec when the player is a cheater, the time
  // is valid and `withoutJump` is false.
  foundation::DateTime GetServerTime(bool withoutJump) const;
  bool TryGetServerTime(foundation::DateTime& date) const;
  // Valid or Updating.
  bool IsValidServerTime() const;
  foundation::DateTime GetClientTime() const;

  ServerTimeState State() const { return state_; }
  // Raises the state event on every write, also of the same state.
  void SetState(ServerTimeState state);
  double JumpSec() const { return jumpSec_; }
  void SetJumpSec(double seconds) { jumpSec_ = seconds; }
  bool IsCheater() const { return isCheater_; }
  void SetIsCheater(bool cheater) { isCheater_ = cheater; }

  // Subscribers hear every state write, on the main thread, inside the write. Any thread
  // may subscribe and unsubscribe.
  static foundation::AtomicEvent<ServerTimeState>& onServerTimeStateChangedHandler();

  // Choose the time source. The state and the reference stay as they are; the new
  // source's checker starts from scratch, so its first success starts a fetch.
  void SwitchToTollary();
  void SwitchToGoogle();
  void SwitchToCustomAPI(const std::string& url);
  // The JSON time endpoint of the app configuration.
  void SwitchToCustomAPI();
  // The cloud function "getTime" with the database URL, the bundle id and, when given,
  // the test database name, inserted into the query as given.
  void SwitchToFirebaseAPI(const std::string& databaseUrl, const std::optional<std::string>& testDBName);

  // The last dot-separated part of the application identifier.
  static std::string GetBundleId();

  // The checker's callback.
  void NetworkStateChanged(bool reachable);
  // One fetch chain: up to four attempts, 1 s of game time apart; a source whose answer
  // is no time answer at all (an error out of GetTime) ends it at once, the state left
  // as it was. Not awaited.
  void RunGetServerTime(int32_t retryCount);

  int32_t checkerKey() const { return prevCheckerKey_; }
  const BaseTimeGetter* timeGetter() const { return timeGetter_.get(); }

  // Test isolation: removes the checker, disposes the source and forgets the instance
  // and the event's subscribers.
  static void ResetForTesting();

 private:
  friend class foundation::Singleton<ServerTime>;
  ServerTime();

  void Switch(std::unique_ptr<BaseTimeGetter> getter, bool headChecker);
  void FallBackToDeviceTime();
  static engine::Task<void> FetchChain(ServerTime* self, std::weak_ptr<int> life, int32_t retryCount);

  foundation::DateTime serverDate_;
  Stopwatch watchFromServertime_;
  ServerTimeState state_ = ServerTimeState::Invalid;
  double jumpSec_ = 0;
  bool isCheater_ = false;
  int32_t prevCheckerKey_ = -1;
  std::unique_ptr<BaseTimeGetter> timeGetter_;
  // Expires with the clock: fetches still suspended then end without touching it.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace SvcModule::TimeUtility
