#pragma once
// The loading time of a run ("Loadingtime"): the seconds since the app started, sent
// once, and only when the app has not been in the background since the logger was
// made (a pause would count the time away). It counts the runs in all and of the day.
// Main thread.
#include <cstdint>

#include "src/analytics/commonlog/ICommonLogger.h"

namespace SvcModule::CommonLog {

class LoadingTimeLogger final : public ICommonLogger {
 public:
  static constexpr const char* SendDateKey = "LOADING_TIME_LOGGER_SEND_DATE";
  static constexpr const char* DailyRunCountKey = "LOADING_TIME_LOGGER_DAILY_RUN_COUNT";
  static constexpr const char* TotalRunCountKey = "LOADING_TIME_LOGGER_TOTAL_RUN_COUNT";

  LoadingTimeLogger();
  ~LoadingTimeLogger() override;
  LoadingTimeLogger(const LoadingTimeLogger&) = delete;
  LoadingTimeLogger& operator=(const LoadingTimeLogger&) = delete;

  void SendLog();
  void OnApplicationPause(bool isPaused) override;

  bool hasBeenPaused() const { return hasBeenPaused_; }
  bool hasBeenSent() const { return hasBeenSent_; }

 private:
  bool hasBeenPaused_ = false;
  bool hasBeenSent_ = false;
  bool registered_ = false;
};

}  // namespace SvcModule::CommonLog
