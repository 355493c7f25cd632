// The pool's hand-out and give-back cycle, and the outline of a board's cells.
#include <benchmark/benchmark.h>

#include "engine/resources/Templates.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/pool/PoolManager.h"
#include "src/foundation/pool/TLPool.h"
#include "src/foundation/toolkit/TLTool.h"

namespace {

class Effect : public TLRecycler {};

// 40 effects handed out and given back at once, as a busy board turn does.
void BM_PoolGetAndAbandonImmediate(benchmark::State& state) {
  engine::test::TestApp t;
  engine::Templates::Register("pool/Effect", [](engine::Object* parent) {
    auto* o = engine::Object::Create("Effect", parent);
    o->AddComponent<Effect>();
    return o;
  });
  TLPool::WarmUpItem("Effect", 40);
  std::vector<engine::Object*> out(40);
  for (auto _ : state) {
    for (auto& o : out) o = TLPool::GetItem("Effect");
    for (auto* o : out) SvcModule::TLPool::Pool::AbandonImmediate(o);
  }
  state.SetItemsProcessed(state.iterations() * 40);
  engine::Templates::Unregister("pool/Effect");
}
BENCHMARK(BM_PoolGetAndAbandonImmediate);

// A 9x9 board with a ring of holes: outer outline and enclosed holes.
void BM_BoundMeshOfABoard(benchmark::State& state) {
  engine::test::TestApp t;
  std::vector<foundation::Point> cells;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (!((x == 2 || x == 6) && (y == 2 || y == 6))) cells.push_back({x, y});
  for (auto _ : state) {
    auto mesh = TLCommon::TLTool::CreateBoundMeshFromBlocks(cells, 1.0f, 0, 0.2f, 0.1f, 1, TLCommon::LineOffset::Outer,
                                                            TLCommon::LineOffset::Inner);
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
}
BENCHMARK(BM_BoundMeshOfABoard);

}  // namespace

