/*
 * Exercises timers, user buckets, random helpers, JSON assets, the whiteboard and text formatting,
 * with a TestApp in place wherever engine services are needed. Timers, the user index and the
 * Catalogue singleton keep state in statics that outlive a test's app, so the tests clear it
 * through ResetForTesting. Asset tests write real files into a temporary directory and read them
 * back through the app's asset root. Log entries are checked as well, because some failures must
 * be reported and others must stay quiet.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/ext/GaussianRandom.h"
#include "src/foundation/ext/InvariantDateText.h"
#include "src/foundation/ext/JsonTextAssetLoader.h"
#include "src/foundation/ext/RandomExtension.h"
#include "src/foundation/ext/SingletonScriptableBase.h"
#include "src/foundation/ext/StaticFieldNamesInClass.h"
#include "src/foundation/ext/StringFormat.h"
#include "src/foundation/ext/TimerManager.h"
#include "src/foundation/ext/UserUniqueIndex.h"
#include "src/foundation/ext/WhiteBoardBehaviour.h"

#include <filesystem>
#include <fstream>

using namespace SvcModule::Utility;
using foundation::DateTime;
using foundation::TimeSpan;

namespace {

// The app is a member, so it is built before SetUp and destroyed after TearDown; both resets
// therefore run while it is alive.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { TimerManager::ResetForTesting(); }
  void TearDown() override { TimerManager::ResetForTesting(); }
  engine::test::TestApp app;
  // The cast is unchecked and relies on the test app's preferences being backed by a
  // MemoryPrefsStore. It opens up the commit count and the committed values, which Prefs does not
  // show.
  engine::MemoryPrefsStore& store() {
    return *static_cast<engine::MemoryPrefsStore*>(app.app().Service<engine::PrefsService>().store());
  }
};

}  // namespace

TEST_F(TimerTest, DisplayTable) {
  struct Case { TimeSpan fromNow; std::string display; bool done; };
  const Case cases[] = {
      {TimeSpan(1, 2, 3, 4), "02:03:04", false},  // whole days are not shown
      {TimeSpan(0, 0, 0, 9), "00:00:09", false},
      {TimeSpan(0, 0, 0, 0), "00:00:00", true},
      {-TimeSpan(0, 0, 1, 5), "00:-01:-05", true},  // ended 65 s ago: each part with its sign
      {-TimeSpan(0, 2, 0, 30), "-02:00:-30", true},
      {-TimeSpan(3, 0, 0, 0), "00:00:00", true},     // whole days are not shown either way
  };
  for (const auto& c : cases) {
    // Span() is compared exactly below, which works only if the clock reads the same when the
    // timer is built and when it is queried.
    Timer t(DateTime::Now() + c.fromNow);
    EXPECT_EQ(t.Display(), c.display);
    // A timer that ends at this very moment already counts as done.
    EXPECT_EQ(t.IsDone(), c.done);
    EXPECT_EQ(t.Span(), c.fromNow);
  }
  Timer t(DateTime::Now() + TimeSpan(0, 5, 7, 9));
  // The letter d may have either case, and its number is the least count of digits: 7 becomes 07
  // with d2, 9 becomes 009 with D3.
  EXPECT_EQ(t.DisplayByFormat("{0}h {1:d2}m {2:D3}s"), "5h 07m 009s");
  // Doubled braces shrink to single ones. There are only three parts, 0 to 2, so {3} stays as
  // written, as does the unclosed {x.
  EXPECT_EQ(t.DisplayByFormat("{{0}} {3} {x"), "{0} {3} {x");
  const Timer over(DateTime::Now() - TimeSpan(0, 0, 0, 7));
  // Padding counts digits without the sign, so -7 with d3 becomes -007, and zero minutes show no
  // sign.
  EXPECT_EQ(over.DisplayByFormat("{2}|{2:d3}|{1:d2}"), "-7|-007|00");
}

TEST_F(TimerTest, StoredTextIsInvariantAndRoundTrips) {
  Timer t(DateTime(2027, 3, 9, 7, 5, 0));
  EXPECT_EQ(t.DestTimeString(), "2027/03/09 07:05:00");
  TimerManager::SetTimer("shop", DateTime(2027, 12, 31, 23, 59, 58));
  EXPECT_EQ(engine::Prefs::GetString("shop"), "2027/12/31 23:59:58");
  EXPECT_EQ(store().commits, 1);  // saved at once
  // Looks in the committed values, since GetString alone would not show that the text had been
  // saved.
  EXPECT_EQ(std::get<std::string>(store().committed.at("shop")), "2027/12/31 23:59:58");
}

TEST_F(TimerTest, SetTimerKeepsOneCachedObjectAndUncachedReadsAreFresh) {
  TimerManager::SetTimer("a", DateTime(2027, 1, 2));
  auto first = TimerManager::GetTimer("a");
  TimerManager::SetTimer("a", DateTime(2027, 1, 3));
  auto second = TimerManager::GetTimer("a");
  // Setting a key again updates the cached object, so code still holding first sees the new date
  // too.
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->DestTime(), DateTime(2027, 1, 3));
  EXPECT_EQ(engine::Prefs::GetString("a"), "2027/01/03 00:00:00");

  // Written past SetTimer, so no timer is cached for this key and each read parses the text into a
  // new object.
  engine::Prefs::SetString("b", "2027/05/06 10:11:12");
  auto r1 = TimerManager::GetTimer("b");
  auto r2 = TimerManager::GetTimer("b");
  ASSERT_TRUE(r1 && r2);
  EXPECT_NE(r1, r2);
  EXPECT_EQ(r1->DestTime(), r2->DestTime());
  EXPECT_EQ(r1->DestTime(), DateTime(2027, 5, 6, 10, 11, 12));
}

TEST_F(TimerTest, MissingOrUnreadableStoredTextGivesNoTimer) {
  // Wrong separators or field order, month 13, 30 February, hour 24 and a stray letter are all
  // refused; none is rolled over into a nearby valid date.
  const char* bad[] = {"", "2027-05-06 10:11:12", "06.05.2027 10:11:12", "2027/13/01 00:00:00",
                       "2027/02/30 00:00:00", "2027/05/06 24:00:00", "2027/05/06 10:11:1x", "garbage"};
  EXPECT_EQ(TimerManager::GetTimer("never"), nullptr);
  for (const char* text : bad) {
    engine::Prefs::SetString("k", text);
    EXPECT_EQ(TimerManager::GetTimer("k"), nullptr) << text;
  }
  // Unreadable text is treated like a missing timer, so no error is logged.
  EXPECT_EQ(app.log().CountOfType(engine::LogType::Error), 0);
}

TEST(UserUniqueIndexTest, BucketsFromTheVendorIdDigest) {
  engine::test::TestApp app;
  // Fixed results pin the mapping: a change to the digest or to its reduction would move existing
  // users to other buckets.
  EXPECT_EQ(UserUniqueIndex::IndexOf("", 10), 8);
  EXPECT_EQ(UserUniqueIndex::IndexOf("abc", 10), 4);
  // With one bucket the index must be 0 whatever the id.
  for (const char* vid : {"", "abc", "device-42"}) EXPECT_EQ(UserUniqueIndex::IndexOf(vid, 1), 0);
  UserUniqueIndex::ResetForTesting();
  int first = UserUniqueIndex::GetUniqueIndex(1000);
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 1000);
  EXPECT_EQ(UserUniqueIndex::GetUniqueIndex(1000), first);
  EXPECT_EQ(UserUniqueIndex::GetUniqueIndex(0), 0);  // no buckets: logged, neutral
  EXPECT_EQ(UserUniqueIndex::GetUniqueIndex(-5), 0);
  EXPECT_TRUE(app.log().Contains("UserUniqueIndex.GetUniqueIndex"));
}

TEST(GaussianRandomTest, ClampedDrawsFallBackToTheMean) {
  int misses = 0;
  // The bounds 5 to 6 lie at least five deviations above the mean, so nearly all calls find no
  // fitting draw and return the mean 0, although it is outside the bounds. One lucky hit in 20 is
  // tolerated.
  for (int i = 0; i < 20; ++i)
    if (GaussianRandom::NextClamped(0, 1, 5, 6) == 0) ++misses;
  EXPECT_GE(misses, 19);
  // Equal bounds leave no range to draw from, so the result is the mean 3 and not the bound 4.
  EXPECT_EQ(GaussianRandom::NextClamped(3, 1, 4, 4), 3);  // min not below max
  // With wide bounds the first draw is returned: same as an unclamped draw from a copy.
  auto saved = RandomExtension::DeepClone(GaussianRandom::Rand());
  // The state is saved before this draw and put back after it, so Next must repeat the value. A
  // spare value kept between calls outside Rand() could break that.
  double clamped = GaussianRandom::NextClamped(0, 1, -10, 10);
  GaussianRandom::Rand() = saved;
  EXPECT_EQ(GaussianRandom::Next(0, 1), clamped);
  // Roughly standard normal.
  double sum = 0, sq = 0;
  // The mean of 20000 draws with deviation 2 has a standard error of about 0.014, so the 0.1
  // tolerance leaves ample room.
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    double v = GaussianRandom::Next(10, 2);
    sum += v;
    sq += v * v;
  }
  // Variance as the mean of the squares less the square of the mean, here about 104 - 100 = 4.
  double mean = sum / n, var = sq / n - mean * mean;
  EXPECT_NEAR(mean, 10, 0.1);
  EXPECT_NEAR(var, 4, 0.2);
}

TEST(RandomExtensionTest, CloneIsIndependentWithTheSameSequence) {
  std::mt19937 a(99);
  // Moves past the seeded state, so a clone that merely reseeded would be caught.
  a();
  auto b = RandomExtension::DeepClone(a);
  EXPECT_EQ(a(), b());
  a();
  a();
  // The third number of the sequence: one was drawn before cloning and one by b. The extra draws
  // from a must not shift it, which c confirms after dropping two.
  auto nextB = b();
  std::mt19937 c(99);
  c();
  c();
  EXPECT_EQ(nextB, c());
}

namespace {
// Keys absent from the JSON take the values of a default-built Settings, so "{}" reads as 5 lives.
struct Settings {
  int lives = 5;
  std::string name = "none";
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Settings, lives, name)
};

// Counts its OnInitialize calls, so a repeated set-up would show.
struct Catalogue : SvcModule::Utility::SingletonScriptableBase<Catalogue> {
  std::string GetPathUnderResourcesFolder() const override { return "catalogue.json"; }
  void OnInitialize() override { ++initialized; }
  int items = 0;
  int initialized = 0;
};
// Found by argument-dependent lookup, so it must stay in the same namespace as Catalogue. A
// missing "items" key gives 0.
void from_json(const nlohmann::json& j, Catalogue& c) { c.items = j.value("items", 0); }

// The type lists its names by hand in staticFieldNames, and StaticFieldNamesInClass reads them
// from there.
struct Listed {
  static constexpr std::array staticFieldNames{"A", "B"};
};

// Members are initialised in declaration order, so dir must stay above app, whose options are
// built from it.
class AssetTest : public ::testing::Test {
 protected:
  // The process id keeps test runs going on at the same time out of each other's directory.
  AssetTest() : dir(std::filesystem::temp_directory_path() / ("f4_assets_" + std::to_string(::getpid()))),
                app(Options(dir)) {}
  ~AssetTest() override { std::filesystem::remove_all(dir); }
  // Static because it runs while the fixture is still being built. It creates the directory before
  // the app receives it as its root.
  static engine::test::TestAppOptions Options(const std::filesystem::path& d) {
    std::filesystem::create_directories(d);
    engine::test::TestAppOptions o;
    o.assetsRoot = d.string();
    return o;
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // loader opens it. An existing file is replaced.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  std::filesystem::path dir;
  engine::test::TestApp app;
};
}  // namespace

TEST_F(AssetTest, JsonLoaderTable) {
  Write("empty.json", "{}");
  Write("full.json", R"({"lives": 9, "name": "x"})");
  Write("broken.json", "{lives: ");
  Write("wrongtype.json", R"({"lives": "many"})");
  struct Case { const char* path; bool ok; int lives; bool redLine; };
  const Case cases[] = {
      {"empty.json", true, 5, false}, {"full.json", true, 9, false}, {"missing.json", false, 1, false},
      {"broken.json", false, 1, true}, {"wrongtype.json", false, 1, true},
  };
  for (const auto& c : cases) {
    // Entries from the previous row would otherwise count towards this one.
    app.log().Clear();
    JsonTextAssetLoader<Settings> loader(c.path, Settings{1, "default"});
    // Starts with values no row expects, which proves that TryLoad writes out either way: the
    // parsed settings on success, the loader's own default with 1 life on failure.
    Settings out{77, "junk"};
    EXPECT_EQ(loader.TryLoad(out), c.ok) << c.path;
    EXPECT_EQ(out.lives, c.lives) << c.path;
    EXPECT_EQ(app.log().Contains("Json 전환에 실패했습니다. "), c.redLine) << c.path;
  }
  JsonTextAssetLoader<Settings>("full.json", {}).Save(Settings{});
  EXPECT_TRUE(app.log().Contains("JsonTextAssetLoader.Save"));
}

TEST_F(AssetTest, ScriptableSingletonRetriesUntilTheResourceExists) {
  Catalogue::ResetForTesting();
  // A failed load is not remembered; the next call tries again, which lets the later file be
  // picked up.
  EXPECT_EQ(Catalogue::Instance(), nullptr);
  EXPECT_EQ(app.log().CountOfType(engine::LogType::Error), 0);  // missing: quiet
  // The JSON breaks off after the key. Unlike a missing file, an unreadable one is logged.
  Write("catalogue.json", R"({"items": )");
  EXPECT_EQ(Catalogue::Instance(), nullptr);
  EXPECT_TRUE(app.log().Contains("catalogue.json cannot be read"));
  Write("catalogue.json", R"({"items": 4})");
  Catalogue* c = Catalogue::Instance();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->items, 4);
  EXPECT_EQ(Catalogue::Instance(), c);
  EXPECT_EQ(c->initialized, 1);
  Catalogue::ResetForTesting();
  EXPECT_EQ(StaticFieldNamesInClass::Of<Listed>().fieldNames, (std::vector<std::string>{"A", "B"}));
}

namespace ui {
// Placed in a namespace to show that the registered name leaves the qualifier out.
struct ScorePanel : SvcModule::Utility::WhiteBoardBehaviour<ScorePanel> {};
struct Marker : engine::Component {};
}  // namespace ui

TEST(WhiteBoardTest, EntriesOutliveTheirObjectsButReadAsGone) {
  engine::test::TestApp app;
  auto& board = WhiteBoard::Instance();
  auto* obj = engine::Object::Create("board-target");
  obj->AddComponent<ui::Marker>();
  board.Write("wb.k", obj);
  ASSERT_TRUE(board.Read("wb.k"));
  EXPECT_EQ(board.Read("wb.k")->get(), obj);
  // The typed read looks for the component on the stored object, so it gives null for an absent
  // key, an absent component or a destroyed object.
  EXPECT_NE(board.Read<ui::Marker>("wb.k"), nullptr);
  EXPECT_EQ(board.Read<ui::ScorePanel>("wb.k"), nullptr);  // no such component
  EXPECT_FALSE(board.Read("wb.absent"));
  EXPECT_EQ(board.Read<ui::Marker>("wb.absent"), nullptr);

  engine::Object::Destroy(obj);
  // Destruction is completed by running a frame, so the entry is checked only afterwards.
  app.RunFrames(1);
  EXPECT_TRUE(board.Read("wb.k").has_value());  // the entry stays...
  EXPECT_EQ(board.Read("wb.k")->get(), nullptr);  // ...its object reads as gone
  EXPECT_EQ(board.Read<ui::Marker>("wb.k"), nullptr);
  board.Erase("wb.k");
  board.Erase("wb.k");  // absent: no error
  EXPECT_FALSE(board.Read("wb.k"));
}

TEST(WhiteBoardTest, BehaviourIsReachableByItsSimpleName) {
  engine::test::TestApp app;
  EXPECT_EQ(ui::ScorePanel::Name(), "ScorePanel");
  auto* first = engine::Object::Create("p1")->AddComponent<ui::ScorePanel>();
  EXPECT_EQ(ui::ScorePanel::Instance(), first);
  auto* second = engine::Object::Create("p2")->AddComponent<ui::ScorePanel>();
  EXPECT_EQ(ui::ScorePanel::Instance(), second);  // the last one made
  engine::Object::Destroy(first->gameObject());
  app.RunFrames(1);
  EXPECT_EQ(ui::ScorePanel::Instance(), nullptr);  // any one destroyed erases the name
}

TEST(StringFormatTest, HolesTakeTheirValuesInOnePass) {
  struct Case {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
  };
  // In "{{{0}}}" the outer pairs become single braces and the inner {0} takes its value, giving
  // {2}. Holes that are malformed or have no matching argument stay in the text.
  const Case cases[] = {
      {"Day {0}", {"3"}, "Day 3"},
      {"80 {0} + 4 {1}", {"Coins", "Boosters"}, "80 Coins + 4 Boosters"},
      {"{1}-{0}", {"a", "b"}, "b-a"},
      {"{0} of {0}", {"2"}, "2 of 2"},
      {"{{{0}}}", {"2"}, "{2}"},
      {"{{0}} }}", {"2"}, "{0} }"},
      {"{0}{1}", {"{1}", "x"}, "{1}x"},  // a value is never read as a format
      {"{1} {x} {} {0", {"a"}, "{1} {x} {} {0"},
      {"{ } {", {}, "{ } {"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StringFormat::Format(c.format, c.args), c.expected) << c.format;
}
