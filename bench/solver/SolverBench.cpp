// Whole automatic plays of every shipped level, headless and on one thread, at the solver's
// fast time scale with a fixed seed and no continues (move multiplier 1): one iteration
// plays each level once. Goal: at least 100 plays a second (median). The pass-rate table
// of the plays follows the figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "engine/core/Time.h"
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

void BM_SolverPlays(benchmark::State& state) {
  engine::test::TestApp app;
  board::ViewTemplates::Register();
  board::OutlineTemplates::Register();
  board::EffectTemplates::Register();
  foundation::DataContainer<Data::Root>::SetPostfix("MASTER");
  auto handler = std::make_shared<AutoSolverHandler>();
  handler->baseSeed = 1;
  handler->onResult = [](const Match3SolverResult& r) { Table().Add(r); };
  SolverManager& manager = SolverManager::Instance();
  manager.SetSolverHandler(handler);
  const int32_t last = handler->GetLastLevelIndex();
  if (last <= 0) {
    state.SkipWithError("the game data has no levels");
    return;
  }
  const SolverSetting setting("", "1-" + std::to_string(last), false, 0, false, 1, 1);
  engine::Time::SetTimeScale(AutoSolverHandler::kFastTimeScale);
  int64_t plays = 0;
  for (auto _ : state) {
    Table().Clear();
    manager.StartSolver(setting);
    while (manager.IsActive()) app.Step();
    plays += last;
  }
  state.counters["plays/s"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
  manager.SetSolverHandler(nullptr);
  SolverManager::ResetForTesting();
  foundation::DataContainer<Data::Root>::ResetForTesting();
}

}  // namespace

BENCHMARK(BM_SolverPlays)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fputs(Table().Format().c_str(), stdout);
  return 0;
}
