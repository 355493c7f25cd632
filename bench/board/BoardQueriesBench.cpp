// The board queries a tap and a turn end make, on a full 9 x 9 board of random colours.
// Goals: a tap group at most 1 us (median), the hint lists plus the move test at most
// 10 us.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "src/board/model/BlockGrid.h"
#include "src/board/view/ViewTemplates.h"

namespace {

using namespace board;

// `colours` 1 gives a board of one colour: the largest group there is.
BlockGrid* BuildBoard(int colours, uint32_t seed) {
  ViewTemplates::Register();
  engine::Object* root = engine::Object::Create("board");
  engine::Object* controller = engine::Object::Create("controller", root);
  auto* grid = root->AddComponent<BlockGrid>();
  grid->Init();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> colour(1, colours);
  const std::vector<int32_t> rate{1, 1, 1, 1, 1, 1};
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      grid->CreateDirection({x, y}, std::nullopt);
      grid->CreateLayer({x, y}, Data::LayerInfo(0), BlockSinkerDirection::NONE);
      grid->CreateBlock(controller, {x, y}, Data::BlockInfo(1, 0, 0, colour(random)), rate, false);
    }
  return grid;
}

void TapGroup(benchmark::State& state, int colours) {
  engine::test::TestApp app;
  BlockGrid* grid = BuildBoard(colours, 7);
  std::vector<BlockHandler*> taps;
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) taps.push_back(grid->blocks(x, y).get());
  size_t i = 0;
  for (auto _ : state) {
    BlockList group = grid->GetNormalMatchBlock(taps[i]);
    benchmark::DoNotOptimize(group.data());
    i = i + 1 == taps.size() ? 0 : i + 1;
  }
}

void BM_GetNormalMatchBlock(benchmark::State& state) { TapGroup(state, 6); }
void BM_GetNormalMatchBlockOneColour(benchmark::State& state) { TapGroup(state, 1); }

void BM_GetHintListsAndCheckVaild(benchmark::State& state) {
  engine::test::TestApp app;
  BlockGrid* grid = BuildBoard(6, 7);
  for (auto _ : state) {
    std::vector<BlockList> hints = grid->GetHintLists();
    bool vaild = grid->CheckVaild();
    benchmark::DoNotOptimize(hints.data());
    benchmark::DoNotOptimize(vaild);
  }
}

void BM_IsGameOverMap(benchmark::State& state) {
  engine::test::TestApp app;
  BlockGrid* grid = BuildBoard(6, 7);
  for (auto _ : state) benchmark::DoNotOptimize(grid->IsGameOverMap());
}

BENCHMARK(BM_GetNormalMatchBlock)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetNormalMatchBlockOneColour)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetHintListsAndCheckVaild)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_IsGameOverMap)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

