#pragma once
// A persistent counter of a player action since install. When its stored value reaches
// one of its thresholds (postfixes) for the first time, a one-shot event named after the
// key and the threshold goes to the event-log, analytics and attribution senders (mask
// 13); a counter that says so also sends every accepted change with the new value (mask
// 5). The value, the index of the last threshold sent and that threshold live in the
// stored settings and are saved before the event leaves, so a restart never sends a
// threshold twice. Main thread.
#include <optional>
#include <string>
#include <vector>

#include "src/analytics/actionevent/ActionEventConfig.h"
#include "src/analytics/actionevent/ActionEventType.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/datetime/TimeSpan.h"

namespace analytics {

class ActionEventBase {
 public:
  // (key, value)
  using ValueEvent = foundation::AtomicEvent<const std::string&, int>;

  static inline const foundation::TimeSpan timeLimitForD7 = foundation::TimeSpan::FromDays(7);
  static inline const foundation::TimeSpan timeLimitForD10 = foundation::TimeSpan::FromDays(10);
  static inline const foundation::TimeSpan timeLimitForDefault = foundation::TimeSpan::FromDays(1);

  virtual ~ActionEventBase() = default;

  virtual ActionEventType Type() const = 0;
  virtual CallResponsibility Responsibility() const = 0;
  virtual std::optional<std::string> Description() const { return description_; }
  virtual std::string Key() const = 0;
  virtual const std::optional<ActionEventConfig>& Config() const { return config_; }
  virtual void SetConfig(std::optional<ActionEventConfig> config) { config_ = std::move(config); }
  // The first threshold; 0 without any.
  virtual int FirstPostfixValue() const;
  virtual bool IsSendable() const;
  virtual bool UseSendWithOnChangeValue() const = 0;
  virtual foundation::TimeSpan TimeLimit() const { return timeLimitForDefault; }
  // A jump over several thresholds sends each of them, in order.
  virtual bool UseInterpolation() const = 0;
  // Only the largest threshold reached is sent.
  virtual bool UseFitToAllowedPostfix() const = 0;
  virtual bool UsePostfix() const = 0;
  virtual const std::vector<int>& AllowedPostfixes() const = 0;
  virtual int AnalyticsType() const;
  virtual int AnalyticsTypeWithOnChange() const;
  virtual void Start() {}
  // Back to 0 (not saved at once); what was sent stays sent.
  virtual void Reset();

  int Value() const;
  // Stores and saves the value, tells OnChangeValue, and sends the on-change event when
  // the counter uses one. No threshold test: SetValue is the way to raise a counter.
  void Value(int value);
  int SentIndex() const;
  int SendValue() const;
  bool IsTimeout() const;
  std::string CurrentEventName() const;
  // Raises the counter: a value not above the stored one changes nothing.
  void SetValue(int value);
  void CheckAndSend();
  void SendWithAllowedPostfix(int index);
  // Local time now minus midnight of the install day.
  foundation::TimeSpan SinceInstallDate() const;
  // Time since the install instant.
  foundation::TimeSpan SinceInstallTime() const;

  ValueEvent OnChangeValue;
  ValueEvent OnResetValue;
  ValueEvent OnSendEvent;

 protected:
  std::optional<std::string> description_;
  std::optional<ActionEventConfig> config_;

 private:
  void Send(const std::string& eventName, int mask, int value) const;
};

}  // namespace analytics
