#pragma once
// The one door for analytics: every event and user property of the game passes through
// here to the pipeline (AnalyticsManager), which applies the consent gate, cleans names
// up and hands the event to each sender whose channel lies in the event's mask.
//
//   AnalyticsHelper::LogEvent("Cofferton_Buy", {item, count, total, place, price});      // mask 7
//   AnalyticsHelper::LogEvent("AEO_LEVEL_10", SKIFF | FIREBASE | APPSFLYER, {1});
//   AnalyticsHelper::LogEvent("level_start", FIREBASE, EventParameters().Add("level_name", stage));
//
// Positional values reach the senders as named texts "v1" .. "vN". LogEvent may be called
// on any thread (off the main thread the event waits for the main thread); everything
// else belongs on the main thread. A dropped event answers false.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "src/analytics/AnalyticsManager.h"
#include "src/analytics/AnalyticsType.h"
#include "src/analytics/Constants.h"
#include "src/analytics/EventParameters.h"
#include "src/analytics/EventValue.h"
#include "src/analytics/IAnalyticsSender.h"

namespace analytics {

class AnalyticsHelper {
 public:
  static constexpr int kDefaultMask = Constants::DEFAULT_ANALYTICS_TYPE;
  using Values = std::vector<EventValue>;

  // An event as the pipeline took it (after the consent gate and the name clean-up).
  struct Event {
    std::string name;
    int mask = kDefaultMask;
    std::vector<std::string> values;  // the positional values' texts
    StringDict named;                 // the named values' texts
  };

  static std::shared_ptr<AnalyticsManager> analyticsManager() { return AnalyticsManager::Instance(); }

  // ---- events ----
  static bool LogEvent(const std::string& eventName, std::initializer_list<EventValue> values);
  static bool LogEvent(const std::string& eventName, const Values& values);
  static bool LogEvent(const std::string& eventName, const std::vector<std::string>& values);
  static bool LogEvent(const std::string& eventName, int analyticsType, std::initializer_list<EventValue> values);
  static bool LogEvent(const std::string& eventName, int analyticsType, const Values& values);
  static bool LogEvent(const std::string& eventName, int analyticsType, const std::vector<std::string>& values);
  // Named text values, in the given order.
  static bool LogEvent(const std::string& eventName, int analyticsType, const StringDict& namedValues);
  static bool LogEvent(const std::string& eventName, int analyticsType, const EventParameters& eventParameters);

  // ---- user properties ----
  // On every sender.
  static void SetUserProperty(const std::string& key, const std::string& value);
  // As the first sender within the mask has it; "" without one.
  static std::string GetUserProperty(const std::string& key, int analyticsType);

  // ---- senders ----
  // False (and the first kept) for a second sender of a type already registered.
  static bool AddSender(std::shared_ptr<IAnalyticsSender> sender);
  static bool RemoveSender(const std::shared_ptr<IAnalyticsSender>& sender);
  static int SenderCount();
  static void SetLogInterval(int milliseconds);
  static void SetLogCountAtOnce(int count);

  // ---- economy: "Cofferton_Use/_Buy/_Earn" with (item, count, total, stage, where, unitPrice);
  // use and earn also send the analytics SDK's spend/earn event ----
  static bool LogItemUse(const std::string& item, int count, int total, const std::string& where, float unitPrice);
  static bool LogItemBuy(const std::string& item, int count, int total, const std::string& where, float unitPrice);
  static bool LogItemEarn(const std::string& item, int count, int total, const std::string& where, float unitPrice);

  // ---- stages: one open at a time ----
  static bool StartStageEvent(const std::string& stage, int level);
  static bool EndStageEvent(bool state, int starCount, float narrowness, int level);

  // ---- account deletion ("account_deletion"); the token is never sent or logged ----
  static bool LogAccountDeleteSucceed(const std::string& loginBridgeToken);
  static bool LogAccountDeleteFailed(const std::string& reason);
  static std::vector<std::string> SplitStrByPartLen(const std::string& text, int partLen);

  // The latest 1024 events the pipeline took with the current App, oldest first (tests and tools).
  static std::vector<Event> Recorded();

  // Plugs LogEvent into the platform's analytics call (the composition root runs it).
  static void BindPlatform();
};

}  // namespace analytics
