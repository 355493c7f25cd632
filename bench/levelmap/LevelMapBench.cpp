// The level map with 701 levels: the first entry (the screen built and entered, both pages
// of forty buttons made and filled) and one frame of a scroll in which the pages leapfrog.
// Yardsticks (medians): the first entry at most 30 ms, a scrolling frame at most 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/LevelScene.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/Root.h"

namespace {

using game::LevelSceneHandler;

constexpr int kLevels = 701;

// Synthetic levels, all unlocked and cleared, in place of the shipped ones; and the day's
// reward already claimed, so the entry opens no popup.
void Levels() {
  game::Root::ResetForTesting();
  auto data = std::make_shared<Data::Root>();
  game::Root::SetStaticInstance(data);
  std::vector<std::shared_ptr<Data::LevelData>> list;
  for (int i = 0; i < kLevels; ++i) {
    auto level = std::make_shared<Data::LevelData>();
    level->key = "bench" + std::to_string(i);
    level->stage = i;
    level->record().locked = i > 30;
    level->record().isClear = i < 30;
    level->record().starCount = i < 30 ? 3 : 0;
    list.push_back(level);
  }
  data->levelData = list;
  const auto now = foundation::DateTime::Now();
  game::DateTimeCustomExtension::SetDateTime("REWARD_START", now);
  game::DateTimeCustomExtension::SetDateTime("REWARD_TIME", now);
}

void FirstEntry(benchmark::State& state) {
  engine::test::TestApp t;
  Levels();
  engine::Object* scenes = engine::Object::Create("GameScene");
  for (auto _ : state) {
    LevelSceneHandler* map = game::LevelScene::Build(scenes);
    map->gameObject()->SetActive(true);
    map->OnEnterScene(false);
    benchmark::DoNotOptimize(map->pages[1].get());
    state.PauseTiming();
    map->OnLeaveScene();
    engine::Object::Destroy(map->gameObject());
    t.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstEntry)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Up and down the whole list at 1.5 units a frame: a page leapfrogs every twentieth frame.
void ScrollingFrame(benchmark::State& state) {
  engine::test::TestApp t;
  Levels();
  engine::Object* scenes = engine::Object::Create("GameScene");
  LevelSceneHandler* map = game::LevelScene::Build(scenes);
  map->gameObject()->SetActive(true);
  map->OnEnterScene(false);
  t.RunFrames(3);
  engine::Transform* list = map->pageContents->transform().parent();
  const float top = 3.0f * (kLevels / 4);
  float y = 0, step = 1.5f;
  for (auto _ : state) {
    y += step;
    if (y >= top || y <= 0) step = -step;
    list->SetLocalPosition({0, y, 0});
    t.Step();
  }
  map->OnLeaveScene();
}
BENCHMARK(ScrollingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

