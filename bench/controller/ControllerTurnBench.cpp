// One whole turn of the real controller, headless: a tap on a group, then every frame at
// 60 frames a second (falls, refill, the gauge and mission icons, tweens) until the board
// takes taps again. Goal: at most 2 ms of CPU per turn (median).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/board/view/ViewTemplates.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/Root.h"

namespace {

using namespace board;

// Four colours over the whole board, a move limit that never runs out and a mission that
// is never met, so turns go on as long as the benchmark wants.
std::shared_ptr<Data::LevelData> EndlessLevel() {
  auto level = std::make_shared<Data::LevelData>();
  level->key = "levelData.bench";
  level->touchLimit = 1 << 30;
  level->starCondition = std::vector<int32_t>{100000, 200000, 300000};
  level->rate = std::vector<int32_t>{30, 30, 30, 30, 0, 0};
  Data::MissionInfo mission;
  mission.missionType = static_cast<int32_t>(MissionType::BLOCK);
  mission.type = static_cast<int32_t>(BlockType::NORMAL);
  mission.blockColor = static_cast<int32_t>(BlockColor::PINK);
  mission.missionCount = 1 << 30;
  level->missionInfo = std::vector<Data::MissionInfo>{mission};
  level->spawnInfo = std::vector<Data::SpawnInfo>{};
  level->layerInfo = std::vector<Data::LayerInfo>(81);
  level->blockInfo = std::vector<Data::BlockInfo>(81, Data::BlockInfo(1, 0, 0, 0));
  level->directionInfo = std::vector<Data::DirectionInfo>(81);
  return level;
}

void BM_ControllerTurn(benchmark::State& state) {
  engine::test::TestApp app;
  ViewTemplates::Register();
  OutlineTemplates::Register();
  auto root = std::make_shared<Data::Root>();
  root->gamedata->key = "gamedata";
  foundation::DataContainer<Data::Root>::SetStaticInstance(root);
  PuzzleCtrl* ctrl = PuzzleCtrlBuilder::Build();
  auto level = EndlessLevel();
  ctrl->LoadLevel(level, 0, {false, false, false});
  ctrl->SetCloseReadyRibbon();
  app.RunUntil([ctrl] { return !ctrl->touchBlocker; }, 5);
  // Settle the level-start animations before timing.
  app.RunFor(2);

  int64_t frames = 0;
  for (auto _ : state) {
    // A jewel group when the board offers one, else an item (items made by big groups
    // pile up otherwise).
    BlockHandler* tap = nullptr;
    for (const BlockList& hint : ctrl->grid->GetHintLists()) {
      if (hint.empty()) continue;
      if (!tap) tap = hint[0];
      if (hint[0]->info.blockType == static_cast<int32_t>(BlockType::NORMAL)) {
        tap = hint[0];
        break;
      }
    }
    if (!tap) {
      state.SkipWithError("the board ran out of groups");
      break;
    }
    tap->TouchDownBlock(nullptr);
    tap->TouchUpBlock(nullptr);
    tap->TouchBlock(nullptr);
    while (ctrl->touchBlocker) {
      app.Step();
      ++frames;
    }
  }
  state.counters["frames_per_turn"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  foundation::DataContainer<Data::Root>::ResetForTesting();
}

BENCHMARK(BM_ControllerTurn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

