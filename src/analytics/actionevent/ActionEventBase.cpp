#include "src/analytics/actionevent/ActionEventBase.h"

#include "engine/prefs/Prefs.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/Profile.h"

namespace analytics {
namespace {

using foundation::DateTime;
using SvcPlatform::Diagnostics::Debugger;

void StoreSaved(const std::string& key, int value) {
  engine::Prefs::SetInt(key, value);
  engine::Prefs::Save();
}

}  // namespace

int ActionEventBase::FirstPostfixValue() const {
  const auto& postfixes = AllowedPostfixes();
  return postfixes.empty() ? 0 : postfixes.front();
}

int ActionEventBase::AnalyticsType() const { return SKIFF | FIREBASE | APPSFLYER; }
int ActionEventBase::AnalyticsTypeWithOnChange() const { return SKIFF | FIREBASE; }

int ActionEventBase::Value() const { return engine::Prefs::GetInt(Key() + "_Value", 0); }
int ActionEventBase::SentIndex() const { return engine::Prefs::GetInt(Key() + "_SentIndex", -1); }
int ActionEventBase::SendValue() const { return engine::Prefs::GetInt(Key() + "_SendValue", 0); }

void ActionEventBase::Value(int value) {
  const std::string key = Key();
  StoreSaved(key + "_Value", value);
  OnChangeValue.Raise(key, value);
  if (UseSendWithOnChangeValue()) {
    Send(key, AnalyticsTypeWithOnChange(), value);
    Debugger::Verbose("OnChange SendEvent : " + key + ", value: " + std::to_string(value));
  }
}

void ActionEventBase::Reset() {
  engine::Prefs::SetInt(Key() + "_Value", 0);
  OnResetValue.Raise(Key(), 0);
}

bool ActionEventBase::IsTimeout() const {
  switch (Type()) {
    case ActionEventType::DAILY:
    case ActionEventType::LT: return false;
    case ActionEventType::D7: return SinceInstallDate() >= timeLimitForD7;
    case ActionEventType::D10: return SinceInstallDate() >= timeLimitForD10;
    default: return SinceInstallTime() >= TimeLimit();
  }
}

bool ActionEventBase::IsSendable() const {
  if (IsTimeout()) return false;
  if (Type() == ActionEventType::INST && !UsePostfix() && Value() > 1) return false;
  return true;
}

std::string ActionEventBase::CurrentEventName() const {
  return UsePostfix() ? Key() + "_" + std::to_string(SendValue()) : Key();
}

void ActionEventBase::SetValue(int value) {
  if (Value() >= value) return;
  Value(value);
  CheckAndSend();
}

void ActionEventBase::CheckAndSend() {
  if (!IsSendable()) return;
  const auto& postfixes = AllowedPostfixes();
  const int count = static_cast<int>(postfixes.size());
  const int value = Value();
  if (!UsePostfix()) {
    const std::string name = CurrentEventName();
    Send(name, AnalyticsType(), 1);
    Debugger::Verbose("not use postfix and Send :: " + name);
    OnSendEvent.Raise(Key(), value);
  } else if (UseInterpolation()) {
    for (int i = SentIndex() + 1; i < count && postfixes[static_cast<size_t>(i)] <= value; ++i) SendWithAllowedPostfix(i);
  } else if (UseFitToAllowedPostfix()) {
    for (int i = count - 1; i > SentIndex(); --i) {
      if (postfixes[static_cast<size_t>(i)] <= value) {
        SendWithAllowedPostfix(i);
        break;
      }
    }
  } else {
    for (int i = 0; i < count; ++i)
      if (postfixes[static_cast<size_t>(i)] == value) {
        SendWithAllowedPostfix(i);
        break;
      }
  }
}

void ActionEventBase::SendWithAllowedPostfix(int index) {
  const std::string key = Key();
  // Stored before the event leaves: a crash right after the send cannot send it again.
  StoreSaved(key + "_SendValue", AllowedPostfixes()[static_cast<size_t>(index)]);
  StoreSaved(key + "_SentIndex", index);
  const std::string name = CurrentEventName();
  Send(name, AnalyticsType(), 1);
  Debugger::Verbose("SendWithAllowedPostfix :: " + name);
  OnSendEvent.Raise(key, Value());
}

void ActionEventBase::Send(const std::string& eventName, int mask, int value) const {
  AnalyticsHelper::LogEvent(eventName, mask, {value});
}

foundation::TimeSpan ActionEventBase::SinceInstallDate() const {
  return DateTime::Now() - platform::Profile::InstallTime().ToLocalTime().Date();
}

foundation::TimeSpan ActionEventBase::SinceInstallTime() const {
  return DateTime::UtcNow() - platform::Profile::InstallTime().ToUniversalTime();
}

}  // namespace analytics
