#pragma once
namespace engine {

// Frame time of the current App, read the way game code expects: Time::deltaTime().
struct TimeState {
  double time = 0;                 // scaled seconds since start, at this frame
  double unscaledTime = 0;
  double deltaTime = 0;            // scaled, clamped by maximumDeltaTime
  double unscaledDeltaTime = 0;
  double realtimeSinceStartup = 0; // the clock at the start of this frame; Time::realtimeSinceStartup() reads it now
  double timeScale = 1;
  double fixedDeltaTime = 0.02;
  double fixedTime = 0;
  double maximumDeltaTime = 1.0 / 3.0;
  int frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static double time();
  static double unscaledTime();
  static double deltaTime();
  static double unscaledDeltaTime();
  // Seconds since the App started, read from its clock at the call (so it moves within
  // a frame too: what a load measures with it is the load's own time).
  static double realtimeSinceStartup();
  static double fixedDeltaTime();
  static double fixedTime();
  static int frameCount();
  static double timeScale();
  static void SetTimeScale(double scale);
  static void SetFixedDeltaTime(double step);
};

}  // namespace engine
