#include "src/platform/AsyncUtility.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/core/App.h"
#include "engine/core/ExceptionText.h"
#include "src/foundation/core/Debugger.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

double Now() { return engine::App::Current().clock().Monotonic(); }

// A stopwatch on the App's clock that can be stopped and resumed.
class Stopwatch {
 public:
  Stopwatch() : start_(Now()) {}
  double Elapsed() const { return running_ ? acc_ + Now() - start_ : acc_; }
  void Stop() {
    if (!running_) return;
    acc_ += Now() - start_;
    running_ = false;
  }
  void Start() {
    if (running_) return;
    start_ = Now();
    running_ = true;
  }
  void Restart() {
    acc_ = 0;
    start_ = Now();
    running_ = true;
  }

 private:
  double start_;
  double acc_ = 0;
  bool running_ = true;
};

}  // namespace

std::string AsyncUtility::FormatSpan(double seconds) {
  const bool negative = seconds < 0;
  long long ticks = std::llround(std::fabs(seconds) * 1e7);
  long long totalSeconds = ticks / 10000000;
  long long fraction = ticks % 10000000;
  long long days = totalSeconds / 86400;
  char buf[64];
  if (days > 0) {
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld:%02lld:%02lld.%07lld", negative ? "-" : "", days, totalSeconds / 3600 % 24,
                  totalSeconds / 60 % 60, totalSeconds % 60, fraction);
  } else {
    std::snprintf(buf, sizeof buf, "%s%02lld:%02lld:%02lld.%07lld", negative ? "-" : "", totalSeconds / 3600,
                  totalSeconds / 60 % 60, totalSeconds % 60, fraction);
  }
  return buf;
}

engine::Task<void> AsyncUtility::RunActions(std::string logName, int count, Step callback, float longTaskTime,
                                            Describe describe) {
  Stopwatch total, frame, step;
  for (int i = 0; i < count; ++i) {
    if (frame.Elapsed() > longTaskTime) {
      Debugger::Verbose("RunActions: " + logName + ": " + std::to_string(i) + ": overtime: " + FormatSpan(frame.Elapsed()));
      total.Stop();
      engine::Task<void> nextFrame = engine::Yield();
      co_await nextFrame;
      total.Start();
      frame.Restart();
    }
    Debugger::Verbose("RunActions: " + logName + ": START " + std::to_string(i));
    step.Restart();
    std::exception_ptr failure;
    try {
      engine::Task<void> running = callback(i);
      co_await running;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      // Nobody awaits the chain, so this line is where its stop shows.
      std::string what = describe ? " (" + describe(i) + ")" : std::string();
      Debugger::Error("RunActions: " + logName + ": " + std::to_string(i) + what +
                      " failed; the steps after it do not run: " + engine::DescribeException(failure));
      std::rethrow_exception(failure);
    }
    Debugger::Verbose("RunActions: " + logName + ": END " + std::to_string(i) + ": Elapsed: " + FormatSpan(step.Elapsed()) +
                      ", Total: " + FormatSpan(total.Elapsed()));
  }
  Debugger::Verbose("RunActions: " + logName + ": END ALL : " + FormatSpan(total.Elapsed()));
}

}  // namespace platform
