#include "sdk/messaging/MessagingSdk.h"

#include <cstdio>

namespace sdk::messaging {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UpdateRequired: return "UpdateRequired";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::Other: return "Other";
  }
  return "?";
}

std::string Parameter::Text() const {
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(value));
  return buf;
}

const Parameter* LoggedEvent::Find(const std::string& parameterName) const {
  for (const auto& p : parameters)
    if (p.name == parameterName) return &p;
  return nullptr;
}

MessagingSdk::MessagingSdk() : StandIn("MessagingSdk", Delivery::Worker) {}

MessagingSdk::~MessagingSdk() { StopReports(); }

MessagingSdk& MessagingSdk::Shared() {
  static MessagingSdk sdk;
  return sdk;
}

void MessagingSdk::CheckAndFixDependencies(CheckCallback onDone) {
  Enter("CheckAndFixDependencies");
  DependencyCheckResult answer = dependencyAnswers_.Next();
  Report([answer, onDone = std::move(onDone)] {
    if (onDone) onDone(answer);
  });
}

void MessagingSdk::CreateDefaultApp() {
  Enter("CreateDefaultApp");
  std::lock_guard l(state_->m);
  state_->appCreated = true;
}

void MessagingSdk::DisposeDefaultApp() {
  Enter("DisposeDefaultApp");
  std::lock_guard l(state_->m);
  state_->appCreated = false;
}

void MessagingSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  Enter("SetAnalyticsCollectionEnabled", {ArgText(enabled)});
  std::lock_guard l(state_->m);
  state_->collectionEnabled = enabled;
}

void MessagingSdk::SetUserId(const std::string& userId) {
  Enter("SetUserId", {userId});
  std::lock_guard l(state_->m);
  state_->userId = userId;
}

void MessagingSdk::SetUserProperty(const std::string& key, const std::string& value) {
  Enter("SetUserProperty", {key, value});
  {
    std::lock_guard l(state_->m);
    state_->userProperties[key] = value;
  }
  records_.Append("user_property " + key + "=\"" + value + "\"");
}

void MessagingSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  std::vector<std::string> args{name};
  for (const auto& p : parameters) args.push_back(p.name + "=" + p.Text());
  Enter("LogEvent", args);
  {
    std::lock_guard l(state_->m);
    state_->events.push_back({name, parameters});
  }
  std::string line = "event " + name;
  for (size_t i = 1; i < args.size(); ++i) line += " " + args[i];
  records_.Append(line);
}

void MessagingSdk::SetTokenRegistrationOnInitEnabled(bool enabled) {
  Enter("SetTokenRegistrationOnInitEnabled", {ArgText(enabled)});
  std::lock_guard l(state_->m);
  state_->tokenRegistrationOnInit = enabled;
}

void MessagingSdk::GetToken(TokenCallback onDone) {
  Enter("GetToken");
  std::optional<TokenResult> scripted = tokenAnswers_.Next();
  std::string token = scripted ? std::string() : deviceToken();
  TokenResult answer = scripted        ? *scripted
                       : token.empty() ? TokenResult::Error(kNoTokenError)
                                       : TokenResult::Token(token);
  Report([answer, onDone = std::move(onDone)] {
    if (onDone) onDone(answer);
  });
}

void MessagingSdk::DeliverToken(const std::string& token) {
  {
    std::lock_guard l(state_->m);
    state_->deviceToken = token;
  }
  Report([state = state_, token] { state->tokenReceived.Raise(token); });
}

void MessagingSdk::DeliverMessage(const Message& message) {
  Report([state = state_, message] { state->messageReceived.Raise(message); });
}

bool MessagingSdk::appCreated() const {
  std::lock_guard l(state_->m);
  return state_->appCreated;
}

std::optional<bool> MessagingSdk::collectionEnabled() const {
  std::lock_guard l(state_->m);
  return state_->collectionEnabled;
}

std::string MessagingSdk::userId() const {
  std::lock_guard l(state_->m);
  return state_->userId;
}

std::map<std::string, std::string> MessagingSdk::userProperties() const {
  std::lock_guard l(state_->m);
  return state_->userProperties;
}

std::vector<LoggedEvent> MessagingSdk::loggedEvents() const {
  std::lock_guard l(state_->m);
  return state_->events;
}

bool MessagingSdk::tokenRegistrationOnInit() const {
  std::lock_guard l(state_->m);
  return state_->tokenRegistrationOnInit;
}

std::string MessagingSdk::deviceToken() const {
  std::lock_guard l(state_->m);
  return state_->deviceToken;
}

void MessagingSdk::Reset() {
  ResetHarness();
  dependencyAnswers_.Reset();
  tokenAnswers_.Reset();
  state_->tokenReceived.Clear();
  state_->messageReceived.Clear();
  std::lock_guard l(state_->m);
  state_->appCreated = false;
  state_->collectionEnabled.reset();
  state_->userId.clear();
  state_->userProperties.clear();
  state_->events.clear();
  records_.Reset();
  state_->tokenRegistrationOnInit = false;
  state_->deviceToken.clear();
}

}  // namespace sdk::messaging
