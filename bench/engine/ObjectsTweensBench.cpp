// Cost of one frame of a busy scene: 1,000 active objects, each with a behaviour that
// updates every frame and one endless tween moving it. Each benchmark iteration is one
// App::Step; "median_us" is the median frame time (the goal is 100 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"

namespace {

struct Spinner : engine::Component {
  void Update() override { ++ticks; }
  long ticks = 0;
};

void BM_ObjectsWithTweens(benchmark::State& state) {
  engine::test::TestApp app;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    engine::Object* o = engine::Object::Create("block" + std::to_string(i));
    o->AddComponent<Spinner>();
    float x = static_cast<float>(i % 9), y = static_cast<float>(i / 9 % 9);
    o->transform().SetLocalPosition({x, y, 0});
    engine::tween::DOMove(o, {x, y + 0.5f, 0}, 0.5 + 0.001 * (i % 500))
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .SetId(std::to_string(o->GetInstanceID()));
  }
  app.RunFrames(10);  // past the first frames' start-ups
  std::vector<double> frameUs;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    app.Step();
    frameUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (frameUs.empty()) return;
  std::nth_element(frameUs.begin(), frameUs.begin() + static_cast<long>(frameUs.size() / 2), frameUs.end());
  state.counters["median_us"] = frameUs[frameUs.size() / 2];
}
BENCHMARK(BM_ObjectsWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

