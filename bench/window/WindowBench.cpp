// The game's frames through the program's window path: a window on SDL's offscreen video
// driver with the software renderer, the 720 x 1280 game letterboxed into it as a desktop
// shows it, drawn by the painter and presented, at three window sizes: 450 x 800 (the
// game scaled down, what a 1080-pixel-high desktop gets), 720 x 1280 (one to one) and
// 1080 x 1920 (scaled up); beside them the same frames drawn headless. The scenes are
// level 1 at rest, level 1 mid-turn (the scripted player taps as soon as the board takes
// taps: falling blocks, blasts, particles, the score flying) and level 1 with every block
// turned by a shake. The game steps one frame between draws; only the drawing (and the
// window's present) is timed.
//
// Each row reports the frames' median and 99th percentile in milliseconds (median_ms,
// p99_ms) and the process's peak resident memory while the scene was set up and drawn
// (peak_MB; the high-water mark starts again at each run).
//
// Goals:
//   window, software renderer, 450 x 800: mid-turn at most 6 ms median and 12 ms p99
//   window, software renderer, 720 x 1280: mid-turn at most 8 ms median
//   headless: mid-turn at most 3 ms, shaken at most 6 ms, at rest at most 1 ms
//   peak resident memory at most 192 MB
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "bench/LevelScenes.h"
#include "engine/testing/TestApp.h"
#include "engine/testing/ProcessMemory.h"
#include "engine/testing/TestWindow.h"
#include "src/foundation/data/DataContainer.h"
#include "src/game/scenes/Root.h"

namespace {

using benchlevel::Scene;

struct Target {
  int width = 0, height = 0;  // the window's size; 0 x 0: headless
};

// Level 1 brought to the scene, then drawn frame after frame on the target.
class LevelFrames {
 public:
  LevelFrames(Scene scene, Target target) : scene_(scene) {
    play_ = benchlevel::BringLevel(t_, scene);
    if (target.width > 0) window_ = std::make_unique<engine::test::TestWindow>(t_.app(), target.width, target.height);
    else headless_ = std::make_unique<engine::HeadlessRenderer>(t_.app());
    Draw();  // textures are made at first sight
  }
  ~LevelFrames() {
    window_.reset();
    headless_.reset();
    foundation::DataContainer<Data::Root>::ResetForTesting();
  }
  bool ok() const { return window_ ? window_->ok() : headless_->ok(); }

  // One frame of play, then its drawing; the drawing's seconds.
  double Frame() {
    if (scene_ == Scene::Shaken && frame_++ % 10 == 0) benchlevel::Shake(play_);
    t_.Step();
    return Draw();
  }

 private:
  double Draw() {
    if (window_) return window_->Draw();
    const auto start = std::chrono::steady_clock::now();
    headless_->Render();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  Scene scene_;
  engine::test::TestApp t_;
  std::unique_ptr<engine::test::TestWindow> window_;
  std::unique_ptr<engine::HeadlessRenderer> headless_;
  game::PlaySceneHandler* play_ = nullptr;
  int frame_ = 0;
};

// The value below which `share` of the sorted samples lie.
double Quantile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  const size_t i = std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())));
  return sorted[i];
}

void Run(benchmark::State& state, Scene scene, Target target) {
  engine::test::ResetPeakResident();
  LevelFrames frames(scene, target);
  if (!frames.ok()) {
    state.SkipWithError("the target could not be opened");
    return;
  }
  std::vector<double> seconds;
  seconds.reserve(state.max_iterations);
  for (auto _ : state) {
    const double s = frames.Frame();
    state.SetIterationTime(s);
    seconds.push_back(s);
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_ms"] = Quantile(seconds, 0.5) * 1e3;
  state.counters["p99_ms"] = Quantile(seconds, 0.99) * 1e3;
  state.counters["peak_MB"] = static_cast<double>(engine::test::PeakResidentBytes()) / (1024.0 * 1024.0);
}

constexpr Target kHeadless{};
constexpr Target kSmall{450, 800};
constexpr Target kPhone{720, 1280};
constexpr Target kLarge{1080, 1920};

void BM_HeadlessAtRest(benchmark::State& s) { Run(s, Scene::Rest, kHeadless); }
void BM_HeadlessTurn(benchmark::State& s) { Run(s, Scene::Turn, kHeadless); }
void BM_HeadlessShaken(benchmark::State& s) { Run(s, Scene::Shaken, kHeadless); }
void BM_Window450AtRest(benchmark::State& s) { Run(s, Scene::Rest, kSmall); }
void BM_Window450Turn(benchmark::State& s) { Run(s, Scene::Turn, kSmall); }
void BM_Window450Shaken(benchmark::State& s) { Run(s, Scene::Shaken, kSmall); }
void BM_Window720AtRest(benchmark::State& s) { Run(s, Scene::Rest, kPhone); }
void BM_Window720Turn(benchmark::State& s) { Run(s, Scene::Turn, kPhone); }
void BM_Window720Shaken(benchmark::State& s) { Run(s, Scene::Shaken, kPhone); }
void BM_Window1080AtRest(benchmark::State& s) { Run(s, Scene::Rest, kLarge); }
void BM_Window1080Turn(benchmark::State& s) { Run(s, Scene::Turn, kLarge); }
void BM_Window1080Shaken(benchmark::State& s) { Run(s, Scene::Shaken, kLarge); }

// Ten seconds of play a run, the same frames every time.
#define WINDOW_BENCH(fn)                                                                                      \
  BENCHMARK(fn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600)->Repetitions(3)->ReportAggregatesOnly(true)
WINDOW_BENCH(BM_HeadlessAtRest);
WINDOW_BENCH(BM_HeadlessTurn);
WINDOW_BENCH(BM_HeadlessShaken);
WINDOW_BENCH(BM_Window450AtRest);
WINDOW_BENCH(BM_Window450Turn);
WINDOW_BENCH(BM_Window450Shaken);
WINDOW_BENCH(BM_Window720AtRest);
WINDOW_BENCH(BM_Window720Turn);
WINDOW_BENCH(BM_Window720Shaken);
WINDOW_BENCH(BM_Window1080AtRest);
WINDOW_BENCH(BM_Window1080Turn);
WINDOW_BENCH(BM_Window1080Shaken);

}  // namespace
