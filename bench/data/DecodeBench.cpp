// Decoding the game data resource: a resource of 1,000 levels (the shipped levels
// repeated) should decode in at most 30 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "src/foundation/data/ContextPool.h"
#include "src/foundation/data/DataBuilder.h"
#include "src/foundation/data/DataTreeJson.h"
#include "src/foundation/data/LevelPack.h"

namespace {

std::string ThousandLevels() {
  std::vector<std::string> errors;
  auto shipped = Data::LevelPack::ReadSource(std::string(NINEFOLD_ASSETS_DIR) + "/levels/MASTER", errors);
  if (!shipped) return {};
  Data::Root root;
  auto& levels = root.levelData.emplace();
  for (int i = 0; i < 1000; ++i) {
    auto level = std::make_shared<Data::LevelData>(*(*shipped->levelData)[i % shipped->levelData->size()]);
    level->stage = i;
    levels.push_back(level);
  }
  Data::DataTreeJson::AssignKeys(root);
  std::string bytes;
  Data::DataBuilder::Serialize(root, bytes);
  return bytes;
}

void BM_DecodeThousandLevels(benchmark::State& state) {
  const std::string bytes = ThousandLevels();
  if (bytes.empty()) {
    state.SkipWithError("the shipped levels did not build");
    return;
  }
  for (auto _ : state) {
    foundation::ContextPool::Reset();
    auto root = Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    root.reset();  // tearing the tree down is not part of the decode
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeThousandLevels)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace


namespace {

// 4 MB of empty levels: two bytes each, two million levels. Decoding, writing the dump
// and freeing the tree stay linear with a small constant; the whole should take well
// under a second.
std::string EmptyLevels() {
  std::string bytes(4u << 20, '\0');
  for (size_t i = 0; i < bytes.size(); i += 2) bytes[i] = 0x0A;
  return bytes;
}

void BM_EmptyLevelsDecode(benchmark::State& state) {
  const std::string bytes = EmptyLevels();
  for (auto _ : state) {
    foundation::ContextPool::Reset();
    auto root = Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EmptyLevelsDecode)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EmptyLevelsDumpText(benchmark::State& state) {
  const std::string bytes = EmptyLevels();
  auto root = Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  for (auto _ : state) {
    auto text = Data::DataTreeJson::Text(*root, nullptr, Data::DataTreeJson::Members::Changed);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_EmptyLevelsDumpText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EmptyLevelsFree(benchmark::State& state) {
  const std::string bytes = EmptyLevels();
  for (auto _ : state) {
    state.PauseTiming();
    auto root = Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    state.ResumeTiming();
    root.reset();
  }
}
BENCHMARK(BM_EmptyLevelsFree)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EmptyLevelsWholeDump(benchmark::State& state) {
  const std::string bytes = EmptyLevels();
  for (auto _ : state) {
    std::string json, error;
    Data::LevelPack::Dump(bytes, json, error);
    benchmark::DoNotOptimize(json);
  }
}
BENCHMARK(BM_EmptyLevelsWholeDump)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
