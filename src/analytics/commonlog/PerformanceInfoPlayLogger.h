#pragma once
// The frame rate of a play ("Performanceinfo", "performance"): one line every 10 seconds
// of game time from the logger's making until Finish or its end, each with the play's
// order of the day, the seconds so far, the stage name, the moves and the frames per
// second of those 10 seconds. Main thread.
//
//   PerformanceInfoPlayLogger play;          // starts counting
//   play.AddMoveCount(1);                    // at every move
//   play.Finish(PerformanceInfoPlayLogger::FinishReason::CLEAR);
#include <cstdint>
#include <memory>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace SvcModule::CommonLog {

class PerformanceInfoPlayLogger {
 public:
  enum class FinishReason : int32_t { EXIT = -1, NONE = 0, CLEAR = 1 };
  static constexpr int LOGGING_SECONDS = 10;
  static constexpr const char* OrderKey = "PERFORMANCE_INFO_PLAY_LOGGER_ORDER";
  static constexpr const char* OrderDateKey = "PERFORMANCE_INFO_PLAY_LOGGER_ORDER_DATE";

  PerformanceInfoPlayLogger();
  ~PerformanceInfoPlayLogger();
  PerformanceInfoPlayLogger(const PerformanceInfoPlayLogger&) = delete;
  PerformanceInfoPlayLogger& operator=(const PerformanceInfoPlayLogger&) = delete;

  void Finish(FinishReason reason);
  void AddMoveCount(int32_t count);
  int32_t order() const;
  int32_t moveCount() const;

  struct State;

 private:
  std::shared_ptr<State> s_;
};

}  // namespace SvcModule::CommonLog
