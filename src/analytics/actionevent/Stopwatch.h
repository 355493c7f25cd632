#pragma once
// Seconds of real time measured while running, on the App's clock (tests move it).
#include "engine/core/App.h"

namespace analytics {

class Stopwatch {
 public:
  void Start() {
    if (running_) return;
    running_ = true;
    since_ = Now();
  }
  void Stop() {
    if (!running_) return;
    kept_ += Now() - since_;
    running_ = false;
  }
  // Stopped at zero.
  void Reset() {
    running_ = false;
    kept_ = 0;
  }
  // Running from zero.
  void Restart() {
    Reset();
    Start();
  }
  double Seconds() const { return kept_ + (running_ ? Now() - since_ : 0.0); }
  bool IsRunning() const { return running_; }

 private:
  static double Now() {
    auto* app = engine::App::TryCurrent();
    return app ? app->RealtimeSinceStartup() : 0.0;
  }
  bool running_ = false;
  double since_ = 0;
  double kept_ = 0;
};

}  // namespace analytics
