// One frame of the board at phone size on the software renderer: 81 block sprites,
// 200 particles and 20 texts at 720 x 1280. Goal: a median of at most 6 ms a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestApp.h"

namespace {

using namespace engine;

void BuildBoard(bool rotated) {
  Object* camObj = Object::Create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform().SetPosition({0, 0, -10});
  camObj->AddComponent<Camera>()->orthographicSize = 8;
  const char* jewels[] = {"block_blue", "block_red", "block_purple", "block_yellow", "block_green", "block_orange"};
  for (int i = 0; i < 81; ++i) {
    Object* o = Object::Create("Block");
    o->transform().SetPosition({0.86f * (i % 9 - 4), 0.86f * (i / 9 - 4), -0.5f - 0.01f * (i / 9)});
    if (rotated) o->transform().SetLocalEulerAngles({0, 0, 10.0f + i});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite("board", jewels[i % 6]);
    s->size = {0.8f, 0.8f};
  }
  Object* fx = Object::Create("Sparks");
  fx->transform().SetPosition({0, 0, -5});
  auto* e = fx->AddComponent<ParticleEmitter>();
  e->maxParticles = 200;
  e->burstCount = 200;
  e->startLifetime = 1000;
  e->startSpeed = 3;
  e->gravity = {0, 0, 0};
  e->startSize = 0.2f;
  e->Play();
  e->Simulate(0.5f);
  for (int i = 0; i < 20; ++i) {
    Object* o = Object::Create("Label");
    o->transform().SetPosition({-2.5f + 5.0f * (i % 2), -7 + 0.7f * i, -2});
    auto* t = o->AddComponent<TextMesh>();
    t->text = "Score " + std::to_string(1000 * i);
    t->size = 0.45f;
  }
}

void RenderFrame(benchmark::State& state, bool rotated) {
  test::TestApp t;
  HeadlessRenderer renderer(t.app());
  BuildBoard(rotated);
  renderer.Render();  // textures are made once, at first draw
  for (auto _ : state) renderer.Render();
  state.counters["direct"] = renderer.painter()->stats().directCopies;
  state.counters["geometry"] = renderer.painter()->stats().geometryCalls;
}

void BM_BoardFrame(benchmark::State& state) { RenderFrame(state, false); }
void BM_BoardFrameRotated(benchmark::State& state) { RenderFrame(state, true); }

BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BoardFrameRotated)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

