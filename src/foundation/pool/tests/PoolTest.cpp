#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Templates.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/pool/ObjectRecycler.h"
#include "src/foundation/pool/PoolManager.h"
#include "src/foundation/pool/TLPool.h"

namespace {

using SvcModule::TLPool::Pool;
using SvcModule::TLPool::PoolManager;
using SvcModule::TLPool::RECYCLE_STATE;
using SvcModule::TLPool::Recycler;

class MeshHolder : public TLRecycler {};
class Marker : public engine::Component {};

bool Asserted(engine::test::TestApp& t, std::string message) {
  for (auto& c : message)
    if (c == ' ') c = '_';
  return t.log().Contains("[ASSERT]_" + message);
}

RECYCLE_STATE StateOf(engine::Object* o) { return o->GetComponent<Recycler>()->State; }

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Pool::ResetForTesting();
    made = 0;
    for (const char* path : {"pool/BoardMesh", "pool/DustPool"}) {
      std::string name = std::string(path).substr(5);
      engine::Templates::Register(path, [this, name](engine::Object* parent) {
        ++made;
        auto* o = engine::Object::Create(name, parent);
        o->AddComponent<MeshHolder>();
        if (name == "DustPool") o->AddComponent<Marker>();
        return o;
      });
    }
    engine::Templates::Register("pool/Plain", [](engine::Object* parent) { return engine::Object::Create("Plain", parent); });
  }
  void TearDown() override {
    for (const char* p : {"pool/BoardMesh", "pool/DustPool", "pool/Plain", "fx/Spark"}) engine::Templates::Unregister(p);
    Pool::ResetForTesting();
  }
  engine::Object* Manager() { return PoolManager::Instance()->gameObject(); }

  int made = 0;
  std::unique_ptr<engine::test::TestApp> app = std::make_unique<engine::test::TestApp>();
  engine::test::TestApp& t = *app;
};

TEST_F(PoolTest, NamesInAnyCaseAddressOnePool) {
  engine::Object* a = TLPool::GetItem("BoardMesh");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(TLPool::Contains("boardmesh"));
  EXPECT_TRUE(TLPool::Contains("BOARDMESH"));
  TLPool::Abandon(a);
  t.Step();
  EXPECT_EQ(TLPool::GetItem("bOaRdMeSh"), a);
  EXPECT_EQ(PoolManager::Instance()->PoolCount(), 1u);
  EXPECT_EQ(StateOf(a), RECYCLE_STATE::OCCUPIED);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->parent(), Manager());  // a reused instance stays under the manager
}

// A panel whose buttons come from the pool is itself pooled: making one panel makes the
// button pools, which must not move the panel's own pool under it.
TEST_F(PoolTest, AnItemWhoseMakingTakesItemsOfNewPoolsIsPooledWhole) {
  struct TakesButtons : engine::Component {
    void OnEnable() override {
      for (int i = 0; i < 6; ++i) TLPool::GetItem(i % 2 ? "BoardMesh" : "DustPool", gameObject());
    }
  };
  engine::Templates::Register("pool/Panel", [](engine::Object* parent) {
    auto* o = engine::Object::Create("Panel", parent);
    o->AddComponent<MeshHolder>();
    o->AddComponent<TakesButtons>();
    return o;
  });
  engine::Object* panel = TLPool::GetItem("Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PoolManager::Instance()->PoolCount(), 3u);
  EXPECT_EQ(PoolManager::Instance()->GetTargets("Panel").size(), 1u);
  EXPECT_EQ(PoolManager::Instance()->GetTargets(std::nullopt).size(), 7u);
  engine::Templates::Unregister("pool/Panel");
}

TEST_F(PoolTest, AbandonedObjectIsReusableFromTheNextFrameOnly) {
  engine::Object* parent = engine::Object::Create("board");
  engine::Object* first = TLPool::GetItem("BoardMesh", parent);
  EXPECT_EQ(first->parent(), parent);
  TLPool::Abandon(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(StateOf(first), RECYCLE_STATE::ABANDONED);
  EXPECT_EQ(first->parent(), parent);  // stays until the recycle step
  engine::Object* second = TLPool::GetItem("BoardMesh");
  EXPECT_NE(second, first);
  EXPECT_EQ(made, 3);  // the template check, then two instances
  t.Step();
  EXPECT_EQ(StateOf(first), RECYCLE_STATE::PREPARED);
  EXPECT_EQ(first->parent(), Manager());
  EXPECT_EQ(TLPool::GetItem("BoardMesh"), first);
  EXPECT_EQ(made, 3);  // pools only grow when nothing is free
}

TEST_F(PoolTest, AbandonImmediateIsReusableAtOnce) {
  engine::Object* a = TLPool::GetItem("BoardMesh", engine::Object::Create("board"));
  Pool::AbandonImmediate(a);
  EXPECT_EQ(StateOf(a), RECYCLE_STATE::PREPARED);
  EXPECT_EQ(a->parent(), Manager());
  EXPECT_EQ(TLPool::GetItem("BoardMesh"), a);
}

TEST_F(PoolTest, ObjectInUseAgainIsLeftAloneByThePendingRecycleStep) {
  engine::Object* user = engine::Object::Create("user");
  engine::Object* a = TLPool::GetItem("BoardMesh");
  TLPool::Abandon(a);           // queued for the next step
  Pool::AbandonImmediate(a);    // and made free at once
  EXPECT_EQ(TLPool::GetItem("BoardMesh", user), a);
  t.Step();
  EXPECT_EQ(StateOf(a), RECYCLE_STATE::OCCUPIED);
  EXPECT_EQ(a->parent(), user);
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(PoolTest, WarmUpMakesOnlyWhatIsMissing) {
  struct Case {
    int existing, count, madeNew;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {5, 3, 0, {}},
      {1, 3, 2, {"DustPool_0", "DustPool_1"}},
      {0, 2, 2, {"DustPool_0", "DustPool_1"}},
  };
  for (const auto& c : cases) {
    app.reset();
    Pool::ResetForTesting();
    app = std::make_unique<engine::test::TestApp>();
    for (int i = 0; i < c.existing; ++i) TLPool::GetItem("DustPool");
    size_t before = PoolManager::Instance()->GetTargets("DustPool").size();
    TLPool::WarmUpItem("DustPool", c.count);
    auto all = PoolManager::Instance()->GetTargets("DustPool");
    ASSERT_EQ(all.size(), before + c.madeNew) << c.existing << " -> " << c.count;
    for (size_t i = 0; i < c.names.size(); ++i) {
      Recycler* r = all[before + i];
      EXPECT_EQ(r->gameObject()->name(), c.names[i]);
      EXPECT_FALSE(r->gameObject()->activeSelf());
      EXPECT_TRUE(r->IsPrepared());
      EXPECT_EQ(r->gameObject()->parent(), PoolManager::Instance()->gameObject());
    }
  }
}

TEST_F(PoolTest, UsingItemsCoverWhatIsNotReady) {
  engine::Object* mesh = TLPool::GetItem("BoardMesh");
  engine::Object* dust = TLPool::GetItem("DustPool");
  engine::Object* dust2 = TLPool::GetItem("DustPool");
  TLPool::Abandon(dust2);  // waiting for the step: still counts
  EXPECT_TRUE(TLPool::GetUsingItems("NoSuchPool").empty());
  EXPECT_EQ(TLPool::GetUsingItems(), (std::vector<engine::Object*>{mesh, dust, dust2}));
  EXPECT_EQ(TLPool::GetUsingItems("dustpool"), (std::vector<engine::Object*>{dust, dust2}));
  EXPECT_EQ(TLPool::GetUsingItems<Marker>(), (std::vector<engine::Object*>{dust, dust2}));
  t.Step();
  EXPECT_EQ(TLPool::GetUsingItems("DustPool"), (std::vector<engine::Object*>{dust}));
  EXPECT_TRUE(Pool::IsOccupied(dust));
  EXPECT_FALSE(Pool::IsOccupied(dust2));
  EXPECT_NE(TLPool::GetItem<Marker>("DustPool"), nullptr);
  EXPECT_EQ(TLPool::GetItem<Marker>("BoardMesh"), nullptr);
}

TEST_F(PoolTest, ClearHonoursTheFlagAndForgetsThePools) {
  engine::Ref<engine::Object> a = TLPool::GetItem("BoardMesh");  // watched: it dies below
  Pool::clearFlag = Pool::CLEARFLAG::DONTCLEAR;
  TLPool::Clear();
  EXPECT_TRUE(TLPool::Contains("BoardMesh"));
  Pool::Clear(true);
  EXPECT_FALSE(TLPool::Contains("BoardMesh"));
  t.Step();
  EXPECT_FALSE(a);  // destroyed with its pool
  EXPECT_NE(TLPool::GetItem("BoardMesh"), nullptr);  // registered again by name
}

TEST_F(PoolTest, ClearPoolKeepsPoolsAndSkipsDestroyedObjects) {
  engine::Object* a = TLPool::GetItem("BoardMesh");
  engine::Object* b = TLPool::GetItem("BoardMesh");
  TLPool::Abandon(b);
  engine::Object::DestroyImmediate(a);
  Pool::ClearPool();
  EXPECT_TRUE(t.log().Contains("Object is already destroyed: BoardMesh"));
  EXPECT_TRUE(TLPool::Contains("BoardMesh"));
  EXPECT_TRUE(TLPool::GetUsingItems("BoardMesh").empty());
  t.RunFrames(3);  // the queued, now destroyed, object is passed over
  EXPECT_NE(TLPool::GetItem("BoardMesh"), nullptr);
}

TEST_F(PoolTest, BadTemplatesAndObjectsAreReportedAndChangeNothing) {
  EXPECT_EQ(TLPool::GetItem("Nope"), nullptr);
  EXPECT_TRUE(Asserted(t, "pool/Nope is not located"));
  EXPECT_TRUE(Asserted(t, "Can't find item - Nope"));
  EXPECT_EQ(TLPool::GetItem("Plain"), nullptr);
  EXPECT_TRUE(Asserted(t, "Plain has not 'TLRecycler'"));
  EXPECT_FALSE(TLPool::Contains("Plain"));
  TLPool::WarmUpItem("Plain", 3);
  EXPECT_TRUE(Asserted(t, "Can't find item - Plain"));

  engine::Object* stray = engine::Object::Create("stray");
  TLPool::Abandon(stray);
  EXPECT_TRUE(Asserted(t, "stray is not 'TLRecycler' item"));
  EXPECT_TRUE(stray->activeSelf());
  Pool::AbandonImmediate(nullptr);
  EXPECT_TRUE(Asserted(t, "null is not 'TLRecycler' item"));
  EXPECT_FALSE(Pool::IsOccupied(stray));
  EXPECT_TRUE(t.log().Contains("stray"));
}

TEST_F(PoolTest, SettingsListRegistersTemplatesAtStart) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("nf_pool_" + std::to_string(::getpid()));
  struct Case {
    const char* json;
    bool registered;
    const char* logged;
  };
  const Case cases[] = {
      {R"({"templates": ["fx/Spark", ""], "templatePath": "fx"})", true, nullptr},
      {R"({"templates": "fx/Spark"})", false, "templates is not a list"},
      {R"([1, 2])", false, "is not an object"},
      {R"({"templates": ["fx/Spark", 7], "templatePath": "fx"})", true, "a template entry is not a text"},
  };
  engine::Templates::Register("fx/Spark", [](engine::Object* parent) {
    auto* o = engine::Object::Create("Spark", parent);
    o->AddComponent<MeshHolder>();
    return o;
  });
  for (const auto& c : cases) {
    fs::create_directories(root / "settings");
    std::ofstream(root / "settings" / "TLPoolSetting.json") << c.json;
    app.reset();
    Pool::ResetForTesting();
    engine::test::TestAppOptions opt;
    opt.assetsRoot = root.string();
    app = std::make_unique<engine::test::TestApp>(opt);
    EXPECT_EQ(TLPool::Contains("spark"), c.registered) << c.json;
    if (c.logged) {
      EXPECT_TRUE(app->log().Contains(c.logged)) << c.json;
    }
    if (c.registered) {
      Pool::Clear();
      EXPECT_FALSE(TLPool::Contains("Spark"));
      EXPECT_NE(TLPool::GetItem("Spark"), nullptr);  // again by name, under templatePath "fx"
    }
  }
  fs::remove_all(root);
}

TEST_F(PoolTest, RecycleStateComparisons) {
  EXPECT_EQ(RECYCLE_STATE::OCCUPIED, 2);
  EXPECT_NE(RECYCLE_STATE::PREPARED, RECYCLE_STATE::ABANDONED);
  EXPECT_TRUE(RECYCLE_STATE::PREPARED.Equals(std::any(RECYCLE_STATE(1))));
  EXPECT_FALSE(RECYCLE_STATE::PREPARED.Equals(std::any(1)));
  EXPECT_EQ(RECYCLE_STATE::OCCUPIED.GetHashCode(), ::RECYCLE_STATE::OCCUPIED);
}

TEST_F(PoolTest, ObjectRecyclerReusesInactiveInstances) {
  SvcModule::TLPool::ObjectRecycler r("pool/Plain", 2);
  std::vector<std::pair<int, int>> events;
  r.onObjectRecyclerChanged.Subscribe([&](int available, int total) { events.emplace_back(available, total); });
  ASSERT_EQ(r.objectList.size(), 2u);
  engine::Object* a = r.nextFree();
  engine::Object* b = r.nextFree();
  engine::Object* c = r.nextFree();  // none free: a third
  EXPECT_EQ(a, r.objectList[0].get());
  EXPECT_EQ(b, r.objectList[1].get());
  EXPECT_EQ(r.objectList.size(), 3u);
  r.freeObject(b);
  EXPECT_EQ(r.nextFree(), b);
  r.freeAll();
  EXPECT_FALSE(c->activeSelf());
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}, {0, 3}, {1, 3}, {0, 3}}));
}

}  // namespace
