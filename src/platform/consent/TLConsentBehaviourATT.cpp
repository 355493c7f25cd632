// The tracking step of the consent object.
#include <cctype>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "engine/task/MainThread.h"
#include "sdk/native/IOSDevice.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/Platform.h"
#include "src/platform/consent/ATTHelper.h"
#include "src/platform/consent/TLConsentBehaviour.h"
#include "src/scene/ScreenLock.h"

namespace platform {
namespace {

using SvcModule::Core::ScreenLock;
using SvcPlatform::Diagnostics::Debugger;
using sdk::tracking::AuthorizationStatus;
using sdk::tracking::TrackingPlugin;

// "14.5" as numbers; none when it is not a dotted version number.
std::optional<std::vector<int>> ParseVersion(const std::string& text) {
  std::vector<int> parts;
  size_t i = 0;
  while (i <= text.size()) {
    size_t end = text.find('.', i);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(i, end - i);
    if (part.empty() || part.size() > 9) return std::nullopt;
    for (char c : part)
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    parts.push_back(std::stoi(part));
    i = end + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

// Components a version leaves out count below zero, so "14.5" is below "14.5.0".
bool IsLower(const std::vector<int>& a, const std::vector<int>& b) {
  for (size_t i = 0; i < 4; ++i) {
    const int x = i < a.size() ? a[i] : -1;
    const int y = i < b.size() ? b[i] : -1;
    if (x != y) return x < y;
  }
  return false;
}

std::string LowerName(AuthorizationStatus status) {
  std::string name = sdk::tracking::AuthorizationStatusName(status);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

void TLConsentBehaviour::BeginATT(std::function<void()> callback) {
  ScreenLock::Lock();
  callback_ = std::move(callback);
  if (CanShowATT()) {
    ShowATT();
    return;
  }
  Debugger::Log("ATT.BeginATT::Could not use ATT");
  FinishConsent();
}

bool TLConsentBehaviour::CanShowATT() {
  if (!ApplicationUtil::IsRuntimeIOS()) return false;
  if (IsGdprRejected()) return false;
  const std::string current = sdk::native::IOSDevice::systemVersion();
  Debugger::Log("ATT.Begin : CanShowATT:: currentiOSVersion: " + current + ", ATTVersion: " + kTrackingMinimumVersion);
  const auto device = ParseVersion(current);
  if (!device) {
    Debugger::Warning("ATT.Begin : the device's version does not read: " + current);
    return false;
  }
  if (IsLower(*device, *ParseVersion(kTrackingMinimumVersion))) return false;
  Debugger::Log(std::string("ATT.Begin : Current authorization status: ") +
                sdk::tracking::AuthorizationStatusName(TrackingPlugin::Shared().GetAuthorizationStatus()));
  return true;
}

ATTHelper* TLConsentBehaviour::EnsureATTHelper() {
  if (!attHelper_) {
    engine::Object* made = engine::Templates::Exists(kATTHelperTemplate)
                               ? engine::Templates::Instantiate(kATTHelperTemplate, gameObject())
                               : nullptr;
    attHelper_ = made ? made->GetComponent<ATTHelper>() : nullptr;
    Debugger::Assert(static_cast<bool>(attHelper_), "TLConsentBehaviour.ShowATT resource is null");
  }
  return attHelper_.get();
}

void TLConsentBehaviour::HandOver(engine::Ref<TLConsentBehaviour> consent, AuthorizationStatus status) {
  // The plug-in answers on a thread of its own; this object may be gone by the time the
  // main thread gets to the answer.
  engine::MainThread::Post([consent, status] {
    if (TLConsentBehaviour* alive = consent.get()) alive->OnAuthorizationAnswered(status);
  });
}

void TLConsentBehaviour::ShowATT() {
  ATTHelper* helper = EnsureATTHelper();
  if (!helper) {
    FinishConsent();
    return;
  }
  StopListeningToTracking();
  engine::Ref<TLConsentBehaviour> self(this);
  trackingSubscription_ =
      TrackingPlugin::Shared().AuthorizationRequestDone().Subscribe([self](AuthorizationStatus status) { HandOver(self, status); });
  awaitingTracking_ = true;
  helper->onRequest = [self] {
    TLConsentBehaviour* consent = self.get();
    if (!consent || !consent->awaitingTracking_) return;
    consent->trackingTimeout_.Stop();
    consent->trackingTimeout_ = engine::StartRoutine(consent, consent->CoTrackingTimeout());
  };
  helper->Begin();
}

engine::Routine TLConsentBehaviour::CoTrackingTimeout() {
  co_await engine::WaitRealtime(kTrackingAnswerTimeoutSeconds);
  if (!awaitingTracking_) co_return;
  Debugger::Warning("ATT : no answer to the tracking request, taken as not determined");
  OnAuthorizationAnswered(AuthorizationStatus::NotDetermined);
}

void TLConsentBehaviour::OnAuthorizationRequestDone(AuthorizationStatus status) { HandOver(this, status); }

void TLConsentBehaviour::OnAuthorizationAnswered(AuthorizationStatus status) {
  if (!awaitingTracking_) return;
  awaitingTracking_ = false;
  trackingTimeout_.Stop();
  StopListeningToTracking();
  AnalyticsServices::LogEvent("att_agree", {LowerName(status)});
  Platform::SetATTAgree(status == AuthorizationStatus::Authorized);
  FinishConsent();
}

void TLConsentBehaviour::StopListeningToTracking() {
  if (trackingSubscription_ != 0) TrackingPlugin::Shared().AuthorizationRequestDone().Unsubscribe(trackingSubscription_);
  trackingSubscription_ = 0;
}

void TLConsentBehaviour::ShowATTPrePrompt() {
  if (ATTHelper* helper = EnsureATTHelper()) helper->ShowPrePrompt();
}

}  // namespace platform
