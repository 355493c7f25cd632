// The level part of the cloud copy, 701 levels: writing the device's text (encode) and
// taking the server's text into the records and stored settings (decode), each beside a
// plain writer or reader of the same text written here. Goals (medians): decode at most
// 5x the plain reader, encode at most 2x the plain writer.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/JsonFileSystem.h"
#include "src/foundation/data/ResourceFileSystem.h"
#include "src/foundation/data/Root.h"
#include "src/game/cloud/LevelData.h"
#include "src/game/cloud/LevelDataConverter.h"

namespace {

constexpr int kLevels = 701;

// Level 3 in round 1 gets score 1000 + 111 + 1 = 1112, 0 stars, 1 failure and true for the last
// flag. The score grows by one with the round, so no level has equal records in two different
// rounds.
Data::LevelDataRecord RecordOf(int i, int round) {
  return {1000 + 37 * i + round, (i + round) % 4, true, false, (i * 7 + round) % 3, (i + round) % 2 == 0};
}

// A game of 701 levels, all open, with records that change every round so that each
// decode writes every level.
struct CloudGame {
  // Members are destroyed in reverse order, so the app, declared first, outlives the data tree and
  // the converter.
  engine::test::TestApp app;
  std::shared_ptr<Data::Root> root = std::make_shared<Data::Root>();
  game::LevelDataConverter converter;

  CloudGame() {
    foundation::JsonFileSystem::SetFileSystem(std::make_shared<foundation::ResourceFileSystem>());
    auto& table = root->levelData.emplace();
    for (int i = 0; i < kLevels; ++i) {
      auto level = std::make_shared<Data::LevelData>();
      level->stage = i;
      level->key = "levelData." + std::to_string(i);
      level->SetRecord(RecordOf(i, 0));
      table.push_back(level);
    }
    foundation::DataContainer<Data::Root>::SetStaticInstance(root);
  }
  // The static container would otherwise keep this game's tree after the benchmark ends.
  ~CloudGame() { foundation::DataContainer<Data::Root>::ResetForTesting(); }

  // Besides returning the text, this leaves every level holding the records of that round;
  // BM_CloudLevelsDecode relies on that side effect.
  std::string TextOfRound(int round) {
    for (int i = 0; i < kLevels; ++i) (*root->levelData)[static_cast<size_t>(i)]->SetRecord(RecordOf(i, round));
    auto object = std::dynamic_pointer_cast<game::LevelData>(converter.LoadFromClient(-1));
    return object->DataStr;
  }
};

void AppendPlain(std::string& out, int64_t v) {
  // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits. No
  // terminator is written; the end pointer marks the length.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

void BM_CloudLevelsEncode(benchmark::State& state) {
  CloudGame g;
  for (auto _ : state) benchmark::DoNotOptimize(g.converter.LoadFromClient(-1));
}

void BM_PlainLevelsWrite(benchmark::State& state) {
  std::vector<Data::LevelDataRecord> records;
  for (int i = 0; i < kLevels; ++i) records.push_back(RecordOf(i, 0));
  for (auto _ : state) {
    std::string out;
    // The longest entry, such as "700.26900.0.1.0.1.1/", has 20 characters, so 24 per record
    // avoids growing the string midway.
    out.reserve(records.size() * 24);
    for (size_t i = 0; i < records.size(); ++i) {
      const auto& r = records[i];
      // An entry is seven fields split by dots and closed by a slash. Level 3 in round 0 comes out
      // as "3.1111.3.1.0.0.0/".
      AppendPlain(out, static_cast<int64_t>(i));
      out += '.';
      AppendPlain(out, r.bestScore);
      out += '.';
      AppendPlain(out, r.starCount);
      out += r.isClear ? ".1." : ".0.";
      out += r.locked ? "1." : "0.";
      AppendPlain(out, r.failCount);
      out += r.isShowTutorial ? ".1/" : ".0/";
    }
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_CloudLevelsDecode(benchmark::State& state) {
  CloudGame g;
  std::vector<std::shared_ptr<game::LevelData>> rounds;
  // The texts of rounds 1 and 2 are prepared untimed and then alternated. Saving one text over and
  // over would bring no changed records after the first time.
  for (int round = 1; round <= 2; ++round) {
    auto object = std::make_shared<game::LevelData>();
    object->DataStr = g.TextOfRound(round);
    rounds.push_back(object);
  }
  // Building the texts left the levels at round 2. Going back to round 0 makes the first timed
  // save, of round 1, start from different records.
  g.TextOfRound(0);
  size_t next = 0;
  for (auto _ : state) {
    g.converter.SaveToClient(rounds[next]);
    next = 1 - next;
  }
}

// Succeeds only if the whole piece is a number. A piece with no leading number leaves out as it
// was, but "12x" stores 12 and still returns false.
bool PlainInt(std::string_view piece, int32_t& out) {
  auto res = std::from_chars(piece.data(), piece.data() + piece.size(), out);
  return !piece.empty() && res.ec == std::errc() && res.ptr == piece.data() + piece.size();
}

void BM_PlainLevelsRead(benchmark::State& state) {
  CloudGame g;
  const std::string text = g.TextOfRound(1);
  std::vector<Data::LevelDataRecord> records(kLevels);
  for (auto _ : state) {
    std::string_view rest(text);
    while (!rest.empty()) {
      const size_t end = rest.find('/');
      std::string_view entry = rest.substr(0, end);
      // A last entry without a closing slash is still read: find gives npos, the entry takes all
      // that remains, and the rest becomes empty, which ends the loop.
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      std::string_view parts[7];
      size_t n = 0;
      // Stops at seven parts or at the last dot. An entry with fewer parts is skipped below, and
      // whatever follows a seventh part is ignored.
      while (n < 7) {
        const size_t dot = entry.find('.');
        parts[n++] = entry.substr(0, dot);
        if (dot == std::string_view::npos) break;
        entry.remove_prefix(dot + 1);
      }
      int32_t index = 0;
      // The index is checked against the range 0 to 700 before it picks a record, so a bad entry
      // is passed over and reading goes on with the next.
      if (n < 7 || !PlainInt(parts[0], index) || index < 0 || index >= kLevels) continue;
      Data::LevelDataRecord& r = records[static_cast<size_t>(index)];
      // The result is not looked at here: a score with no leading number keeps the value the
      // record already had.
      PlainInt(parts[1], r.bestScore);
      PlainInt(parts[2], r.starCount);
      r.isClear = parts[3] == "1";
      r.locked = parts[4] == "1";
      PlainInt(parts[5], r.failCount);
      r.isShowTutorial = parts[6] == "1";
    }
    benchmark::DoNotOptimize(records.data());
  }
}

// Encode is to be read against the plain write, and decode against the plain read; the goals are
// ratios of those medians.
BENCHMARK(BM_CloudLevelsEncode)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainLevelsWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CloudLevelsDecode)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainLevelsRead)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
