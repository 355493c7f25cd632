// The board queries a tap and a turn end make, on a full 9 x 9 board of random colours.
// Goals: a tap group at most 1 us (median), and at most 1.5x the plain fill below on the
// one-colour board and 1.2x on the six-colour board (BM_PlainMaskFill*, the same taps over
// a colour mask made beforehand); the hint lists plus the move test at most 10 us.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "src/board/model/BlockGrid.h"
#include "src/board/model/CellMask.h"
#include "src/board/view/ViewTemplates.h"

namespace {

using namespace board;

// `colours` 1 gives a board of one colour: the largest group there is.
BlockGrid* BuildBoard(int colours, uint32_t seed) {
  // The view templates are registered before the first object is made, and each caller holds a
  // live TestApp before calling this.
  ViewTemplates::Register();
  engine::Object* root = engine::Object::Create("board");
  engine::Object* controller = engine::Object::Create("controller", root);
  auto* grid = root->AddComponent<BlockGrid>();
  grid->Init();
  // The generator is local and seeded by the caller. Calls with the same seed and colour count
  // therefore lay out the same board, which lets the board query and the plain fill be timed on
  // equal groups.
  std::mt19937 random(seed);
  // Both ends are included: 6 draws colours 1 to 6, while 1 can draw nothing but colour 1.
  std::uniform_int_distribution<int> colour(1, colours);
  const std::vector<int32_t> rate{1, 1, 1, 1, 1, 1};
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      // Each cell gets its direction, then its layer, then its block. MakePlainBoard leaves a cell
      // with no layer out of the colour masks.
      grid->CreateDirection({x, y}, std::nullopt);
      grid->CreateLayer({x, y}, Data::LayerInfo(0), BlockSinkerDirection::NONE);
      grid->CreateBlock(controller, {x, y}, Data::BlockInfo(1, 0, 0, colour(random)), rate, false);
    }
  return grid;
}

// Times one group query per iteration, going round all 81 cells, so a result averages large and
// small groups instead of showing one chosen tap. The board and the tap list are made before the
// timed loop.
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
    // Wraps from the last tap to the first, 80 to 0 here, with a comparison in place of a division
    // inside the timed loop.
    i = i + 1 == taps.size() ? 0 : i + 1;
  }
}

// The same groups with nothing to ask of the views: a tappable-cell mask per colour made
// once, a breadth-first fill over it by bit tests, and the group listed as block pointers
// in the same order.
struct PlainBoard {
  int32_t width = 0;
  int32_t height = 0;
  // One mask per colour, indexed directly by blockColor. BuildBoard draws colours 1 to 6 at most,
  // so slots 0 and 7 stay empty on these boards.
  std::array<CellMask, 8> colour{};
  std::array<BlockHandler*, CellMaskLayout::kMaxCells> view{};
  // The coordinates of each bit, kept so that PlainFill can test the board's edges without
  // dividing the bit number by the height.
  std::array<uint8_t, CellMaskLayout::kMaxCells> x{}, y{};
};

PlainBoard MakePlainBoard(const BlockGrid& grid) {
  PlainBoard p;
  p.width = grid.rows;
  p.height = grid.cols;
  for (int32_t x = 0; x < p.width; ++x)
    for (int32_t y = 0; y < p.height; ++y) {
      // Cells are numbered down one column after another. With a height of 9, cell (3, 4) is bit 3
      // * 9 + 4 = 31, its neighbours in y are bits 30 and 32, and those in x are bits 22 and 40.
      const int32_t bit = x * p.height + y;
      p.x[static_cast<size_t>(bit)] = static_cast<uint8_t>(x);
      p.y[static_cast<size_t>(bit)] = static_cast<uint8_t>(y);
      BlockHandler* b = grid.blocks.At(x, y).get();
      const LayerHandler* layer = grid.layers.At(x, y).get();
      // The pointer is stored before the filter below, so a cell that cannot be tapped still has
      // its view entry; it is missing only from the masks.
      p.view[static_cast<size_t>(bit)] = b;
      if (!BlockGrid::IsExtantBlock(b) || !BlockGrid::IsVaildNormalTouchBlock(b->info) || !layer ||
          IsCoveringLayer(static_cast<LayerType>(layer->info.layerType)))
        continue;
      const auto c = static_cast<size_t>(b->info.blockColor);
      // A negative colour turns into a huge unsigned value in the cast above, so this one
      // comparison drops colours that are out of range at either end.
      if (c < p.colour.size()) p.colour[c] |= CellMask{1} << bit;
    }
  return p;
}

// Breadth-first fill from the tapped cell. The tap's colour must be a valid index into the masks,
// as it is not checked here, and the tapped cell is listed without asking whether the mask holds
// it.
BlockList PlainFill(const PlainBoard& p, const BlockHandler* tap) {
  const int32_t h = p.height;
  const int32_t seed = tap->point.x * h + tap->point.y;
  const CellMask mask = p.colour[static_cast<size_t>(tap->info.blockColor)];
  CellMask listed = CellMask{1} << seed;
  // This array is both the queue and the result: visit appends at n while the loop below reads at
  // i, and the fill ends when i catches up.
  std::array<uint8_t, CellMaskLayout::kMaxCells> order;
  int32_t n = 0;
  order[static_cast<size_t>(n++)] = static_cast<uint8_t>(seed);
  auto visit = [&](int32_t bit) {
    const CellMask one = CellMask{1} << bit;
    if ((listed & one) != 0 || (mask & one) == 0) return;
    // A cell is marked when it is queued, not when it is read. Two neighbours that reach the same
    // cell thus list it once, and n cannot pass the number of cells.
    listed |= one;
    order[static_cast<size_t>(n++)] = static_cast<uint8_t>(bit);
  };
  for (int32_t i = 0; i < n; ++i) {
    const int32_t bit = order[static_cast<size_t>(i)];
    const int32_t x = p.x[static_cast<size_t>(bit)];
    const int32_t y = p.y[static_cast<size_t>(bit)];
    // The edge tests stop a step from wrapping into another column: bit 8 is (0, 8) and bit 9 is
    // (1, 0), adjacent numbers but not adjacent cells. The sequence of the four visits decides the
    // order of the list, which PlainMaskFill compares with the board's own.
    if (x > 0) visit(bit - h);
    if (x < p.width - 1) visit(bit + h);
    if (y > 0) visit(bit - 1);
    if (y < h - 1) visit(bit + 1);
  }
  std::array<BlockHandler*, CellMaskLayout::kMaxCells> views;
  for (int32_t i = 0; i < n; ++i) views[static_cast<size_t>(i)] = p.view[order[static_cast<size_t>(i)]];
  return BlockList(views.begin(), views.begin() + n);
}

void PlainMaskFill(benchmark::State& state, int colours) {
  engine::test::TestApp app;
  BlockGrid* grid = BuildBoard(colours, 7);
  const PlainBoard plain = MakePlainBoard(*grid);
  std::vector<BlockHandler*> taps;
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) taps.push_back(grid->blocks(x, y).get());
  // Before any timing, both fills must agree for every tap. A mismatch ends the benchmark with an
  // error, since times for different groups could not be compared.
  for (BlockHandler* tap : taps)
    if (PlainFill(plain, tap) != grid->GetNormalMatchBlock(tap)) {
      state.SkipWithError("the plain fill and the board disagree on a group");
      return;
    }
  size_t i = 0;
  for (auto _ : state) {
    BlockList group = PlainFill(plain, taps[i]);
    benchmark::DoNotOptimize(group.data());
    i = i + 1 == taps.size() ? 0 : i + 1;
  }
}

void BM_GetNormalMatchBlock(benchmark::State& state) { TapGroup(state, 6); }
void BM_PlainMaskFill(benchmark::State& state) { PlainMaskFill(state, 6); }
void BM_GetNormalMatchBlockOneColour(benchmark::State& state) { TapGroup(state, 1); }
void BM_PlainMaskFillOneColour(benchmark::State& state) { PlainMaskFill(state, 1); }

// The time reported covers both calls together, which is what the 10 us goal is set against.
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

// The goals are medians, so each benchmark runs nine times and only the aggregates are printed.
BENCHMARK(BM_GetNormalMatchBlock)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainMaskFill)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetNormalMatchBlockOneColour)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainMaskFillOneColour)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetHintListsAndCheckVaild)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_IsGameOverMap)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

