// Per-player records in the stored settings, the record pool and the data records' defaults.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/data/ContextPool.h"
#include "src/foundation/data/JsonFileSystem.h"
#include "src/foundation/data/ResourceFileSystem.h"
#include "src/foundation/data/Root.h"

namespace {

class ContextHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Holders load and save through this shared file system, so it is set before a test makes any.
    foundation::JsonFileSystem::SetFileSystem(std::make_shared<foundation::ResourceFileSystem>());
    // The pool is shared by the whole process, so holders listed by an earlier test would upset
    // the counts below.
    foundation::ContextPool::Reset();
  }
  engine::test::TestApp app;
};

TEST_F(ContextHolderTest, FreshRecordsHaveTheirDefaults) {
  Data::Root root;
  EXPECT_TRUE(root.options && root.tutorialdata && root.gamedata);
  EXPECT_FALSE(root.levelData);
  EXPECT_FALSE(root.achievements);
  // A new Root lists its three holders and nothing else, as both content lists start unset. The
  // pool keeps construction order, which the index checks rely on.
  ASSERT_EQ(foundation::ContextPool::list().size(), 3u);
  EXPECT_EQ(foundation::ContextPool::list()[0], root.options.get());
  EXPECT_EQ(foundation::ContextPool::list()[2], root.gamedata.get());

  Data::LevelData level;
  EXPECT_EQ(level.magicpotType, 1);
  EXPECT_EQ(level.cobraType, 1);
  EXPECT_EQ(level.author, std::optional<std::string>(""));
  Data::LevelData::Record record;
  EXPECT_TRUE(record.locked);
  EXPECT_TRUE(record.isShowTutorial);
  Data::Options::Record options;
  EXPECT_TRUE(options.bgm && options.sfx && options.notice);
  EXPECT_EQ(options.currentVersion, "1.0.0");
  EXPECT_TRUE(Data::GameData::Record().isLastLevelPlay);
}

TEST_F(ContextHolderTest, DestroyedHoldersLeaveThePool) {
  {
    // The inner scope destroys the tree before the pool is checked.
    Data::Root root;
    EXPECT_EQ(foundation::ContextPool::list().size(), 3u);
  }
  EXPECT_TRUE(foundation::ContextPool::list().empty());
}

// A tree of levels torn down in any order leaves the pool in time proportional to its
// size; the holders still alive stay listed in construction order.
TEST_F(ContextHolderTest, FreeingManyHoldersIsLinearInAnyOrder) {
  constexpr size_t kHolders = 200000;
  struct Order {
    const char* name;
    // For "evens then odds", n = 99999 gives index 199998, the last even one, and n = 100000 gives
    // index 1.
    std::function<size_t(size_t)> nth;  // the index destroyed n-th
  };
  const Order orders[] = {
      {"front to back", [](size_t n) { return n; }},
      {"back to front", [](size_t n) { return kHolders - 1 - n; }},
      {"evens then odds", [](size_t n) { return n < kHolders / 2 ? 2 * n : 2 * (n - kHolders / 2) + 1; }},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.name);
    foundation::ContextPool::Reset();
    std::vector<std::unique_ptr<Data::LevelData>> levels(kHolders);
    for (auto& l : levels) l = std::make_unique<Data::LevelData>();
    ASSERT_EQ(foundation::ContextPool::list().size(), kHolders);
    const auto start = std::chrono::steady_clock::now();
    // Stops two short so that survivors remain for the order check: 199998 and 199999 front to
    // back, 0 and 1 back to front, 199997 and 199999 for evens then odds. Only the destruction is
    // timed.
    for (size_t n = 0; n + 2 < kHolders; ++n) levels[order.nth(n)].reset();
    const auto elapsed = std::chrono::steady_clock::now() - start;
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    // Unoptimized or address-checked builds run slower, so they get a wider limit that quadratic
    // work would still exceed.
    EXPECT_LT(elapsed, std::chrono::seconds(5)) << "quadratic removal takes minutes here";
#else
    EXPECT_LT(elapsed, std::chrono::seconds(1)) << "quadratic removal takes seconds here";
#endif
    // Walking the vector by index gives the survivors in construction order, whatever order the
    // others were destroyed in.
    std::vector<foundation::ContextHolderBase*> alive;
    for (auto& l : levels)
      if (l) alive.push_back(l.get());
    EXPECT_EQ(foundation::ContextPool::list(), alive);
  }
}

// Holders of a list set aside or reset may still die later; nothing dangles either way.
TEST_F(ContextHolderTest, HoldersOutliveTheirList) {
  auto early = std::make_unique<Data::LevelData>();
  // Take moves the current list away, so early belongs to the saved list and late joins a new one.
  auto saved = foundation::ContextPool::Take();
  auto late = std::make_unique<Data::LevelData>();
  early.reset();  // leaves the list that was set aside
  // The restored list is empty because early left it while it was set aside; late, still alive, is
  // not in it.
  foundation::ContextPool::Restore(std::move(saved));
  EXPECT_TRUE(foundation::ContextPool::list().empty());
  auto kept = std::make_unique<Data::LevelData>();
  // Reset drops kept from the list while it is alive, so both later destructions concern holders
  // that are no longer listed.
  foundation::ContextPool::Reset();
  kept.reset();
  late.reset();
  EXPECT_TRUE(foundation::ContextPool::list().empty());
}

// Levels whose records say cleared / stars, for the three queries.
std::shared_ptr<Data::Root> TreeWith(const std::vector<std::pair<bool, int>>& clearedStars) {
  auto root = std::make_shared<Data::Root>();
  auto& levels = root->levelData.emplace();
  for (size_t i = 0; i < clearedStars.size(); ++i) {
    auto l = std::make_shared<Data::LevelData>();
    // The key is set before record() is called, since reading a record loads the text stored under
    // its key.
    l->key = "q.levelData." + std::to_string(i);
    l->record().isClear = clearedStars[i].first;
    l->record().starCount = clearedStars[i].second;
    levels.push_back(l);
  }
  return root;
}

TEST_F(ContextHolderTest, StarAndLevelQueries) {
  struct Case {
    const char* name;
    std::vector<std::pair<bool, int>> levels;
    int last, stars, threeStars;
  };
  // In the second case index 5 is the first level not cleared, though index 6 is. The stars add up
  // to 3+2+1+3+3+0+2 = 14, and three levels have more than two.
  const std::vector<Case> cases = {
      {"nothing cleared", {{false, 0}, {false, 0}}, 0, 0, 0},
      {"first gap wins over later clears",
       {{true, 3}, {true, 2}, {true, 1}, {true, 3}, {true, 3}, {false, 0}, {true, 2}},
       5, 14, 3},
      {"all cleared gives the last index", {{true, 2}, {true, 3}}, 1, 5, 1},
      {"empty level array", {}, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = TreeWith(c.levels);
    EXPECT_EQ(root->LastLevel(), c.last);
    EXPECT_EQ(root->StarCount(), c.stars);
    EXPECT_EQ(root->ThreeStarCount(), c.threeStars);
  }
}

TEST_F(ContextHolderTest, NewRecordIsStoredAsExactCompactJson) {
  Data::LevelData level;
  level.key = "levelData.0";
  // Loading returns false but still counts as reading the record, so the save that follows writes
  // the defaults.
  EXPECT_FALSE(level.LoadContext());  // nothing stored yet
  level.SaveContext();
  // Compares the exact text, so the member order and the lack of spaces are part of the stored
  // form.
  EXPECT_EQ(engine::Prefs::GetString("levelData.0"),
            R"({"bestScore":0,"starCount":0,"isClear":false,"locked":true,"failCount":0,"isShowTutorial":true})");
}

// A level record writes its stored text itself (a cloud copy saves hundreds at once): it
// must be the very text the value tree dumps, extremes and negatives included.
TEST_F(ContextHolderTest, LevelRecordTextIsTheTreesCompactDump) {
  // Values follow the member order bestScore, starCount, isClear, locked, failCount,
  // isShowTutorial. The third case covers both ends of int32_t.
  const Data::LevelDataRecord cases[] = {
      {},
      {1200, 3, true, false, 0, false},
      {2147483647, -1, false, true, -2147483647 - 1, true},
      {-5, 0, true, true, 7, false},
  };
  for (const auto& record : cases) {
    nlohmann::ordered_json tree;
    to_json(tree, record);
    std::string text;
    AppendCompactJson(text, record);
    EXPECT_EQ(text, tree.dump());
  }
}

TEST_F(ContextHolderTest, StoredTextsLoad) {
  struct Case {
    const char* name;
    std::string stored;
    // What LoadContext must return: true when the stored text was taken, false when the record
    // fell back to defaults.
    bool used;
    Data::LevelData::Record expected;
  };
  Data::LevelData::Record partial;
  partial.bestScore = 500;
  partial.starCount = 2;
  const std::vector<Case> cases = {
      {"partial record keeps defaults for the rest", R"({"bestScore":500,"starCount":2})", true, partial},
      {"unknown member is ignored", R"({"bestScore":500,"starCount":2,"nope":[1]})", true, partial},
      {"not JSON starts from defaults", R"({"bestScore":5)", false, {}},
      {"not an object starts from defaults", "[1,2]", false, {}},
      {"wrong member type starts from defaults", R"({"bestScore":"many"})", false, {}},
      {"member nested 100,000 deep starts from defaults",
       "{\"bestScore\":" + std::string(100000, '[') + std::string(100000, ']') + "}", false, {}},
      {"wrong member type holding a huge value",
       "{\"starCount\":[" + std::string(1 << 20, '1') + "]}", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefs::SetString("levelData.3", c.stored);
    Data::LevelData level;
    level.key = "levelData.3";
    // Cleared for each case, so a message from an earlier case cannot satisfy the check below.
    app.log().Clear();
    EXPECT_EQ(level.LoadContext(), c.used);
    EXPECT_EQ(level.record(), c.expected);
    if (!c.used) {
      EXPECT_TRUE(app.log().Contains("levelData.3")) << "an unreadable record must be logged";
      // The last case stores a value of over a million characters, which must not end up whole in
      // the log.
      for (const auto& line : app.log().lines()) EXPECT_LT(line.text.size(), 400u) << "values are quoted only by their start";
    }
    // The stored text is untouched until this record is saved.
    EXPECT_EQ(engine::Prefs::GetString("levelData.3"), c.stored);
  }
}

TEST_F(ContextHolderTest, UnreadableStoredTextIsReplacedOnlyBySave) {
  engine::Prefs::SetString("gamedata", "garbage");
  Data::GameData holder;
  holder.key = "gamedata";
  // This first access finds text it cannot read and starts from defaults; changing the record in
  // memory does not touch the stored text.
  holder.record().crownLevel = 2;
  EXPECT_EQ(engine::Prefs::GetString("gamedata"), "garbage");
  holder.SaveContext();
  EXPECT_NE(engine::Prefs::GetString("gamedata").find("\"crownLevel\":2"), std::string::npos);
}

TEST_F(ContextHolderTest, HolderWithoutKeyNeitherSucceedsNorStores) {
  Data::Options holder;
  app.log().Clear();
  EXPECT_FALSE(holder.LoadContext());
  EXPECT_TRUE(app.log().Contains("ContextHolder key is null for Type : Data.Options+Record"));
  EXPECT_TRUE(holder.record().bgm);
  holder.SaveContext();
  // A missing key must not turn into a record stored under the empty name.
  EXPECT_FALSE(engine::Prefs::HasKey(""));
}

TEST_F(ContextHolderTest, SaveWithoutReadStoresNothingAndLoadReplacesChanges) {
  Data::Tutorial holder;
  holder.key = "tutorialdata";
  // The record has not been read yet, so there is nothing to save and no entry appears.
  holder.SaveContext();
  EXPECT_FALSE(engine::Prefs::HasKey("tutorialdata"));
  holder.record().ratePopupCount = 3;
  holder.SaveContext();
  // The 9 is never saved, so loading brings back the stored 3.
  holder.record().ratePopupCount = 9;
  EXPECT_TRUE(holder.LoadContext());
  EXPECT_EQ(holder.record().ratePopupCount, 3);
}

TEST_F(ContextHolderTest, PoolLoadsAndSavesEveryHolder) {
  Data::Root root;
  root.options->key = "options";
  root.tutorialdata->key = "tutorialdata";
  root.gamedata->key = "gamedata";
  // Only this record is accessed before the save, which is why options has no stored entry
  // afterwards.
  root.gamedata->record().bombCount = 4;
  foundation::ContextPoolAdapter::SaveAllContext();
  EXPECT_TRUE(app.log().Contains("SaveAllContext"));
  EXPECT_TRUE(engine::Prefs::HasKey("gamedata"));
  EXPECT_FALSE(engine::Prefs::HasKey("options")) << "records never read are not saved";
  // Changed in memory only, so the 4 seen after loading must come from the stored text.
  root.gamedata->record().bombCount = 0;
  foundation::ContextPoolAdapter::LoadAllContext();
  EXPECT_EQ(root.gamedata->record().bombCount, 4);
}

TEST_F(ContextHolderTest, TextNamesThatLeaveTheFolderAreRefused) {
  // The names cover a leading "..", a ".." in the middle, an absolute path and a backslash. Read
  // must refuse each by the same check.
  for (const char* bad : {"../secret", "a/../../b", "/etc/passwd", "a\\b"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(foundation::ResourceFileSystem::IsSafeName(bad));
    EXPECT_THROW(foundation::ResourceFileSystem().Read(bad), foundation::FileNotFoundException);
  }
  EXPECT_TRUE(foundation::ResourceFileSystem::IsSafeName("levelData"));
}

}  // namespace

namespace {

// Uses no fixture, because the fixture would set a file system. With none set, a record must still
// start from defaults and be saved to the stored settings.
TEST(ContextHolderWithoutLoadTest, RecordsWorkBeforeAnyDataLoad) {
  engine::test::TestApp app;
  foundation::JsonFileSystem::SetFileSystem(nullptr);
  Data::LevelData level;
  level.key = "levelData.9";
  level.record().failCount = 2;
  level.SaveContext();
  EXPECT_NE(engine::Prefs::GetString("levelData.9").find("\"failCount\":2"), std::string::npos);
}

}  // namespace
