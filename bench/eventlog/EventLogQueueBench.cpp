// Cost of queueing one event-log event: the record built (the fixed keys, the event's
// parameters, every value escaped) and committed to the queue file on this machine's
// disk. Each iteration is one event; "median_us" is the median time (the goal is at most
// 1,000 us). The device is offline, so no send runs beside it.
#include <benchmark/benchmark.h>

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

BENCHMARK(QueueOneEvent)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
