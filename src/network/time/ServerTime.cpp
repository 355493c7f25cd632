#include "src/network/time/ServerTime.h"

#include "engine/app/Application.h"
#include "engine/task/Task.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/checker/NetworkChecker.h"
#include "src/network/time/ClientTime.h"
#include "src/network/time/CustomTimeGetter.h"
#include "src/network/time/GoogleNTPTimeGetter.h"
#include "src/network/time/TimeEndpoints.h"
#include "src/network/time/TollaryTimeGetter.h"
#include "src/platform/Profile.h"

namespace SvcModule::TimeUtility {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using foundation::DateTime;

foundation::AtomicEvent<ServerTimeState>& StateEvent() {
  static auto* event = new foundation::AtomicEvent<ServerTimeState>();
  return *event;
}

}  // namespace

const char* ServerTimeStateName(ServerTimeState state) {
  switch (state) {
    case ServerTimeState::Invalid: return "Invalid";
    case ServerTimeState::Valid: return "Valid";
    case ServerTimeState::Receiving: return "Receiving";
    case ServerTimeState::Updating: return "Updating";
  }
  return "Unknown";
}

ServerTime::ServerTime() : serverDate_(DateTime::UtcNow()), isCheater_(platform::Profile::IsEnableCheat()) {
  watchFromServertime_.Restart();
  SwitchToTollary();
}

ServerTime::~ServerTime() {
  if (prevCheckerKey_ != -1) Network::NetworkChecker::RemoveChecker(prevCheckerKey_);
  if (timeGetter_) timeGetter_->Dispose();
}

foundation::AtomicEvent<ServerTimeState>& ServerTime::onServerTimeStateChangedHandler() { return StateEvent(); }

DateTime ServerTime::GetServerTime(bool withoutJump) const {
  DateTime time = serverDate_.AddSeconds(watchFromServertime_.ElapsedSeconds());
  if (isCheater_ && IsValidServerTime() && !withoutJump) time = time.AddSeconds(jumpSec_);
  return time;
}

bool ServerTime::TryGetServerTime(DateTime& date) const {
  date = GetServerTime(false);
  return IsValidServerTime();
}

bool ServerTime::IsValidServerTime() const {
  return state_ == ServerTimeState::Valid || state_ == ServerTimeState::Updating;
}

DateTime ServerTime::GetClientTime() const { return ClientTime::GetClientTime(false); }

void ServerTime::SetState(ServerTimeState state) {
  state_ = state;
  StateEvent().Raise(state);
}

void ServerTime::Switch(std::unique_ptr<BaseTimeGetter> getter, bool headChecker) {
  if (prevCheckerKey_ != -1) Network::NetworkChecker::RemoveChecker(prevCheckerKey_);
  prevCheckerKey_ = -1;
  if (timeGetter_) timeGetter_->Dispose();
  timeGetter_ = std::move(getter);
  auto callback = [this, life = std::weak_ptr<int>(life_)](bool reachable) {
    if (!life.expired()) NetworkStateChanged(reachable);
  };
  prevCheckerKey_ = headChecker
                        ? Network::NetworkChecker::AddCheckerWithHttpHead(TimeEndpoints::TimeApiUrl(),
                                                                          CheckerMaxTryCount, CheckerTryInterval,
                                                                          CheckerReachableInterval, callback)
                        : Network::NetworkChecker::AddCheckerWithEngineDefault(
                              CheckerMaxTryCount, CheckerTryInterval, CheckerReachableInterval, callback);
}

void ServerTime::SwitchToTollary() { Switch(std::make_unique<TollaryTimeGetter>(), true); }

void ServerTime::SwitchToGoogle() { Switch(std::make_unique<GoogleNTPTimeGetter>(), false); }

void ServerTime::SwitchToCustomAPI(const std::string& url) { Switch(std::make_unique<CustomTimeGetter>(url), false); }

void ServerTime::SwitchToCustomAPI() { SwitchToCustomAPI(TimeEndpoints::JsonTimeUrl()); }

void ServerTime::SwitchToFirebaseAPI(const std::string& databaseUrl, const std::optional<std::string>& testDBName) {
  Debugger::Assert(databaseUrl.find_first_not_of(" \t\r\n\f\v") != std::string::npos,
                   "ServerTime:: use firebaseAPI must need database url!!");
  std::string url = TimeEndpoints::FunctionBase() + TimeEndpoints::FunctionPath + "?dbUrl=" + databaseUrl +
                    "&bundleId=" + GetBundleId();
  if (testDBName) url += "&dbName=" + *testDBName;
  Switch(std::make_unique<CustomTimeGetter>(url), false);
}

std::string ServerTime::GetBundleId() {
  const std::string id = engine::Application::identifier();
  const size_t dot = id.rfind('.');
  return dot == std::string::npos ? id : id.substr(dot + 1);
}

void ServerTime::FallBackToDeviceTime() {
  serverDate_ = DateTime::UtcNow();
  watchFromServertime_.Restart();
  SetState(ServerTimeState::Invalid);
}

void ServerTime::NetworkStateChanged(bool reachable) {
  if (reachable) RunGetServerTime(0);
  else FallBackToDeviceTime();
}

void ServerTime::RunGetServerTime(int32_t retryCount) { FetchChain(this, life_, retryCount).Forget(); }

// The clock is brought up to date before the state is written, so a subscriber reading it
// inside the event sees the time that goes with the new state.
engine::Task<void> ServerTime::FetchChain(ServerTime* self, std::weak_ptr<int> life, int32_t retryCount) {
  self->SetState(self->IsValidServerTime() ? ServerTimeState::Updating : ServerTimeState::Receiving);
  Debugger::Log("Get ServerTime!");
  // A fetch cancelled by a newer one on the same source ends here, without effect.
  engine::Task<TimeResult> fetch = self->timeGetter_->GetTime();
  const TimeResult result = co_await fetch;
  if (life.expired()) co_return;
  Debugger::Log("Received ServerTime >> " + result.time.ToGeneralString());
  // Each attempt that ends restarts the stopwatch, so while a chain retries the clock reads
  // its reference plus the time since the last attempt.
  self->watchFromServertime_.Restart();
  if (result.success) {
    Debugger::Log("Success! >> " + std::to_string(retryCount));
    self->serverDate_ = result.time;
    self->jumpSec_ = result.jumpSec;
    self->SetState(ServerTimeState::Valid);
    co_return;
  }
  Debugger::Log("Fail! >> " + std::to_string(retryCount));
  if (retryCount < MaxRetryCount) {
    engine::Task<void> pause = engine::Delay(1.0, engine::DelayKind::Scaled);
    co_await pause;
    if (life.expired()) co_return;
    self->RunGetServerTime(retryCount + 1);
  } else {
    self->FallBackToDeviceTime();
  }
}

void ServerTime::ResetForTesting() {
  foundation::Singleton<ServerTime>::DestroyInstanceForTesting();
  StateEvent().Clear();
}

}  // namespace SvcModule::TimeUtility
