#include "src/analytics/AnalyticsFirebaseSender.h"

#include "sdk/messaging/MessagingSdk.h"
#include "src/analytics/AnalyticsType.h"
#include "src/analytics/AnalyticsUtils.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/datetime/Utf8.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/FirebaseInitializer.h"

namespace analytics {
namespace {

using platform::FirebaseInitializer;
using sdk::messaging::MessagingSdk;
using sdk::messaging::Parameter;
using SvcPlatform::Diagnostics::Debugger;

std::string Head(const std::string& text, size_t n) {
  return foundation::Utf8::Encode(foundation::Utf8::Decode(text).substr(0, n));
}

}  // namespace

std::shared_ptr<AnalyticsFirebaseSender> AnalyticsFirebaseSender::Create() {
  auto sender = std::make_shared<AnalyticsFirebaseSender>();
  platform::ApplicationEventHelper::AddListener(sender);
  return sender;
}

int AnalyticsFirebaseSender::AnalyticsType() const { return FIREBASE; }

std::string AnalyticsFirebaseSender::GetUserProperty(const std::string&) {
  Debugger::Verbose("AnalyticsFirebaseSender.GetUserProperty::Firebase Analytics does not support GetUserProperty");
  return {};
}

void AnalyticsFirebaseSender::SetUserProperty(const std::string& key, const std::string& value) {
  Debugger::Verbose("AnalyticsFirebaseSender.SetUserProperty::key: " + key + ", value: " + value);
  FirebaseInitializer::SetUserPropertyWithInitSafety(key, value);
}

EventParameters AnalyticsFirebaseSender::MakeParamsFromValues(const std::vector<EventValue>& values) {
  return EventParameters::CreateDictFromValues(values);
}

void AnalyticsFirebaseSender::SendLog(const std::string& eventName, const EventParameters& eventParameters) {
  std::vector<Parameter> parameters;
  for (const auto& [key, value] : eventParameters.GetDict()) {
    if (const std::string* text = value.Text()) {
      if (foundation::Utf8::Decode(*text).size() > static_cast<size_t>(kMaxTextLength)) {
        Debugger::Assert(false, "String parameter values can be up to " + std::to_string(kMaxTextLength) +
                                    " characters long.: (" + eventName + ", " + key + ", " + Head(*text, 10) + ")");
      }
      parameters.push_back({key, AnalyticsUtils::TruncateText(*text, kMaxTextLength, "___")});
    } else if (value.IsDouble()) {
      parameters.push_back({key, std::get<double>(value.storage())});
    } else {
      parameters.push_back({key, value.ToInvariantString()});
    }
  }
  const std::string json = eventParameters.ToJson();
  FirebaseInitializer::InvokeWithInitSafety([eventName, json, parameters] {
    Debugger::Verbose("AnalyticsFirebaseSender.SendLog::eventName: " + eventName + ", data: " + json);
    MessagingSdk::Shared().LogEvent(eventName, parameters);
  });
}

void AnalyticsFirebaseSender::OnQuitting() {
  if (!FirebaseInitializer::FinishedCheckFirebase()) return;
  FirebaseInitializer::RemoveTokenHandler();
  FirebaseInitializer::SafeInvoke([] { MessagingSdk::Shared().DisposeDefaultApp(); });
}

}  // namespace analytics
