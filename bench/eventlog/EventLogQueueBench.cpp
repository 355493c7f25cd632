// Cost of queueing one event-log event: the record built (the fixed keys, the event's
// parameters, every value escaped) and committed to the queue file on this machine's
// disk. Each iteration is one event; "median_us" is the median time (the goal is at most
// 1,000 us). The device is offline, so no send runs beside it.
//
// PlainInsert is the anchor: the same row written by hand into a table of the same
// schema, indexes and journal settings, with its texts made before the clock starts.
// QueueOneEvent's median should stay within 1.5 times the anchor's.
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

namespace {

void QueueOneEvent(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("nf-eventlog-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    engine::test::TestAppOptions options;
    options.dataPath = folder.string();
    engine::test::TestApp app(options);
    app.app().Service<engine::TaskService>();
    using SvcPlatform::Diagnostics::Debugger;
    Debugger::ResetForTesting();
    Debugger::SetMainThreadId(Debugger::CurrentManagedThreadId());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    analytics::AnalyticsSkiffSender sender("http://127.0.0.1:9");
    analytics::EventParameters parameters;
    parameters.Add("v1", "1").Add("v2", "12.34").Add("v3", "playscene&12&5b6f0c1e-3d1a-4f0e-9a55-2c3b1d0e9f42");
    parameters.Add("v4", "item_drill/item_bomb/item_hammer").Add("v5", 3.5);

    std::vector<double> us;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      sender.SendLog("Clearinfo", parameters);
      us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["queued"] = static_cast<double>(sender.database().Count(analytics::AnalyticsSkiffSender::DatabaseCollectionName));
    if (!us.empty()) {
      std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
      state.counters["median_us"] = us[us.size() / 2];
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void PlainInsert(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("nf-eventlog-plain-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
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
  // A record of the size the game's is: 32 keys, some escaped values.
  std::string log = "[";
  for (int i = 0; i < 32; ++i)
    log += std::string(i ? "," : "") + "[\"key" + std::to_string(i) + "\",\"value%20" + std::to_string(i * 7919) + "\"]";
  log += "]";
  std::vector<std::string> ids;
  ids.reserve(static_cast<size_t>(state.max_iterations));
  for (int64_t i = 0; i < state.max_iterations; ++i) {
    char id[64];
    std::snprintf(id, sizeof id, "%08llx-0000-4000-8000-%012llx", static_cast<unsigned long long>(i),
                  static_cast<unsigned long long>(i * 2654435761ULL) & 0xffffffffffffULL);
    ids.emplace_back(id);
  }
  std::vector<double> us;
  size_t n = 0;
  for (auto _ : state) {
    const std::string& id = ids[n++ % ids.size()];
    const auto start = std::chrono::steady_clock::now();
    sqlite3_reset(insert);
    sqlite3_bind_text(insert, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert, 2, 638000000000000000LL + static_cast<int64_t>(n));
    sqlite3_bind_text(insert, 3, "Clearinfo", -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, log.data(), static_cast<int>(log.size()), SQLITE_STATIC);
    sqlite3_bind_int(insert, 5, 0);
    sqlite3_bind_int(insert, 6, 0);
    benchmark::DoNotOptimize(sqlite3_step(insert));
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  if (!us.empty()) {
    std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
    state.counters["median_us"] = us[us.size() / 2];
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(PlainInsert)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(QueueOneEvent)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
