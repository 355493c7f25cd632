// Cost of queueing one event-log event: the record built (the fixed keys, the event's
// parameters, every value escaped) and committed to the queue file on this machine's
// disk. Each iteration is one event; "median_us" is the median time (the goal is at most
// 1,000 us). The device is offline, so no send runs beside it.
//
// PlainInsert is the anchor: the game's row (the same record text, a new random id)
// written by hand into a table of the same schema, indexes and journal settings, with
// everything made before the clock starts. QueueOneEvent's median should stay within
// 1.5 times the anchor's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app/Application.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "src/analytics/EventParameters.h"
#include "src/analytics/skiff/AnalyticsSkiffSender.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/platform/Guid.h"

namespace {

double Median(std::vector<double>& us) {
  if (us.empty()) return 0;
  std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
  return us[us.size() / 2];
}

// Runs `work` once per iteration; the median of its times in microseconds.
template <class Work>
double MedianMicros(benchmark::State& state, Work work) {
  std::vector<double> us;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  return Median(us);
}

// The game as it queues: a headless App offline, the sender on a queue file of its own.
struct Game {
  explicit Game(const std::filesystem::path& folder) : app(Options(folder)) {
    app.app().Service<engine::TaskService>();
    using SvcPlatform::Diagnostics::Debugger;
    Debugger::ResetForTesting();
    Debugger::SetMainThreadId(Debugger::CurrentManagedThreadId());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    sender = std::make_unique<analytics::AnalyticsSkiffSender>("http://127.0.0.1:9");
    parameters.Add("v1", "1").Add("v2", "12.34").Add("v3", "playscene&12&5b6f0c1e-3d1a-4f0e-9a55-2c3b1d0e9f42");
    parameters.Add("v4", "item_drill/item_bomb/item_hammer").Add("v5", 3.5);
  }
  static engine::test::TestAppOptions Options(const std::filesystem::path& folder) {
    engine::test::TestAppOptions options;
    options.dataPath = folder.string();
    return options;
  }
  engine::test::TestApp app;
  std::unique_ptr<analytics::AnalyticsSkiffSender> sender;
  analytics::EventParameters parameters;
};

std::filesystem::path Folder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

void QueueOneEvent(benchmark::State& state) {
  const auto folder = Folder("nf-eventlog-bench-");
  {
    Game game(folder);
    state.counters["median_us"] = MedianMicros(state, [&] { game.sender->SendLog("Clearinfo", game.parameters); });
    state.counters["queued"] =
        static_cast<double>(game.sender->database().Count(analytics::AnalyticsSkiffSender::DatabaseCollectionName));
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// The record alone, as DispatchLog builds it before the insert.
void BuildRecord(benchmark::State& state) {
  const auto folder = Folder("nf-eventlog-build-");
  {
    Game game(folder);
    state.counters["median_us"] = MedianMicros(state, [&] {
      benchmark::DoNotOptimize(game.sender->dataBuilder().CreateSkiffLogData(
          "Clearinfo", foundation::DateTime::UtcNow(), platform::Guid::NewText(), game.parameters.ToStringDictionary()));
    });
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void PlainInsert(benchmark::State& state) {
  const auto folder = Folder("nf-eventlog-plain-");
  std::string log;
  const auto sample = Folder("nf-eventlog-sample-");
  {
    // The record text of the game's event, as the queue keeps it.
    Game game(sample);
    const analytics::StringDict record = game.sender->dataBuilder().CreateSkiffLogData(
        "Clearinfo", foundation::DateTime::UtcNow(), platform::Guid::NewText(), game.parameters.ToStringDictionary());
    foundation::Json pairs = foundation::Json::array();
    for (const auto& [k, v] : record) pairs.push_back(foundation::Json::array({k, v}));
    log = pairs.dump();
  }
  std::vector<std::string> ids;
  for (int64_t i = 0; i < state.max_iterations; ++i) ids.push_back(platform::Guid::NewText());
  sqlite3* db = nullptr;
  sqlite3_open((folder / "plain.db").string().c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE rillmark (LogSchemaId TEXT PRIMARY KEY NOT NULL, TimeStamp INTEGER NOT NULL,"
               " EventName TEXT NOT NULL, Log TEXT NOT NULL, State INTEGER NOT NULL, TryCount INTEGER NOT NULL);"
               "CREATE INDEX rillmark_TimeStamp ON rillmark (TimeStamp);"
               "CREATE INDEX rillmark_State ON rillmark (State);"
               "CREATE INDEX rillmark_TryCount ON rillmark (TryCount);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO rillmark VALUES (?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
  size_t n = 0;
  const double median = MedianMicros(state, [&] {
    const std::string& id = ids[n++ % ids.size()];
    sqlite3_reset(insert);
    sqlite3_bind_text(insert, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert, 2, 638000000000000000LL + static_cast<int64_t>(n));
    sqlite3_bind_text(insert, 3, "Clearinfo", -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, log.data(), static_cast<int>(log.size()), SQLITE_STATIC);
    sqlite3_bind_int(insert, 5, 0);
    sqlite3_bind_int(insert, 6, 0);
    benchmark::DoNotOptimize(sqlite3_step(insert));
  });
  sqlite3_finalize(insert);
  sqlite3_close(db);
  state.counters["median_us"] = median;
  state.counters["record_bytes"] = static_cast<double>(log.size());
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::remove_all(sample, ignored);
}

BENCHMARK(PlainInsert)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(QueueOneEvent)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildRecord)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
