// Decoding the game data resource: a resource of 1,000 levels (the shipped levels
// repeated) should decode in at most 30 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/testing/ProcessMemory.h"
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

// 4 MB of empty levels: two bytes each, two million levels, far more than a tree keeps.
// Goal: decoding, writing the dump and freeing the tree take at most 0.5 s together with a
// peak of at most 200 MB (BM_EmptyLevelsDecodeDumpFree, peak_MB; the decode refuses the
// resource); the dump tool, which keeps no level, still writes every one
// (BM_EmptyLevelsWholeDump).
std::string EmptyLevels(size_t levels = 2u << 20) {
  std::string bytes(levels * 2, '\0');
  for (size_t i = 0; i < bytes.size(); i += 2) bytes[i] = 0x0A;
  return bytes;
}

void DecodeDumpFree(benchmark::State& state, size_t levels) {
  const std::string bytes = EmptyLevels(levels);
  engine::test::ResetPeakResident();
  size_t kept = 0;
  for (auto _ : state) {
    foundation::ContextPool::Reset();
    auto root = Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (root) {
      kept = root->levelData ? root->levelData->size() : 0;
      auto text = Data::DataTreeJson::Text(*root, nullptr, Data::DataTreeJson::Members::Changed);
      benchmark::DoNotOptimize(text);
    }
    root.reset();
  }
  state.counters["peak_MB"] = static_cast<double>(engine::test::PeakResidentBytes()) / (1 << 20);
  state.counters["kept_levels"] = static_cast<double>(kept);
}

void BM_EmptyLevelsDecodeDumpFree(benchmark::State& state) { DecodeDumpFree(state, 2u << 20); }
BENCHMARK(BM_EmptyLevelsDecodeDumpFree)->Unit(benchmark::kMillisecond)->Iterations(3);
// The most levels a tree keeps, all of them empty: the largest tree of this kind that loads.
void BM_EmptyLevelsAtTheBound(benchmark::State& state) {
  DecodeDumpFree(state, static_cast<size_t>(Data::DataBuilder::MaxKeptRecords));
}
BENCHMARK(BM_EmptyLevelsAtTheBound)->Unit(benchmark::kMillisecond)->Iterations(3);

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
  std::string error;
  auto root =
      Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error);
  if (!root) {
    state.SkipWithError(("no tree: " + error).c_str());
    return;
  }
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
    if (!root) {
      state.SkipWithError("no tree to free");
      return;
    }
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
