// One move of the computer opponent, headless: its choice, the finger, the pop, the fall
// and refill, the hand-over to the player, with every frame stepped at 60 frames a
// second. Goal: at most 1 ms of CPU per move (median).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/testing/TestApp.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/view/ViewTemplates.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/Root.h"
#include "src/game/duel/MatchPuzzleCtrlBuilder.h"

namespace {

using namespace game;

std::shared_ptr<Data::LevelData> FullLayout() {
  auto level = std::make_shared<Data::LevelData>();
  level->key = "levelData.bench";
  level->layerInfo = std::vector<Data::LayerInfo>(81);
  level->blockInfo = std::vector<Data::BlockInfo>(81, Data::BlockInfo(1, 0, 0, 0));
  level->directionInfo = std::vector<Data::DirectionInfo>(81);
  return level;
}

// A fresh duel whose turns never run out, open for the player's move.
void Deal(engine::test::TestApp& app, MatchPuzzleCtrl* ctrl, const std::shared_ptr<Data::LevelData>& level) {
  ctrl->LoadLevel(level, MatchLevelInfo::NORMAL, false);
  app.RunUntil([ctrl] { return !ctrl->touchBlocker; }, 5);
  ctrl->touchLimit = 1 << 30;
}

void BM_DuelOpponentMove(benchmark::State& state) {
  engine::test::TestApp app;
  board::ViewTemplates::Register();
  board::OutlineTemplates::Register();
  board::EffectTemplates::Register();
  auto root = std::make_shared<Data::Root>();
  root->gamedata->key = "gamedata";
  foundation::DataContainer<Data::Root>::SetStaticInstance(root);
  MatchPuzzleCtrl* ctrl = MatchPuzzleCtrlBuilder::Build();
  const auto level = FullLayout();
  Deal(app, ctrl, level);
  app.RunFor(1);

  int64_t frames = 0;
  for (auto _ : state) {
    if (ctrl->IsEnded()) {
      // The opponent has taken the whole board: deal again, untimed.
      state.PauseTiming();
      Deal(app, ctrl, level);
      state.ResumeTiming();
    }
    engine::StartRoutine(ctrl, ctrl->CoOpponentTurn(0));
    app.Step();
    ++frames;
    while (ctrl->touchBlocker && !ctrl->IsEnded()) {
      app.Step();
      ++frames;
    }
  }
  state.counters["frames_per_move"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  foundation::DataContainer<Data::Root>::ResetForTesting();
}

BENCHMARK(BM_DuelOpponentMove)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
