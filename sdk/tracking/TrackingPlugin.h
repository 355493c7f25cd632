#pragma once
// Stand-in for the tracking-permission plug-in over the phone's app-tracking
// authorization: one request, and a completion event carrying the authorization status.
//
// Behaviour: on any platform but iOS the request does nothing (no event). On iOS the
// first request "asks the player" and answers with the scripted status (default
// Authorized); once the status is determined, a later request answers with it at once,
// as the system does not ask twice. The completion event comes through reports(), by
// default on the stand-in's own worker thread.
#include <atomic>
#include <memory>

#include "sdk/common/Event.h"
#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"

namespace sdk::tracking {

// Values in the order the system gives them.
enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// "NOT_DETERMINED", "RESTRICTED", "DENIED", "AUTHORIZED".
const char* AuthorizationStatusName(AuthorizationStatus status);

class TrackingPlugin : public StandIn {
 public:
  TrackingPlugin();
  ~TrackingPlugin() override;
  static TrackingPlugin& Shared();

  // --- The plug-in's calls ---
  AuthorizationStatus GetAuthorizationStatus() const;
  void RequestAuthorization();
  // Raised once per answered request, after the status has changed.
  Event<AuthorizationStatus>& AuthorizationRequestDone() { return state_->done; }

  // --- Test hooks ---
  // What the player answers when asked.
  Script<AuthorizationStatus>& playerAnswers() { return playerAnswers_; }
  // A status the system already holds (an earlier run's answer, or a restriction).
  void SetAuthorizationStatus(AuthorizationStatus status);
  // Status NotDetermined, default answers, no calls, no listeners.
  void Reset();

 private:
  struct State {
    std::atomic<AuthorizationStatus> status{AuthorizationStatus::NotDetermined};
    Event<AuthorizationStatus> done;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  Script<AuthorizationStatus> playerAnswers_{AuthorizationStatus::Authorized};
};

}  // namespace sdk::tracking
