#pragma once
// The frame rate of a screen ("Performanceinfo", "movement"): an Enter line when the
// screen comes (made with the logger) and a Leave line with the seconds spent and the
// frames per second when it goes. Every line carries the run's order of the day and the
// screen's order within the run.
//
//   PerformanceInfoLogger screen("shop");   // Enter
//   ...
//   screen.Leave();
//
// Initialize (run after the first scene has loaded) counts the runs of the day. Main thread.
#include <cstdint>
#include <string>

#include "src/analytics/commonlog/ChanceClock.h"

namespace SvcModule::CommonLog {

class PerformanceInfoLogger {
 public:
  enum class State : int32_t { NONE = 0, ENTERED = 1, LEAVED = 2 };
  static constexpr const char* ConnectionOrderKey = "PERFORMANCE_INFO_LOGGER_CONNECTION_ORDER";
  static constexpr const char* ConnectionOrderDateKey = "PERFORMANCE_INFO_LOGGER_CONNECTION_ORDER_DATE";

  // The run's order of the day: 1 on the first run of a day, one more on each later run.
  static void Initialize();
  // Registers Initialize for after the first scene's load; returns the id.
  static int RegisterStartup();
  static int32_t connectionOrder();
  static int32_t movementOrder();

  explicit PerformanceInfoLogger(std::string where);
  void Enter();
  void Leave();
  void SendLog(const std::string& timing, const std::string& elapsed, const std::string& fps) const;

  State state() const { return state_; }

 private:
  std::string where_;
  State state_ = State::NONE;
  ChanceClock clock_;
  int startFrameCount_ = 0;
};

}  // namespace SvcModule::CommonLog
