// The protected settings: encrypted at rest beside their owner-only key, saved and erased
// with the plain settings, whole after a kill mid-save, and never read from a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/prefs/EncryptedFileStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/prefs/tests/PrefsTestSupport.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using prefstest::ReadFile;
using prefstest::TempDir;
using prefstest::WriteFile;

int ModeOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 0777);
}

TEST(ProtectedPrefs, ValuesSurviveReopeningAndNeverLieInTheClear) {
  TempDir dir;
  const PrefMap values = {
      {"VANTOR_LOGIN_INFO", R"({"userId":"u1","password":"pw-7f3a9c21e4"})"},
      {"token", std::string("sign-in\0token", 13)},
      {"empty", ""},
      {"long", std::string(100000, 'z')},
      {"count", int32_t{-7}},
      {"ratio", 0.25f},
  };
  {
    EncryptedFileStore store(dir.path());
    EXPECT_TRUE(store.Load().empty());
    ASSERT_TRUE(store.Commit(values));
  }
  EncryptedFileStore reopened(dir.path());
  const std::string sealed = ReadFile(reopened.dataPath());
  EXPECT_EQ(sealed.find("pw-7f3a9c21e4"), std::string::npos);
  EXPECT_EQ(sealed.find("VANTOR_LOGIN_INFO"), std::string::npos) << "the keys are protected too";
  EXPECT_EQ(sealed.find("zzzzzzzz"), std::string::npos);
  EXPECT_EQ(ReadFile(reopened.keyPath()).size(), 32u);
  EXPECT_EQ(ModeOf(reopened.dataPath()), 0600);
  EXPECT_EQ(ModeOf(reopened.keyPath()), 0600);
  EXPECT_EQ(reopened.Load(), values);

  // A key that others can read is narrowed again when it is read.
  ::chmod(reopened.keyPath().c_str(), 0644);
  EncryptedFileStore third(dir.path());
  EXPECT_EQ(third.Load(), values);
  EXPECT_EQ(ModeOf(third.keyPath()), 0600);
}

TEST(ProtectedPrefs, TheyAreSavedWithThePlainSettingsAndErasedWithThem) {
  TempDir dir;
  auto open = [&](test::TestApp& t) {
    t.app().Service<PrefsService>().SetStore(std::make_shared<SqlitePrefsStore>(dir.file("settings.sqlite")));
    t.app().Service<ProtectedPrefsService>().SetStore(std::make_shared<EncryptedFileStore>(dir.path()));
  };
  {
    test::TestApp t;
    open(t);
    Prefs::SetInt("plain", 1);
    ProtectedPrefs::SetString("secret", "pw-0c1d2e3f");
    ASSERT_TRUE(Prefs::Save());
  }
  EXPECT_EQ(ReadFile(dir.file("settings.sqlite")).find("pw-0c1d2e3f"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir.file(EncryptedFileStore::kDataFile)));
  {
    test::TestApp t;
    open(t);
    EXPECT_EQ(ProtectedPrefs::GetString("secret"), "pw-0c1d2e3f");
    EXPECT_EQ(Prefs::GetInt("plain"), 1);
    Prefs::DeleteAll();
    EXPECT_FALSE(ProtectedPrefs::HasKey("secret"));
    ASSERT_TRUE(Prefs::Save());
  }
  EXPECT_FALSE(fs::exists(dir.file(EncryptedFileStore::kDataFile)));
  EXPECT_FALSE(fs::exists(dir.file(EncryptedFileStore::kKeyFile)));
  test::TestApp t;
  open(t);
  EXPECT_FALSE(ProtectedPrefs::HasKey("secret"));
  EXPECT_FALSE(Prefs::HasKey("plain"));
}

// One damaged file loses nothing: the key lives in two files and either opens the
// values. Values that no key opens are moved aside (with the keys when they are at
// fault), logged, and the store starts empty and goes on.
TEST(ProtectedPrefs, DamageToOneKeyFileLosesNothingAndValuesNoKeyOpensAreMovedAside) {
  enum class Outcome { Kept, DataAside, AllAside };
  struct Damage {
    const char* name;
    std::function<void(const EncryptedFileStore&)> apply;
    Outcome outcome;
    const char* logged;
  };
  auto damageKey = [](const std::string& path) { WriteFile(path, "short"); };
  const Damage damages[] = {
      {"a flipped byte",
       [](const EncryptedFileStore& s) {
         std::string bytes = ReadFile(s.dataPath());
         bytes[bytes.size() / 2] ^= 0x01;
         WriteFile(s.dataPath(), bytes);
       },
       Outcome::AllAside, "cannot be read"},
      {"cut short", [](const EncryptedFileStore& s) { WriteFile(s.dataPath(), ReadFile(s.dataPath()).substr(0, 20)); },
       Outcome::AllAside, "cannot be read"},
      {"not ours at all", [](const EncryptedFileStore& s) { WriteFile(s.dataPath(), "hello"); }, Outcome::AllAside,
       "cannot be read"},
      {"the key lost", [](const EncryptedFileStore& s) { fs::remove(s.keyPath()); }, Outcome::Kept, "was missing"},
      {"another key", [](const EncryptedFileStore& s) { WriteFile(s.keyPath(), std::string(32, 'k')); }, Outcome::Kept,
       "was damaged"},
      {"a damaged key", [&](const EncryptedFileStore& s) { damageKey(s.keyPath()); }, Outcome::Kept, "was damaged"},
      {"a damaged key copy", [&](const EncryptedFileStore& s) { damageKey(s.keyCopyPath()); }, Outcome::Kept,
       "was damaged"},
      {"no key copy yet (an earlier install)", [](const EncryptedFileStore& s) { fs::remove(s.keyCopyPath()); },
       Outcome::Kept, ""},
      {"both keys damaged",
       [&](const EncryptedFileStore& s) {
         damageKey(s.keyPath());
         damageKey(s.keyCopyPath());
       },
       Outcome::AllAside, "both missing or damaged"},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    test::TestApp t;
    TempDir dir;
    {
      EncryptedFileStore store(dir.path());
      ASSERT_TRUE(store.Commit({{"secret", std::string("pw-55aa")}}));
      damage.apply(store);
    }
    EncryptedFileStore store(dir.path());
    const PrefMap loaded = store.Load();
    if (*damage.logged) {
      EXPECT_TRUE(t.log().Contains(damage.logged));
    } else {
      EXPECT_FALSE(t.log().Contains("EncryptedFileStore")) << "nothing to report";
    }
    EXPECT_FALSE(t.log().Contains("pw-55aa"));
    if (damage.outcome == Outcome::Kept) {
      EXPECT_EQ(loaded, (PrefMap{{"secret", std::string("pw-55aa")}}));
      EXPECT_TRUE(store.movedAsideTo().empty());
      EXPECT_EQ(ReadFile(store.keyPath()), ReadFile(store.keyCopyPath())) << "both copies whole again";
      EXPECT_EQ(ModeOf(store.keyCopyPath()), 0600);
    } else {
      EXPECT_TRUE(loaded.empty());
      EXPECT_TRUE(fs::exists(store.movedAsideTo()));
      EXPECT_TRUE(fs::exists(store.keyPath() + ".corrupt-1")) << "the key goes with the values it may still open";
      EXPECT_FALSE(fs::exists(store.keyPath()));
    }
    // The store goes on: a new save reads back.
    ASSERT_TRUE(store.Commit({{"secret", std::string("pw-66bb")}}));
    EncryptedFileStore again(dir.path());
    EXPECT_EQ(again.Load(), (PrefMap{{"secret", std::string("pw-66bb")}}));
  }
}

// A child process saves in a loop (every value of one save carries the save's number)
// and is killed at a random point; what is read back is one whole save.
TEST(ProtectedPrefs, KillMidSaveLeavesTheLastCompleteSave) {
  int killedMidSave = 0;
  // A loaded machine may let the child make no save between two kills: go on until one
  // kill has landed inside a save.
  for (int round = 0; round < 6 || (killedMidSave == 0 && round < 30); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      EncryptedFileStore store(dir.path());
      for (int save = 1;; ++save) {
        const std::string n = std::to_string(save);
        store.Commit({{"a", n}, {"b", std::string(200000, 'x') + n}, {"c", n}});
        if (save == 1) {
          char one = 1;
          if (write(ready[1], &one, 1) != 1) _exit(1);
        }
      }
    }
    close(ready[1]);
    char one = 0;
    ASSERT_EQ(read(ready[0], &one, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(500 + 3700 * (round % 6)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().extension() == ".tmp") ++killedMidSave;

    test::TestApp t;
    EncryptedFileStore store(dir.path());
    PrefMap got = store.Load();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(store.movedAsideTo().empty());
    EXPECT_EQ(got["a"], got["c"]);
    EXPECT_EQ(got["b"], PrefValue(std::string(200000, 'x') + std::get<std::string>(got["a"])));
    // What the killed save left half-written is cleared away.
    for (const auto& entry : fs::directory_iterator(dir.path()))
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
  // Most kills land inside a save (its temporary file was left behind): the case under test.
  EXPECT_GT(killedMidSave, 0);
}

TEST(ProtectedPrefs, ARefusedSaveIsReportedAndTheValuesWaitForTheNext) {
  test::TestApp t;
  auto store = std::make_shared<MemoryPrefsStore>();
  t.app().Service<ProtectedPrefsService>().SetStore(store);
  ProtectedPrefs::SetString("secret", "pw-refused");
  store->failNext = 1;
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(t.log().Contains("ProtectedPrefs.Save"));
  EXPECT_FALSE(t.log().Contains("pw-refused"));
  EXPECT_TRUE(store->committed.empty());
  EXPECT_EQ(ProtectedPrefs::GetString("secret"), "pw-refused");
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(std::get<std::string>(store->committed.at("secret")), "pw-refused");
  // Nothing changed: a plain save does not touch the protected store again.
  const int commits = store->commits;
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(store->commits, commits);
}

}  // namespace
}  // namespace engine
