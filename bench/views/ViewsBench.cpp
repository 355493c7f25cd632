// Frame cost of a full board of block views, at rest and all falling, and the cost of
// rebuilding one view. Yardsticks: a resting board adds next to nothing to a frame (under
// 10 us); a frame of a board-wide fall under 100 us; a jewel rebuild under 5 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestApp.h"
#include "src/board/core/Coordinate.h"
#include "src/board/view/BlockHandler.h"
#include "src/board/view/ViewTemplates.h"
#include "src/scene/Widget.h"

namespace {

using namespace board;

std::vector<BlockHandler*> Board(engine::Object* grid, engine::Object* receiver) {
  ViewTemplates::Register();
  // The landing sound, so that landings cost what they cost in the game.
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "stack";
  clip->samples.assign(4410, 0);
  engine::App::Current().Service<engine::AudioService>().AddClip("stack", clip);
  std::vector<BlockHandler*> views;
  const std::vector<int32_t> rate{1, 1, 1, 1, 1, 1};
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      BlockHandler* b = scene::Widget::Create<BlockHandler>();
      b->transform().SetParent(&grid->transform(), false);
      b->transform().SetLocalPosition(Coordinate::PuzzleToWorld(Point{x, y}));
      b->SetData(receiver, {x, y}, Data::BlockInfo(1, 0, 0, 0), rate, false);
      views.push_back(b);
    }
  return views;
}

void RestingBoardFrame(benchmark::State& state) {
  engine::test::TestApp t;
  engine::Object* grid = engine::Object::Create("grid");
  Board(grid, engine::Object::Create("ctrl"));
  t.RunFrames(3);
  for (auto _ : state) t.Step();
}
BENCHMARK(RestingBoardFrame);

// Starts every view falling `rows` rows onto its own cell.
void Drop(const std::vector<BlockHandler*>& views, float rows) {
  for (BlockHandler* b : views) {
    engine::Vec3 p = b->transform().localPosition();
    b->transform().SetLocalPosition({p.x, Coordinate::PuzzleToWorld(b->movePoint).y + rows, p.z});
    engine::StartRoutine(b, b->CoStartMove(MoveDirectionType::DOWN, nullptr));
  }
}

// A frame in which all 81 views are in mid-fall (they start far enough up never to land).
void FallingBoardFrame(benchmark::State& state) {
  engine::test::TestApp t;
  engine::Object* grid = engine::Object::Create("grid");
  std::vector<BlockHandler*> views = Board(grid, engine::Object::Create("ctrl"));
  Drop(views, 100000);
  for (auto _ : state) t.Step();
}
BENCHMARK(FallingBoardFrame)->Iterations(2000);

// The whole board falling four rows and landing, with every bounce and landing sound: one
// iteration is one such round, frame by frame until the last bounce ends.
void FallAndLandRound(benchmark::State& state) {
  engine::test::TestApp t;
  engine::Object* grid = engine::Object::Create("grid");
  std::vector<BlockHandler*> views = Board(grid, engine::Object::Create("ctrl"));
  for (auto _ : state) {
    Drop(views, 4);
    while (views.back()->moveType != MoveDirectionType::NONE) t.Step();
    t.RunFor(0.45);
  }
}
BENCHMARK(FallAndLandRound)->Unit(benchmark::kMicrosecond);

void RebuildJewel(benchmark::State& state) {
  engine::test::TestApp t;
  engine::Object* grid = engine::Object::Create("grid");
  BlockHandler* b = Board(grid, engine::Object::Create("ctrl")).front();
  Data::BlockInfo info(1, 0, 0, 2);
  for (auto _ : state) {
    info.blockColor = info.blockColor % 6 + 1;
    b->SetData(b->parent.get(), b->point, info, b->rate, false);
  }
}
BENCHMARK(RebuildJewel);

}  // namespace

