// Whole automatic plays of every shipped level, headless and on one thread, at the solver's
// fast time scale with a fixed seed and no continues (move multiplier 1): one iteration
// plays each level once. Goal: at least 150 plays a second (median). A second run plays
// levels 1-75 twelve times over and prints the resident memory after the first 75 plays
// and after all 900: the second may be at most 10% above the first. The pass-rate table
// of the plays follows the figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "engine/core/Time.h"
#include "engine/testing/ProcessMemory.h"
#include "engine/testing/TestApp.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/view/ViewTemplates.h"
#include "src/devtools/solver/AutoSolverHandler.h"
#include "src/devtools/solver/PassRateTable.h"
#include "src/devtools/solver/SolverManager.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/Root.h"

namespace {

using namespace devtools;

PassRateTable& Table() {
  static PassRateTable table;
  return table;
}

// The automatic player over the shipped levels, as the game's developer starts it.
class SolverRun {
 public:
  // `tabled`: the plays' results make the pass-rate table printed at the end.
  explicit SolverRun(bool tabled) {
    board::ViewTemplates::Register();
    board::OutlineTemplates::Register();
    board::EffectTemplates::Register();
    foundation::DataContainer<Data::Root>::SetPostfix("MASTER");
    handler_->baseSeed = 1;
    if (tabled) handler_->onResult = [](const Match3SolverResult& r) { Table().Add(r); };
    tabled_ = tabled;
    SolverManager::Instance().SetSolverHandler(handler_);
    engine::Time::SetTimeScale(AutoSolverHandler::kFastTimeScale);
  }
  ~SolverRun() {
    SolverManager::Instance().SetSolverHandler(nullptr);
    SolverManager::ResetForTesting();
    foundation::DataContainer<Data::Root>::ResetForTesting();
  }
  int32_t lastLevel() const { return handler_->GetLastLevelIndex(); }
  // Plays levels 1 to `last` once each.
  void Play(int32_t last) {
    if (tabled_) Table().Clear();
    SolverManager& manager = SolverManager::Instance();
    manager.StartSolver(SolverSetting("", "1-" + std::to_string(last), false, 0, false, 1, 1));
    while (manager.IsActive()) app_.Step();
  }

 private:
  engine::test::TestApp app_;
  bool tabled_ = false;
  std::shared_ptr<AutoSolverHandler> handler_ = std::make_shared<AutoSolverHandler>();
};

void BM_SolverPlays(benchmark::State& state) {
  SolverRun run(true);
  const int32_t last = run.lastLevel();
  if (last <= 0) {
    state.SkipWithError("the game data has no levels");
    return;
  }
  int64_t plays = 0;
  for (auto _ : state) {
    run.Play(last);
    plays += last;
  }
  state.counters["plays/s"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
}

void BM_SolverMemory(benchmark::State& state) {
  constexpr int32_t kLevels = 75, kRounds = 12;
  SolverRun run(false);
  if (run.lastLevel() < kLevels) {
    state.SkipWithError("the game data has fewer than 75 levels");
    return;
  }
  double first = 0, last = 0;
  for (auto _ : state)
    for (int round = 0; round < kRounds; ++round) {
      run.Play(kLevels);
      const double mb = static_cast<double>(engine::test::ResidentBytes()) / (1 << 20);
      if (round == 0) first = mb;
      last = mb;
    }
  state.counters["rss_75_MB"] = first;
  state.counters["rss_900_MB"] = last;
  state.counters["growth_%"] = first > 0 ? (last / first - 1) * 100 : 0;
}

}  // namespace

// The memory run first, so that its figures are not those the other left behind.
BENCHMARK(BM_SolverMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SolverPlays)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fputs(Table().Format().c_str(), stdout);
  return 0;
}
