#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/testing/InputScript.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/platform/StoreTypeExtensions.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

namespace fs = std::filesystem;
using platform::PlatformContext;
using platform::StoreType;
using platform::StoreTypeExtensions;

fs::path TempDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("ninefold-platform-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

class PlatformContextTest : public PlatformTest {
 protected:
  PlatformContextTest() {
    Device();
    store = std::make_shared<engine::MemoryPrefsStore>();
    t.app().Service<engine::PrefsService>().SetStore(store);
    platform::ApplicationEventHelper::Initialize();
  }
  std::shared_ptr<PlatformContext> Start() {
    auto context = std::make_shared<PlatformContext>();
    context->Initialize();
    return context;
  }
  std::string Committed(const std::string& key) {
    auto it = store->committed.find(key);
    return it == store->committed.end() ? std::string("(absent)") : std::get<std::string>(it->second);
  }
  std::shared_ptr<engine::MemoryPrefsStore> store;
};

TEST_F(PlatformContextTest, AFreshInstallIsAFirstRunAndTheFirstPauseWritesLastPlayed) {
  auto context = Start();
  EXPECT_TRUE(context->isFirstRun);
  EXPECT_EQ(PlatformContext::Instance(), context.get());
  EXPECT_EQ(Committed("installed"), "2026-12-31 00:00:00");
  EXPECT_EQ(Committed("lastPlayed"), "(absent)");
  EXPECT_FALSE(engine::Prefs::HasKey("PC_DATETIME_COMPLETED_MIGRATION")) << "no migration on a first run";
  t.clock().Advance(65);
  t.app().SetPaused(true);
  EXPECT_EQ(Committed("lastPlayed"), "2026-12-31 00:01:05");
  EXPECT_FALSE(t.log().Contains("\tVID: ")) << "the banner names the device only with local logging on";
  EXPECT_TRUE(t.log().Contains("com.ninefold.game) Version: 0.1.0[r/]"));
}

TEST_F(PlatformContextTest, OldDateTextsAreRewrittenOrDeletedAndTheMigrationRunsOnce) {
  struct Case {
    const char* stored;
    const char* after;  // "(absent)" when deleted
  };
  const Case cases[] = {{"03/15/2024 14:05:09", "2024-03-15 14:05:09"}, {"3/5/2024 4:05", "2024-03-05 04:05:00"},
                        {"not a date", "(absent)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::test::TestApp app;
    engine::Prefs::SetString("lastPlayed", c.stored);
    engine::Prefs::SetString("installed", c.stored);
    auto context = Start();
    EXPECT_FALSE(context->isFirstRun);
    EXPECT_EQ(engine::Prefs::GetString("lastPlayed", "(absent)"), c.after);
    EXPECT_TRUE(PlatformContext::IsCompletedMigration());
    // A deleted install date is made afresh from now.
    EXPECT_EQ(engine::Prefs::GetString("installed", ""), std::string(c.after) == "(absent)" ? "2026-12-31 00:00:00" : c.after);
    engine::Prefs::SetString("lastPlayed", "12/31/2020 10:00:00");
    Start();
    EXPECT_EQ(engine::Prefs::GetString("lastPlayed", ""), "12/31/2020 10:00:00") << "the migration ran once";
  }
}

TEST_F(PlatformContextTest, ARecoverPointSwallowsOneResumeAndRestartsTheSession) {
  auto context = Start();
  int resumes = 0;
  platform::Platform::OnEnterFromApplicationPause().Subscribe([&] { ++resumes; });
  platform::Profile::UpdateSessionStartTime();
  t.RunFor(1);
  platform::Platform::SetRecoverPoint("alert");
  t.app().SetPaused(true);
  t.app().SetPaused(false);
  EXPECT_EQ(resumes, 0);
  EXPECT_FALSE(context->recoverPoint.has_value());
  EXPECT_NEAR(platform::Profile::ElapseTime(), 0, 1e-9) << "the session starts again on the return";
  t.app().SetPaused(true);
  t.app().SetPaused(false);
  EXPECT_EQ(resumes, 1);
}

TEST_F(PlatformContextTest, TheEchoWordLogsTouchesAndTheSamplerFeedsTheFrameRate) {
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | platform::Profile::ECHO_INPUT | platform::Profile::LOG_LOCAL);
  auto context = Start();
  engine::test::PointerDown(t, {12, 30.5f});
  EXPECT_TRUE(t.log().Contains("EI] Began (12,30.5)"));
  EXPECT_TRUE(t.log().Contains("\tVID: vendor-id")) << "with local logging the banner names the device";
  t.RunFor(4.1);
  EXPECT_EQ(platform::Profile::FPSHistorySize(), 2u);
  EXPECT_NEAR(platform::Profile::FPS(), 60, 1);
}

TEST_F(PlatformContextTest, SettingsAreSavedAtFocusLossPauseAndQuit) {
  auto context = Start();
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"focus loss", [&] { t.app().SetFocus(false); }},
      {"pause", [&] { t.app().SetPaused(true); }},
      {"quit (the window's close button, SIGTERM)", [&] { t.app().Quit(); }},
  };
  int n = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    engine::Prefs::SetInt("score", ++n);
    const int before = store->commits;
    s.act();
    EXPECT_GT(store->commits, before);
    EXPECT_EQ(std::get<int32_t>(store->committed.at("score")), n);
  }
}

TEST_F(PlatformContextTest, TheConfigurationGivesTheStoreTypeAndABrokenOneGivesNone) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no resource at all
    StoreType type;
    const char* appId;
  };
  const Case cases[] = {
      {"shipped form", R"({"bundle":"com.ninefold.game","storeType":2})", StoreType::GoogleStore, "game"},
      {"bundle without a dot", R"({"bundle":"ninefold","storeType":7})", StoreType::LinuxStandAlone, "ninefold"},
      {"malformed", R"({"bundle":"com.a.b",)", StoreType::None, ""},
      {"wrong type", R"({"storeType":"2"})", StoreType::None, ""},
      {"missing", nullptr, StoreType::None, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path root = TempDir("config");
    if (c.text) std::ofstream(root / "svcplatform.configuration.json") << c.text;
    engine::test::TestAppOptions options;
    options.assetsRoot = root.string();
    engine::test::TestApp app(options);
    EXPECT_EQ(PlatformContext::storeType(), c.type);
    EXPECT_EQ(PlatformContext::AppID(), c.appId);
    EXPECT_EQ(platform::ApplicationUtil::HasNotStore(), c.type == StoreType::None);
    EXPECT_EQ(platform::ApplicationUtil::IsGoogleStore(), c.type == StoreType::GoogleStore);
    EXPECT_EQ(app.log().Count("PlatformContext.ConfigurationTable::exception: "), c.type == StoreType::None ? 1 : 0);
    PlatformContext::storeType();
    EXPECT_LE(app.log().Count("PlatformContext.ConfigurationTable::exception: "), 1) << "the failure is not retried";
    fs::remove_all(root);
  }
  // A build that carries the client secret can still read it; the shipped configuration
  // is the Linux player's and carries none.
  EXPECT_EQ(platform::ConfigurationTable::Parse(R"({"facebook_secret":"s3cret"})").facebook_secret, "s3cret");
  EXPECT_EQ(PlatformContext::storeType(), StoreType::LinuxStandAlone);
  EXPECT_TRUE(PlatformContext::GetConfigurationTable().facebook_secret.empty());
}

TEST_F(PlatformContextTest, StoreLabelsReadIgnoringCaseAndUnknownOnesAreAsserted) {
  EXPECT_EQ(StoreTypeExtensions::FromLabel("ANDROID"), StoreType::GoogleStore);
  EXPECT_EQ(static_cast<int>(StoreTypeExtensions::FromLabel("ANDROID")), 2);
  EXPECT_EQ(StoreTypeExtensions::FromAbbr("Ms"), StoreType::WindowsStore);
  EXPECT_EQ(StoreTypeExtensions::ToLabel(static_cast<StoreType>(9)), "");
  EXPECT_EQ(StoreTypeExtensions::ToAbbr(StoreType::AppleStore), "ap");
  EXPECT_EQ(StoreTypeExtensions::FromLabel("playstation"), StoreType::None);
  EXPECT_TRUE(t.log().Contains("Unknown_StoreLabel:_playstation._It_may_perform_actions"));
}

// What was set before a pause survives the process being killed right after it.
TEST_F(PlatformContextTest, APauseSavesWhatASigkillRightAfterItWouldLose) {
  fs::path dir = TempDir("kill");
  const std::string path = (dir / "settings.sqlite").string();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::test::TestApp app;
    app.app().Service<engine::PrefsService>().SetStore(std::make_shared<engine::SqlitePrefsStore>(path));
    platform::ApplicationEventHelper::Initialize();
    auto context = std::make_shared<PlatformContext>();
    context->Initialize();
    engine::Prefs::SetInt("puzzle.stars", 3);
    engine::Prefs::SetString("achievement.count", "17");
    app.app().SetPaused(true);
    (void)!write(ready[1], "p", 1);
    for (;;) pause();
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  close(ready[0]);
  close(ready[1]);

  engine::test::TestApp next;
  next.app().Service<engine::PrefsService>().SetStore(std::make_shared<engine::SqlitePrefsStore>(path));
  EXPECT_EQ(engine::Prefs::GetInt("puzzle.stars", 0), 3);
  EXPECT_EQ(engine::Prefs::GetString("achievement.count", ""), "17");
  EXPECT_TRUE(engine::Prefs::HasKey("lastPlayed"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platformtest
