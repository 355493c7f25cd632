#pragma once
// The one analytics pipeline behind the facade: the sender registry (one sender per
// channel), the consent gate, the clean-up of event and parameter names, the fan-out to
// the senders whose channel lies in an event's mask, the queue of events logged off the
// main thread, and the events of its own (the session summary, stage start and end,
// item flow, account deletion).
//
// Events logged on another thread are built there and queued; the queue is emptied on
// the main thread when the app returns from a pause, and at quit before the session
// event, so a desktop session closed without a pause loses none of them.
#include <memory>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "src/analytics/EventParameters.h"
#include "src/analytics/IAnalyticsSender.h"
#include "src/platform/IApplicationEventListener.h"
#include "src/platform/Platform.h"
#include "src/platform/Progress.h"

namespace analytics {

class AnalyticsManager final : public platform::IApplicationEventListener {
 public:
  // An event waiting for the main thread.
  struct AnalyticsInfo {
    std::shared_ptr<IAnalyticsSender> sender;
    std::string eventName;
    EventParameters eventParameters;
  };
  // What the pipeline accepted, for tests and tools.
  struct Recorded {
    std::string name;
    int mask = 0;
    std::vector<std::string> values;  // the positional values' texts
    StringDict named;                 // the named values' texts
  };

  // The current App's manager. Made on first use, on the main thread, and registered for
  // the app's focus, pause and quit then.
  static std::shared_ptr<AnalyticsManager> Instance();

  // ---- the pipeline (any thread) ----
  static bool LogEvent(const std::string& eventName, int analyticsType, const EventParameters& eventParameters);
  static void SetUserProperty(const std::string& key, const std::string& value, int analyticsType);
  static std::string GetUserProperty(const std::string& key, int analyticsType);
  static bool AddSender(std::shared_ptr<IAnalyticsSender> sender);
  static bool RemoveSender(const std::shared_ptr<IAnalyticsSender>& sender);
  static int SenderCount();
  static std::vector<std::shared_ptr<IAnalyticsSender>> Senders();
  static void SetLogInterval(int milliseconds);
  static void SetLogCountAtOnce(int count);
  static size_t QueuedCount();
  static std::vector<Recorded> RecordedEvents();

  // ---- the manager's own events (main thread) ----
  bool StartStageEvent(const std::string& stage, int level);
  bool EndStageEvent(bool state, int starCount, float narrowness, int level);
  bool LogItemUse(const std::string& item, int count, int total, const std::string& where, float unitPrice);
  bool LogItemBuy(const std::string& item, int count, int total, const std::string& where, float unitPrice);
  bool LogItemEarn(const std::string& item, int count, int total, const std::string& where, float unitPrice);
  bool LogAccountDeleteSucceed(const std::string& loginBridgeToken);
  bool LogAccountDeleteFailed(const std::string& reason);

  // Before the first scene: the quit backup, the user properties at the backend start, the
  // consent events, the end of start-up and the data prefix.
  void BindEvents();
  void InitUserProperty();
  void OnChangeConsentAgreeEvent(platform::CONSENT type, bool agreed);
  engine::Task<void> OnCompleteInitializeEvent(platform::Progress progress);
  void OnEndSession();
  void RestoreSavedAnalyticsInfos();

  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override;

  bool loggingStageEvent() const { return loggingStageEvent_; }
  int lastPlayedLevel() const { return lastPlayedLevel_; }
  float startTime() const { return startTime_; }

 private:
  static bool IsOkToSendLogEvent(const std::string& eventName, int analyticsType, const EventParameters& parameters);
  static bool ConsentBlocks();
  static std::string CheckEventName(const std::string& eventName);
  bool LogItemFlow(const char* firebaseEvent, const char* event, const std::string& item, int count, int total,
                   const std::string& where, float unitPrice);

  float startTime_ = 0;
  bool loggingStageEvent_ = false;
  int lastPlayedLevel_ = 2147483647;
  bool isApplicationPaused_ = false;
};

}  // namespace analytics
