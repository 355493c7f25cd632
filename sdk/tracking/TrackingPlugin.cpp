#include "sdk/tracking/TrackingPlugin.h"

#include "engine/app/Application.h"

namespace sdk::tracking {

const char* AuthorizationStatusName(AuthorizationStatus status) {
  switch (status) {
    case AuthorizationStatus::NotDetermined: return "NOT_DETERMINED";
    case AuthorizationStatus::Restricted: return "RESTRICTED";
    case AuthorizationStatus::Denied: return "DENIED";
    case AuthorizationStatus::Authorized: return "AUTHORIZED";
  }
  return "?";
}

TrackingPlugin::TrackingPlugin() : StandIn("TrackingPlugin", Delivery::Worker) {}

TrackingPlugin::~TrackingPlugin() { StopReports(); }

TrackingPlugin& TrackingPlugin::Shared() {
  static TrackingPlugin plugin;
  return plugin;
}

AuthorizationStatus TrackingPlugin::GetAuthorizationStatus() const { return state_->status.load(); }

void TrackingPlugin::RequestAuthorization() {
  Enter("RequestAuthorization");
  if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return;
  AuthorizationStatus current = state_->status.load();
  AuthorizationStatus answer = current == AuthorizationStatus::NotDetermined ? playerAnswers_.Next() : current;
  Report([state = state_, answer] {
    state->status.store(answer);
    state->done.Raise(answer);
  });
}

void TrackingPlugin::SetAuthorizationStatus(AuthorizationStatus status) { state_->status.store(status); }

void TrackingPlugin::Reset() {
  ResetHarness();
  playerAnswers_.Reset();
  state_->status.store(AuthorizationStatus::NotDetermined);
  state_->done.Clear();
}

}  // namespace sdk::tracking
