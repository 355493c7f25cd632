// The unattended run as the command line starts it: its settings, its run log, the
// solver-log requests that reach the server before the quit, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/app/Screen.h"
#include "engine/core/App.h"
#include "peer/core/Peer.h"
#include "peer/sheets/SheetsService.h"
#include "peer/solverlog/SolverLogService.h"
#include "src/devtools/solver/GoogleSheetManager.h"
#include "src/devtools/solver/Match3SolverHeader.h"
#include "src/devtools/solver/tests/SolverFixture.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Guid.h"

namespace devtools {
namespace {

namespace fs = std::filesystem;

// A working folder for the run, and the repository's assets with the solver-log address
// pointed at the peer.
class CommandLineRunTest : public ::testing::Test {
 protected:
  // The order matters: the peer must run before its address can be written into the configuration,
  // and the assets folder must be complete before the app is built on it. The working directory
  // moves to the new folder because the run log has a relative name.
  void SetUp() override {
    testing::ResetSolver();
    SvcModule::ConfigurationSystem::Configuration::ResetForTesting();
    peer.Start();
    dir = fs::temp_directory_path() / ("solver-run-" + foundation::Guid::NewGuid().ToString());
    fs::create_directories(dir / "assets");
    // Everything is linked except the configuration, which is written anew below. Linking that one
    // too would send the write through to the repository's own file.
    for (const auto& entry : fs::directory_iterator(NINEFOLD_ASSETS_DIR))
      if (entry.path().filename() != "svcmodule.configuration.json")
        fs::create_symlink(entry.path(), dir / "assets" / entry.path().filename());
    std::ofstream(dir / "assets" / "svcmodule.configuration.json")
        << R"({"SolverLogUrl": ")" << peer.baseUrl() << R"(", "SolverLogTimeoutSeconds": 2, "SolverSheetId": "results", ")"
        << GoogleSheetManager::WebAppUrlKey << R"(": ")" << peer.baseUrl() + sheets.ExecPath() << R"("})";
    before = fs::current_path();
    fs::current_path(dir);
    options.assetsRoot = (dir / "assets").string();
    t = std::make_unique<engine::test::TestApp>(options);
    testing::RegisterBoardTemplates();
  }
  void TearDown() override {
    // The app goes before the state it was built on is reset. The working directory is restored
    // before its folder is removed, and the error code keeps a failed removal from throwing.
    t.reset();
    testing::ResetSolver();
    SvcModule::ConfigurationSystem::Configuration::ResetForTesting();
    foundation::DataContainer<Data::Root>::ResetForTesting();
    fs::current_path(before);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Takes the arguments up and starts the run as the program does.
  bool Start(const std::vector<std::string>& arguments) {
    EnvironmentArgumentHelper::ParseArguments(arguments);
    // Without a setting among the arguments no scene is built and no run starts.
    if (!EnvironmentArgumentHelper::HasArgument()) return false;
    SolverStartup::BuildScene();
    return SolverStartup::StartCommandLineRun();
  }
  bool RunToQuit() { return t->RunUntil([&] { return t->app().quitRequested(); }, 3600); }
  std::vector<std::string> RunLog() {
    std::vector<std::string> lines;
    // The name is relative to the run's folder. A file that cannot be opened gives an empty list,
    // which the line count in the test then catches.
    std::ifstream in(EnvironmentArgumentHelper::TempFileName());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The peer must stay above the two services: members are initialised in the order they are
  // declared, and both services are added to it.
  peer::Peer peer;
  peer::SolverLogService& log = peer.Add<peer::SolverLogService>();
  peer::SheetsService& sheets = peer.Add<peer::SheetsService>();
  fs::path dir, before;
  engine::test::TestAppOptions options;
  // A pointer, because the app needs the assets folder that SetUp fills in, and because one test
  // replaces the app for each case.
  std::unique_ptr<engine::test::TestApp> t;
};

// Three levels with two plays each make six records, and the TOTAL makes the seventh. A request
// lost at the quit would show as a smaller count.
TEST_F(CommandLineRunTest, ARunSendsEveryPlayAndTheTotalBeforeItQuits) {
  ASSERT_TRUE(Start({"RunGroup=g", "Levels=1-3", "PlayCount=2"}));
  ASSERT_TRUE(RunToQuit());
  EXPECT_EQ(SolverWebRequest::InFlight(), 0) << "the quit waited for the requests";

  const auto records = log.Records();
  ASSERT_EQ(records.size(), 7u);
  const std::vector<std::string> keys = {"AppId", "AppVersion", "RunGroup", "LevelIndex", "ExecutionTime",
                                         "EndResult", "InitialMoveCount", "UsedMoveCount"};
  // Both plays of a level come before the next level starts, and the try number starts again at 1
  // for each level.
  const char* levels[] = {"1", "1", "2", "2", "3", "3"};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // The whole key list is compared, so a field that is missing, added or moved fails as well.
    std::vector<std::string> expected = keys;
    for (int v = 1; v <= 15; ++v) expected.push_back("v" + std::to_string(v));
    EXPECT_EQ(records[i].Keys(), expected);
    EXPECT_EQ(records[i].Field("RunGroup"), "g");
    EXPECT_EQ(records[i].Field("LevelIndex"), levels[i]);
    EXPECT_EQ(records[i].Field("v3"), levels[i]);
    EXPECT_EQ(records[i].Field("v4"), i % 2 == 0 ? "1" : "2") << "the try number";
  }
  EXPECT_EQ(records[6].Keys(), keys) << "the TOTAL line has no values";
  EXPECT_EQ(records[6].Field("EndResult"), "TOTAL");
  EXPECT_EQ(records[6].Field("LevelIndex"), "0");
  EXPECT_EQ(records[6].Field("UsedMoveCount"), "0");

  const auto lines = RunLog();
  // One start line, three parameters, six plays and one end line make eleven.
  ASSERT_EQ(lines.size(), 1u + 3u + 6u + 1u);
  EXPECT_EQ(lines[0].rfind("StartApplication: ", 0), 0u);
  EXPECT_EQ(lines[1], "Parameter: rungroup: g");
  EXPECT_EQ(lines[2], "Parameter: levels: 1-3");
  EXPECT_EQ(lines[3], "Parameter: playcount: 2");
  // Searching backwards from position 0 can match only at the start, so this is a prefix check;
  // the rest of the line is left open.
  for (size_t i = 4; i < 10; ++i) EXPECT_EQ(lines[i].rfind("OnEndGame: ", 0), 0u) << lines[i];
  EXPECT_EQ(lines[10].rfind("OnEndSolver: ", 0), 0u);
  EXPECT_EQ(fs::path(EnvironmentArgumentHelper::TempFileName()).parent_path(), "g");
  EXPECT_EQ(EnvironmentArgumentHelper::Summary().Plays(), 6);
  EXPECT_EQ(EnvironmentArgumentHelper::ExitCode(), 0);

  // The sheet named after the run group is set up with its titles; no result row goes to it.
  const auto titled = [&] { return sheets.Cell("results", "g", 1, 15).has_value(); };
  // The sheet's set-up may still be under way when the quit is asked for. Each round steps the app
  // and then sleeps, since the peer answers in real time; 600 rounds of 5 ms allow at least three
  // seconds.
  for (int i = 0; i < 600 && !titled(); ++i) {
    t->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(titled());
  EXPECT_EQ(sheets.Cell("results", "g", 1, 1), "RepoId");
  EXPECT_EQ(sheets.Cell("results", "g", 1, 15), Match3SolverHeader::Titles[14]);
  EXPECT_FALSE(sheets.Cell("results", "g", 2, 1).has_value());
}

TEST_F(CommandLineRunTest, AServerThatNeverAnswersHoldsTheQuitOnlyForTheWait) {
  // Only the first request, the one for the single play, is held. The TOTAL after it is answered,
  // which is why exactly one record arrives.
  log.controls().HangNext(1);
  ASSERT_TRUE(Start({"RunGroup=g", "Levels=1"}));
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(t->RunUntil([&] { return t->app().quitRequested(); }, 100000));
  // Measured on the real clock. The time-out setting is 2 seconds, so 30 leaves ample room for a
  // slow machine and still catches a quit that hangs.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
  EXPECT_TRUE(t->log().Contains("solver-log requests were still under way at the quit"));
  EXPECT_EQ(SolverWebRequest::InFlight(), 0);
  EXPECT_EQ(log.Records().size(), 1u) << "the TOTAL line was answered; the held one never arrived";
}

TEST_F(CommandLineRunTest, SettingsAreTakenUpOrRefusedAsWritten) {
  struct Case {
    std::vector<std::string> arguments;
    bool starts;
    int exitCode;
    std::string levels;  // the level list the run takes
  };
  // An argument with two equals signs does not count as a setting, so the first case plays level 1
  // and not 1 to 3. Keys match in any case, and of two that match the later one wins. Exit code 1
  // stands for a value that cannot be read, such as a decimal comma, and 2 for a run group that is
  // refused.
  const Case cases[] = {
      {{"Levels=1-3=4", "PlayCount=1"}, true, 0, "1"},
      {{"levels=7", "Levels=2"}, true, 0, "2"},
      {{"levels=7"}, true, 0, "7"},
      {{"PlayCount=x"}, false, 1, ""},
      {{"MoveMultiplier=2,5"}, false, 1, ""},
      {{"RunGroup=../solver-refused-run"}, false, 2, ""},
      {{"RunGroup=/tmp/x"}, false, 2, ""},
      {{"RunGroup=.."}, false, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    // The app is shared by all cases here, so the solver's state has to be cleared before each.
    testing::ResetSolver();
    const bool started = Start(c.arguments);
    EXPECT_EQ(started, c.starts);
    EXPECT_EQ(EnvironmentArgumentHelper::ExitCode(), c.exitCode);
    if (c.exitCode == 2) {
      EXPECT_TRUE(EnvironmentArgumentHelper::TempFileName().empty());
      EXPECT_FALSE(fs::exists(dir / "x")) << "nothing is created for a refused run group";
      // This is where "../solver-refused-run" would lead from the working directory, so a folder
      // here would mean the run group had been followed out of the run's folder.
      EXPECT_FALSE(fs::exists(dir.parent_path() / "solver-refused-run"));
    }
    if (started) {
      const auto& levels = SolverManager::Instance().Levels();
      EXPECT_EQ(levels, std::vector<int32_t>{std::stoi(c.levels)});
    } else {
      EXPECT_FALSE(SolverManager::Instance().IsActive()) << "nothing runs";
    }
    SolverManager::Instance().SetSolverHandler(nullptr);
  }
  EXPECT_EQ(SolverWebRequest::InFlight(), 0);
}

TEST_F(CommandLineRunTest, OnlyARunTakenUpFromSettingsAsksForTheSmallWindow) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<engine::WindowResolution> window;
  };
  // One argument with a single equals sign is enough, even with an unknown key and an empty value.
  // No arguments, a plain flag or a double equals sign leave the window alone.
  const Case cases[] = {
      {{"RunGroup=g", "Levels=1"}, engine::WindowResolution{90, 160, false}},
      {{"anykey="}, engine::WindowResolution{90, 160, false}},
      {{}, std::nullopt},
      {{"--headless", "a=b=c"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    testing::ResetSolver();
    // Assigning the new app alone would construct it while the old one still lives, so the old one
    // is released first.
    t.reset();  // one App at a time
    t = std::make_unique<engine::test::TestApp>(options);  // a window untouched by the case before
    EnvironmentArgumentHelper::ParseArguments(c.arguments);
    EXPECT_EQ(engine::Screen::requestedWindow(), c.window);
  }
}

}  // namespace
}  // namespace devtools
