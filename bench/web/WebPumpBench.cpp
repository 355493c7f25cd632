// Cost of the web pump with many requests in flight against a loopback peer: each
// benchmark iteration is one pump, as a frame runs it; "median_us" is the median pump
// time (the goal is at most 1,000 us with 50 requests in flight). "Silent" requests
// wait on answers that never come; "Dripping" ones take a trickle of body bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "engine/web/WebService.h"
#include "peer/core/Peer.h"
#include "peer/services/EchoService.h"

namespace {

void PumpWithRequestsInFlight(benchmark::State& state, bool dripping) {
  const int n = static_cast<int>(state.range(0));
  engine::test::TestApp app;
  peer::PeerOptions options;
  options.threads = n + 8;
  peer::Peer peer(options);
  auto& echo = peer.Add<peer::EchoService>();
  peer::EchoAnswer answer;
  if (dripping) {
    answer.body = std::string(1 << 20, 'b');
    answer.dripChunks = 1 << 12;
    answer.dripIntervalMs = 5;
  } else {
    answer.silence = true;
  }
  echo.SetDefault(answer);
  peer.Start();
  std::vector<engine::web::Request> requests;
  for (int i = 0; i < n; ++i) {
    requests.push_back(engine::web::Request::Get(peer.baseUrl() + "/echo/" + std::to_string(i)));
    requests.back().Send();
  }
  if (!engine::test::RunUntilRealtime(app, [&] { return echo.requests().Count() == static_cast<size_t>(n); }, 10)) {
    state.SkipWithError("the requests did not all reach the peer");
    return;
  }
  auto& web = app.app().Service<engine::web::WebService>();
  std::vector<double> pumpUs;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    web.Pump();
    pumpUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    std::this_thread::sleep_for(std::chrono::microseconds(500));  // frames are apart in time
  }
  state.counters["in_flight"] = static_cast<double>(web.inFlight());
  if (pumpUs.empty()) return;
  std::nth_element(pumpUs.begin(), pumpUs.begin() + static_cast<long>(pumpUs.size() / 2), pumpUs.end());
  state.counters["median_us"] = pumpUs[pumpUs.size() / 2];
}

void BM_PumpSilent(benchmark::State& state) { PumpWithRequestsInFlight(state, false); }
void BM_PumpDripping(benchmark::State& state) { PumpWithRequestsInFlight(state, true); }
BENCHMARK(BM_PumpSilent)->Arg(50)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PumpDripping)->Arg(50)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
