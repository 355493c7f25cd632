#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/prefs/tests/PrefsTestSupport.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// A settings file at `path` holding `values`, saved and closed as the game leaves it.
bool Saved(const std::string& path, const PrefMap& values) {
  SqlitePrefsStore s(path);
  s.Load();
  return s.Commit(values);
}

namespace fs = std::filesystem;
using prefstest::ReadFile;
using prefstest::TempDir;
using prefstest::WriteFile;

bool SameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* fa = std::get_if<float>(&a)) {
    float fb = std::get<float>(b);
    if (std::isnan(*fa)) return std::isnan(fb);
    return std::memcmp(fa, &fb, sizeof fb) == 0;  // -0 stays -0
  }
  return a == b;
}

TEST(SqlitePrefs, EveryValueKindSurvivesReopening) {
  TempDir dir;
  std::string path = dir.file("settings.sqlite");
  PrefMap values = {
      {"int.zero", int32_t{0}},
      {"int.min", std::numeric_limits<int32_t>::min()},
      {"int.max", std::numeric_limits<int32_t>::max()},
      {"float.half", 1.5f},
      {"float.negzero", -0.0f},
      {"float.tiny", std::numeric_limits<float>::denorm_min()},
      {"float.max", std::numeric_limits<float>::max()},
      {"float.inf", std::numeric_limits<float>::infinity()},
      {"float.-inf", -std::numeric_limits<float>::infinity()},
      {"float.nan", std::numeric_limits<float>::quiet_NaN()},
      {"text.empty", std::string()},
      {"text.utf8", std::string("한국어 日本語 héllo")},
      {"text.nul", std::string("a\0b", 3)},
      {"text.notutf8", std::string("\xff\xfe\x80", 3)},
      {"text.long", std::string(200000, 'x')},
      {"'; DROP TABLE prefs; --", std::string("key is data, not SQL")},
      {"", int32_t{7}},
  };
  {
    SqlitePrefsStore store(path);
    EXPECT_TRUE(store.Load().empty());
    ASSERT_TRUE(store.Commit(values));
  }
  SqlitePrefsStore again(path);
  PrefMap got = again.Load();
  ASSERT_EQ(got.size(), values.size());
  for (auto& [key, value] : values) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(got.count(key));
    EXPECT_TRUE(SameValue(got[key], value));
  }
}

TEST(SqlitePrefs, CommitReplacesTheWholeSaveAndTheFacadeUsesIt) {
  TempDir dir;
  std::string path = dir.file("nested/deeper/settings.sqlite");  // folders are made
  {
    test::TestApp t;
    t.app().Service<PrefsService>().SetStore(std::make_shared<SqlitePrefsStore>(path));
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "two");
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("a");
    Prefs::SetFloat("c", 3.25f);
    ASSERT_TRUE(Prefs::Save());
  }
  test::TestApp t;
  t.app().Service<PrefsService>().SetStore(std::make_shared<SqlitePrefsStore>(path));
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetString("b"), "two");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("c"), 3.25f);
}

// A child process saves ever larger maps in a loop (every value of one save is the
// save's number) and is killed at a random point. The file must then read back as one
// complete save: all keys present, all values equal.
TEST(SqlitePrefs, KillMidSaveLeavesTheLastCompleteSave) {
  constexpr int kKeys = 3000;
  int killedMidSave = 0;
  // A loaded machine may let the child make no save between two kills: go on until one
  // kill has landed inside a save.
  for (int round = 0; round < 6 || (killedMidSave == 0 && round < 30); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    std::string path = dir.file("settings.sqlite");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SqlitePrefsStore store(path);
      store.Load();
      for (int32_t save = 1;; ++save) {
        PrefMap m;
        for (int k = 0; k < kKeys; ++k) m["key." + std::to_string(k)] = std::to_string(save) + std::string(40, '.');
        if (!store.Commit(m)) _exit(3);
        if (save == 1 && write(ready[1], "x", 1) != 1) _exit(4);
      }
    }
    close(ready[1]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);  // the first save is complete
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + 17 * (round % 6)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::error_code ec;
    if (fs::exists(path + "-journal", ec) && fs::file_size(path + "-journal", ec) > 0) ++killedMidSave;

    test::TestApp t;  // catches the store's log lines
    SqlitePrefsStore store(path);
    PrefMap got = store.Load();
    EXPECT_TRUE(store.movedAsideTo().empty());
    ASSERT_EQ(got.size(), static_cast<size_t>(kKeys));
    const std::string first = std::get<std::string>(got.begin()->second);
    for (auto& [key, value] : got) ASSERT_EQ(std::get<std::string>(value), first) << key;
  }
  // Most kills land inside a save (a journal was left behind): the case under test.
  EXPECT_GT(killedMidSave, 0);
}

TEST(SqlitePrefs, UnreadableFileIsMovedAsideAndSettingsStartEmpty) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"not a database", [](const std::string& p) { WriteFile(p, std::string(4096, 'z')); }},
      {"torn database",
       [](const std::string& p) {
         {
           SqlitePrefsStore s(p);
           s.Load();
           PrefMap m;
           for (int i = 0; i < 500; ++i) m["k" + std::to_string(i)] = std::string(100, 'v');
           s.Commit(m);
         }
         std::string bytes = ReadFile(p);
         for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
         WriteFile(p, bytes);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string path = dir.file("settings.sqlite");
    c.make(path);
    std::string original = ReadFile(path);
    WriteFile(path + ".corrupt-1", "an earlier casualty");

    test::TestApp t;
    auto store = std::make_shared<SqlitePrefsStore>(path);
    t.app().Service<PrefsService>().SetStore(store);
    EXPECT_FALSE(Prefs::HasKey("x"));
    EXPECT_TRUE(t.log().Contains(path));
    EXPECT_TRUE(t.log().Contains("moved aside"));
    EXPECT_EQ(store->movedAsideTo(), path + ".corrupt-2");
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), "an earlier casualty");
    EXPECT_EQ(ReadFile(path + ".corrupt-2"), original);
    // The game goes on with a fresh file.
    Prefs::SetInt("fresh", 5);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(SqlitePrefsStore(path).Load().at("fresh"), PrefValue(int32_t{5}));
  }
}

// Runs SQL on a settings file outside the store; returns each result row as "a|b|c".
std::vector<std::string> Sql(const std::string& path, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  auto collect = [](void* out, int n, char** values, char**) {
    std::string row;
    for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
    static_cast<std::vector<std::string>*>(out)->push_back(row);
    return 0;
  };
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), collect, &rows, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
  return rows;
}

// One row this build cannot read costs only that row: the others load, the file stays
// where it is, and saving keeps the odd row for the build that wrote it.
TEST(SqlitePrefs, UnreadableRowIsSkippedAndKeptBySaves) {
  TempDir dir;
  std::string path = dir.file("settings.sqlite");
  ASSERT_TRUE(Saved(path, {{"coins", int32_t{120}}, {"volume", 0.5f}, {"name", std::string("kim")}}));
  const char* odd[][2] = {
      {"future.kind", "9, 1"},
      {"wide.int", "0, 8589934592"},
      {"text.as.int", "2, 5"},
      {"int.as.text", "0, 'seven'"},
      {"float.as.text", "1, 'fast'"},
  };
  for (auto& row : odd) Sql(path, std::string("INSERT INTO prefs VALUES ('") + row[0] + "', " + row[1] + ")");
  const auto before = Sql(path, "SELECT key, kind, value, typeof(value) FROM prefs ORDER BY key");

  test::TestApp t;
  auto store = std::make_shared<SqlitePrefsStore>(path);
  t.app().Service<PrefsService>().SetStore(store);
  EXPECT_TRUE(store->movedAsideTo().empty());
  EXPECT_FALSE(t.log().Contains("moved aside"));
  EXPECT_EQ(Prefs::GetInt("coins"), 120);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(Prefs::GetString("name"), "kim");
  for (auto& row : odd) {
    SCOPED_TRACE(row[0]);
    EXPECT_FALSE(Prefs::HasKey(row[0]));
    EXPECT_EQ(t.log().Count(std::string("'") + row[0] + "'"), 1);
  }
  EXPECT_EQ(t.log().Count("Prefs: skipping"), 5);

  // Saves change what the game holds and leave the odd rows as they were.
  Prefs::SetInt("coins", 130);
  Prefs::DeleteKey("name");
  ASSERT_TRUE(Prefs::Save());
  Prefs::DeleteAll();
  Prefs::SetInt("coins", 140);
  ASSERT_TRUE(Prefs::Save());
  auto after = Sql(path, "SELECT key, kind, value, typeof(value) FROM prefs ORDER BY key");
  std::vector<std::string> expected;
  for (auto& r : before)
    if (r.rfind("coins|", 0) != 0 && r.rfind("name|", 0) != 0 && r.rfind("volume|", 0) != 0) expected.push_back(r);
  expected.insert(expected.begin(), "coins|0|140|integer");
  EXPECT_EQ(after, expected);

  // Writing the key itself replaces the odd row.
  Prefs::SetString("text.as.int", "now a text");
  ASSERT_TRUE(Prefs::Save());
  PrefMap reread = SqlitePrefsStore(path).Load();
  EXPECT_EQ(reread.at("text.as.int"), PrefValue(std::string("now a text")));
  EXPECT_EQ(reread.at("coins"), PrefValue(int32_t{140}));
  EXPECT_EQ(reread.size(), 2u);
  EXPECT_EQ(Sql(path, "SELECT count(*) FROM prefs"), std::vector<std::string>{"6"});
}

TEST(SqlitePrefs, SaveFailureIsReportedAndNothingIsOverwritten) {
  TempDir dir;
  // A folder that cannot exist: its parent is a plain file.
  WriteFile(dir.file("plain"), "x");
  std::string path = dir.file("plain/settings.sqlite");
  test::TestApp t;
  t.app().Service<PrefsService>().SetStore(std::make_shared<SqlitePrefsStore>(path));
  Prefs::SetInt("a", 1);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(t.log().Contains("Prefs.Save"));
  EXPECT_TRUE(t.log().Contains(path));
  EXPECT_EQ(Prefs::GetInt("a"), 1);  // still in memory

  // A memory store that refuses keeps its previous save.
  auto mem = std::make_shared<MemoryPrefsStore>();
  t.app().Service<PrefsService>().SetStore(mem);
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("a", 2);
  mem->failNext = 1;
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(std::get<int32_t>(mem->committed.at("a")), 1);
}

TEST(SqlitePrefs, FileLockedByAnotherWriterIsNeitherMovedNorClobbered) {
  TempDir dir;
  std::string path = dir.file("settings.sqlite");
  ASSERT_TRUE(Saved(path, {{"keep", int32_t{42}}}));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    test::TestApp t;
    SqlitePrefsStore s(path);
    EXPECT_TRUE(s.Load().empty());
    EXPECT_TRUE(t.log().Contains("cannot read the settings file"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    EXPECT_FALSE(s.Commit({{"keep", int32_t{0}}}));
    EXPECT_TRUE(s.movedAsideTo().empty());
  }
  sqlite3_close(other);
  EXPECT_EQ(SqlitePrefsStore(path).Load().at("keep"), PrefValue(int32_t{42}));
}

// Damage inside the settings file costs only what it touched: every other row is read
// from the pages, kept in a fresh file, the damaged copy is moved aside, and what was
// lost is logged.
TEST(SqlitePrefs, DamageCostsOnlyTheRowsItTouched) {
  PrefMap values;
  for (int i = 0; i < 300; ++i) values["filler." + std::to_string(i)] = std::string("value of filler ") + std::to_string(i);
  values["victim.int"] = int32_t{123456};
  values["victim.float"] = 2.5f;
  values["victim.text"] = std::string("a text that is lost");
  values["victim.long"] = std::string(6000, 'a') + "MIDDLE" + std::string(6000, 'b');
  values["wallet_inventory"] = std::string(R"(["jewelcoin", 200])");
  constexpr size_t kPage = 4096;

  struct Case {
    const char* name;
    // Damages the file's bytes; returns the keys it should cost.
    std::function<std::vector<std::string>(std::string& bytes)> damage;
  };
  // The record header of a row sits just before its key: its last byte is the value's
  // type. A value type that claims more bytes than the row has makes the row unreadable.
  auto row = [](const char* key) {
    return [key](std::string& bytes) {
      const size_t at = bytes.find(key);
      EXPECT_NE(at, std::string::npos);
      bytes[at - 1] = 0x7f;
      return std::vector<std::string>{key};
    };
  };
  const Case cases[] = {
      {"an integer row", row("victim.int")},
      {"a float row", row("victim.float")},
      {"a text row", row("victim.text")},
      {"the chain of a long row",
       [&](std::string& bytes) {
         const size_t page = bytes.find("MIDDLE") / kPage * kPage;
         for (int i = 0; i < 4; ++i) bytes[page + static_cast<size_t>(i)] = static_cast<char>(0xff);
         return std::vector<std::string>{"victim.long"};
       }},
      {"a whole page",
       [&](std::string& bytes) {
         const size_t page = bytes.find("filler.150") / kPage * kPage;
         std::vector<std::string> lost;
         for (const auto& [key, value] : values) {
           // A text row: the key, its kind (2) and the value, one after the other.
           const auto* text = std::get_if<std::string>(&value);
           const size_t at = text ? bytes.find(key + '\x02' + text->substr(0, 8)) : std::string::npos;
           if (at == std::string::npos) {
             EXPECT_NE(key.rfind("filler.", 0), 0u) << key;
             EXPECT_FALSE(bytes.find(key) >= page && bytes.find(key) < page + kPage) << key;
           } else if (at >= page && at < page + kPage) {
             lost.push_back(key);
           }
         }
         bytes[page] = 0;  // not a page type
         return lost;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file("settings.sqlite");
    ASSERT_TRUE(Saved(path, values));
    std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size() % kPage, 0u);
    const std::vector<std::string> lost = c.damage(bytes);
    ASSERT_FALSE(lost.empty());
    WriteFile(path, bytes);

    test::TestApp t;
    auto store = std::make_shared<SqlitePrefsStore>(path);
    PrefMap got = store->Load();
    PrefMap expected = values;
    for (const auto& key : lost) expected.erase(key);
    EXPECT_EQ(got.size(), expected.size());
    for (const auto& [key, value] : expected) {
      ASSERT_TRUE(got.count(key)) << key;
      EXPECT_TRUE(SameValue(got[key], value)) << key;
    }
    EXPECT_EQ(store->movedAsideTo(), path + ".corrupt-1");
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), bytes) << "the damaged copy is kept as it was";
    EXPECT_TRUE(t.log().Contains("is damaged"));
    EXPECT_TRUE(t.log().Contains(std::to_string(expected.size()) + " settings read"));
    EXPECT_TRUE(t.log().Contains("could not be read")) << "what was lost is named";
    EXPECT_EQ(Sql(path, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // The fresh file is the settings from now on: saves go to it and it reads whole.
    ASSERT_TRUE(store->Commit(got));
    SqlitePrefsStore again(path);
    EXPECT_EQ(again.Load().size(), expected.size());
    EXPECT_TRUE(again.movedAsideTo().empty());
  }
}

// Whatever the damage, reading the file ends with a whole settings file: bytes
// scrambled anywhere (header, pages, chains) never crash the reader nor leave a file
// SQLite finds damaged.
TEST(SqlitePrefs, ScrambledBytesAnywhereLeaveAWholeFile) {
  PrefMap values;
  for (int i = 0; i < 200; ++i) values["k." + std::to_string(i)] = std::string(30 + i % 50, static_cast<char>('a' + i % 26));
  values["long"] = std::string(9000, 'L');
  values["n"] = int32_t{-5};
  values["f"] = 0.75f;
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const std::string path = dir.file("settings.sqlite");
    ASSERT_TRUE(Saved(path, values));
    std::string bytes = ReadFile(path);
    const int spots = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < spots; ++i) {
      const size_t at = random() % bytes.size();
      const size_t run = 1 + random() % 64;
      for (size_t j = at; j < std::min(bytes.size(), at + run); ++j) bytes[j] = static_cast<char>(random());
    }
    WriteFile(path, bytes);
    test::TestApp t;
    SqlitePrefsStore store(path);
    const PrefMap got = store.Load();
    EXPECT_LE(got.size(), values.size() + 4);  // a scrambled key may read as a new one
    EXPECT_EQ(Sql(path, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  }
}

// The settings are the player's alone, and an emptied file is a loss worth a word.
TEST(SqlitePrefs, TheFileIsOwnerOnlyAndAnEmptiedOneIsReported) {
  auto mode = [](const std::string& path) {
    return static_cast<int>(fs::status(path).permissions() & fs::perms::all);
  };
  TempDir dir;
  const std::string path = dir.file("settings.sqlite");
  ASSERT_TRUE(Saved(path, {{"coins", int32_t{5}}}));
  EXPECT_EQ(mode(path), 0600) << "made owner-only";
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  {
    test::TestApp t;
    SqlitePrefsStore s(path);
    EXPECT_EQ(s.Load().size(), 1u);
    EXPECT_EQ(mode(path), 0600) << "narrowed when opened";
    EXPECT_FALSE(t.log().Contains("empty"));
  }
  WriteFile(path, "");
  {
    test::TestApp t;
    SqlitePrefsStore s(path);
    EXPECT_TRUE(s.Load().empty());
    EXPECT_TRUE(t.log().Contains("was found empty"));
  }
}

}  // namespace
}  // namespace engine
