// Cost of one frame with many routines waiting. Each benchmark iteration is one frame;
// the "median_us" counter is the median frame time (the goal is 200 us for 10,000
// routines on timed waits).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestApp.h"

namespace {

struct Host : engine::Component {};

engine::Routine CoTick(double wait, long* resumes) {
  for (;;) {
    co_await engine::WaitSeconds(wait);
    ++*resumes;
  }
}

engine::Routine CoPoll(const bool* flag) { co_await engine::WaitUntil([flag] { return *flag; }); }

void StepFrames(benchmark::State& state, engine::test::TestApp& app) {
  std::vector<double> frameUs;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    app.Step();
    frameUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (frameUs.empty()) return;
  std::nth_element(frameUs.begin(), frameUs.begin() + static_cast<long>(frameUs.size() / 2), frameUs.end());
  state.counters["median_us"] = frameUs[frameUs.size() / 2];
}

// Waits of 0.1 to 1 s that restart when they end: every frame some are due.
void BM_TimedWaitsCycling(benchmark::State& state) {
  engine::test::TestApp app;
  Host* host = engine::Object::Create("host")->AddComponent<Host>();
  long resumes = 0;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine::StartRoutine(host, CoTick(0.1 + 0.9 * (i % 997) / 997.0, &resumes));
  app.RunFrames(120);
  StepFrames(state, app);
  state.counters["resumes_per_frame"] = benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimedWaitsCycling)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Long waits: nothing is due, so a frame should cost next to nothing.
void BM_TimedWaitsIdle(benchmark::State& state) {
  engine::test::TestApp app;
  Host* host = engine::Object::Create("host")->AddComponent<Host>();
  long resumes = 0;
  for (int i = 0; i < state.range(0); ++i) engine::StartRoutine(host, CoTick(1e6, &resumes));
  StepFrames(state, app);
}
BENCHMARK(BM_TimedWaitsIdle)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Predicate waits are polled each frame, for comparison.
void BM_PredicateWaits(benchmark::State& state) {
  engine::test::TestApp app;
  Host* host = engine::Object::Create("host")->AddComponent<Host>();
  bool flag = false;
  for (int i = 0; i < state.range(0); ++i) engine::StartRoutine(host, CoPoll(&flag));
  StepFrames(state, app);
}
BENCHMARK(BM_PredicateWaits)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

