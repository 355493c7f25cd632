// The game's own frames on the headless path at phone size (720 x 1280): level 1 at rest,
// level 1 being played by the scripted player (it taps as soon as the board takes taps, so
// nearly every frame is in the middle of a turn: falling blocks, a blast, the score flying
// to the gauge, particles) and level 1 with every block turned by a shake. Each iteration
// steps the game one frame and draws it, so a frame keeps from the one before only what it
// could keep in play. Each scene runs twice in one run, with all of the painter's savings
// and with none (the plain yardstick); their ratio is the figure a noisy machine keeps.
// Goals: the in-turn frame at most 4 ms median and at most a third of the plain one; the
// shaken frame at most 6 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "bench/LevelScenes.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/data/DataContainer.h"
#include "src/game/scenes/Root.h"

namespace {

using engine::HeadlessRenderer;
using engine::Painter;
using engine::RenderSavings;

using benchlevel::Scene;

class Game {
 public:
  Game(Scene scene, RenderSavings savings) : scene_(scene), renderer_(t_.app(), savings) {
    play_ = benchlevel::BringLevel(t_, scene);
    renderer_.Render();  // textures are made at first sight
  }
  ~Game() { foundation::DataContainer<Data::Root>::ResetForTesting(); }

  void Frame() {
    if (scene_ == Scene::Shaken && frame_++ % 10 == 0) benchlevel::Shake(play_);
    t_.Step();
    renderer_.Render();
  }
  const Painter::Stats& stats() { return renderer_.painter()->stats(); }

 private:

  Scene scene_;
  engine::test::TestApp t_;
  HeadlessRenderer renderer_;
  game::PlaySceneHandler* play_ = nullptr;
  int frame_ = 0;
};

void Run(benchmark::State& state, Scene scene, RenderSavings savings) {
  Game game(scene, savings);
  Painter::Stats sum;
  for (auto _ : state) {
    game.Frame();
    const Painter::Stats& s = game.stats();
    sum.directCopies += s.directCopies;
    sum.geometryCalls += s.geometryCalls;
    sum.turnedQuads += s.turnedQuads;
    sum.staticItems += s.staticItems;
    sum.picturesMade += s.picturesMade;
  }
  // What an average frame did.
  const auto perFrame = benchmark::Counter::kAvgIterations;
  state.counters["copies"] = benchmark::Counter(sum.directCopies, perFrame);
  state.counters["geometry"] = benchmark::Counter(sum.geometryCalls, perFrame);
  state.counters["turned"] = benchmark::Counter(sum.turnedQuads, perFrame);
  state.counters["kept"] = benchmark::Counter(sum.staticItems, perFrame);
  state.counters["pictures"] = benchmark::Counter(sum.picturesMade, perFrame);
}

void BM_LevelAtRest(benchmark::State& s) { Run(s, Scene::Rest, {}); }
void BM_LevelAtRestPlain(benchmark::State& s) { Run(s, Scene::Rest, RenderSavings::None()); }
void BM_TurnFrame(benchmark::State& s) { Run(s, Scene::Turn, {}); }
void BM_TurnFramePlain(benchmark::State& s) { Run(s, Scene::Turn, RenderSavings::None()); }
void BM_ShakenFrame(benchmark::State& s) { Run(s, Scene::Shaken, {}); }
void BM_ShakenFramePlain(benchmark::State& s) { Run(s, Scene::Shaken, RenderSavings::None()); }

// Ten seconds of play a run, the same frames every time: a run's figure does not depend on
// how far a faster run got into the level.
#define FRAME_BENCH(fn) \
  BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)
FRAME_BENCH(BM_LevelAtRest);
FRAME_BENCH(BM_LevelAtRestPlain);
FRAME_BENCH(BM_TurnFrame);
FRAME_BENCH(BM_TurnFramePlain);
FRAME_BENCH(BM_ShakenFrame);
FRAME_BENCH(BM_ShakenFramePlain);

}  // namespace
