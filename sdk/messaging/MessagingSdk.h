#pragma once
// Stand-in for the analytics-and-messaging SDK: a dependency check, the default app,
// analytics collection, user id, user properties and event logging with typed
// parameters, and push messaging (token and message events, token registration at
// start, token fetch).
//
// Desktop behaviour: the dependency check reports Available; there is no push service,
// so no token exists until a test delivers one (DeliverToken) and a fetch before that
// fails. Analytics settings and logged events are kept in memory for reading back, and
// events and user properties are also appended to "sdk/analytics.log" in the user's
// data folder (records()). Nothing leaves the machine. The check's and the fetch's
// results and both events come through reports(), by default on the stand-in's own
// worker thread; the caller hands them to the main thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <vector>

#include "sdk/common/Event.h"
#include "sdk/common/RecordFile.h"
#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"
#include "sdk/messaging/MessagingTypes.h"

namespace sdk::messaging {

class MessagingSdk : public StandIn {
 public:
  static constexpr const char* kNoTokenError = "no messaging token on this device";

  using CheckCallback = std::function<void(DependencyCheckResult result)>;
  using TokenCallback = std::function<void(TokenResult result)>;

  MessagingSdk();
  ~MessagingSdk() override;
  static MessagingSdk& Shared();

  // --- App ---
  void CheckAndFixDependencies(CheckCallback onDone);
  void CreateDefaultApp();
  void DisposeDefaultApp();

  // --- Analytics ---
  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetUserId(const std::string& userId);
  void SetUserProperty(const std::string& key, const std::string& value);
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

  // --- Messaging ---
  Event<std::string>& TokenReceived() { return state_->tokenReceived; }
  Event<Message>& MessageReceived() { return state_->messageReceived; }
  void SetTokenRegistrationOnInitEnabled(bool enabled);
  void GetToken(TokenCallback onDone);

  // --- Test hooks ---
  Script<DependencyCheckResult>& dependencyAnswers() { return dependencyAnswers_; }
  // A pushed none gives the device's own token (an error while it has none).
  Script<std::optional<TokenResult>>& tokenAnswers() { return tokenAnswers_; }
  // The push service hands the device a (new) token: it is kept and TokenReceived raised.
  void DeliverToken(const std::string& token);
  // A push message arrives: MessageReceived is raised.
  void DeliverMessage(const Message& message);
  bool appCreated() const;
  std::optional<bool> collectionEnabled() const;  // none: never set, the SDK's own default
  std::string userId() const;
  std::map<std::string, std::string> userProperties() const;
  // Every event logged since the last Reset, oldest first.
  std::vector<LoggedEvent> loggedEvents() const;
  RecordFile& records() { return records_; }
  bool tokenRegistrationOnInit() const;
  std::string deviceToken() const;
  // The fresh state: no app, no settings, no events, no token, default answers, no calls,
  // no listeners, the record file back in the data folder.
  void Reset();

 private:
  struct State {
    mutable std::mutex m;
    bool appCreated = false;
    std::optional<bool> collectionEnabled;
    std::string userId;
    std::map<std::string, std::string> userProperties;
    std::vector<LoggedEvent> events;
    bool tokenRegistrationOnInit = false;
    std::string deviceToken;
    Event<std::string> tokenReceived;
    Event<Message> messageReceived;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  Script<DependencyCheckResult> dependencyAnswers_{DependencyCheckResult::Status(DependencyStatus::Available)};
  Script<std::optional<TokenResult>> tokenAnswers_;
  RecordFile records_{"analytics.log"};
};

}  // namespace sdk::messaging
