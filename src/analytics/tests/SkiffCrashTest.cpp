// A game killed while its event-log sends are in flight: the queue file opens at the next
// start and every record it had not seen taken arrives, none more than six times; and a
// game killed again and again at random moments while it logs and sends loses no record,
// damages no file, and the service stores none twice.
//
// The killed game is this test program run again as a child ("SkiffCrashChild.Run", which
// does nothing unless the parent hands it its folders through the environment).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>

#include "src/analytics/Constants.h"
#include "src/analytics/tests/SkiffFixture.h"

extern char** environ;

namespace analyticstest {
namespace {

using analytics::AnalyticsSkiffSender;

constexpr const char* kAssetsVar = "NF_SKIFF_CHILD_ASSETS";
constexpr const char* kDataVar = "NF_SKIFF_CHILD_DATA";
constexpr const char* kUrlVar = "NF_SKIFF_CHILD_URL";
constexpr const char* kCountVar = "NF_SKIFF_CHILD_COUNT";
// Set: the child logs one record a frame until killed, appending "<name>\n" to this file
// once each is queued.
constexpr const char* kWrittenVar = "NF_SKIFF_CHILD_WRITTEN";
constexpr int kRecords = 30;

void LogUntilKilled(SkiffRun& run, const std::string& written, const std::string& prefix) {
  const int fd = ::open(written.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  run.sender->DispatchLog(analytics::Constants::SESSION_EVENT, {});
  for (int i = 0;; ++i) {
    const std::string name = prefix + "_" + std::to_string(i);
    run.sender->DispatchLog(name, {{"i", std::to_string(i)}});
    const std::string line = name + "\n";
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
    run.app->Step(0.05);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::close(fd);
}

// The child: queues its records (if told to), then runs the game's frames until the
// queue is empty or it is killed.
TEST(SkiffCrashChild, Run) {
  const char* assets = std::getenv(kAssetsVar);
  if (!assets) GTEST_SKIP() << "run by SkiffCrashTest only";
  SkiffRun run(assets, std::getenv(kDataVar), std::getenv(kUrlVar));
  if (const char* written = std::getenv(kWrittenVar)) {
    ASSERT_TRUE(run.StepUntil([&] { return run.ClockValid(); }));
    LogUntilKilled(run, written, std::getenv(kCountVar));
    return;
  }
  const int count = std::atoi(std::getenv(kCountVar));
  run.Offline(true);
  for (int i = 0; i < count; ++i) run.sender->DispatchLog("crash_" + std::to_string(i), {{"i", std::to_string(i)}});
  run.Offline(false);
  run.sender->DispatchLog("start", {});
  run.StepUntil([&] { return run.Queued() == 0; }, 0.25, 120);
}

class SkiffCrashTest : public SkiffTest {
 protected:
  // `count`: the records to queue first, or with `written` the name prefix of the records
  // logged until the kill.
  pid_t Spawn(int records, const std::string& written = "", const std::string& prefix = "") {
    const std::string filter = "--gtest_filter=SkiffCrashChild.Run";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(std::string(kAssetsVar) + "=" + assets.root());
    env.push_back(std::string(kDataVar) + "=" + data.path());
    env.push_back(std::string(kUrlVar) + "=" + peer.baseUrl());
    env.push_back(std::string(kCountVar) + "=" + (written.empty() ? std::to_string(records) : prefix));
    if (!written.empty()) env.push_back(std::string(kWrittenVar) + "=" + written);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe";
    char* argv[] = {exe.data(), const_cast<char*>(filter.c_str()), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    return pid;
  }
  static std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return answer;
  }
  static size_t Lines(const std::string& path) {
    std::ifstream in(path);
    size_t n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  static bool WaitFor(const std::function<bool()>& pred, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
};

TEST_F(SkiffCrashTest, AKilledGameLeavesAQueueThatOpensAndDeliversEveryRecordAtMostSixTimes) {
  // The first run: the service holds every answer, so the sends are in flight when the
  // kill comes.
  eventlog.SetStallMs(60000);
  const pid_t first = Spawn(kRecords);
  ASSERT_TRUE(WaitFor([&] { return eventlog.Count() >= 10; }, 60)) << "no sends in flight";
  ASSERT_EQ(::kill(first, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  ASSERT_TRUE(WIFSIGNALED(status));

  // The file opens, whole, with the records the service never answered.
  std::set<std::string> unacknowledged;
  {
    analytics::RillmarkDatabase db(data.file(AnalyticsSkiffSender::DatabaseFileName));
    ASSERT_TRUE(db.IsOpen());
    for (const auto& log : db.All(AnalyticsSkiffSender::DatabaseCollectionName)) unacknowledged.insert(log.LogSchemaId);
  }
  EXPECT_EQ(unacknowledged.size(), static_cast<size_t>(kRecords + 1));

  // The next run delivers them.
  eventlog.SetStallMs(0);
  const pid_t second = Spawn(0);
  ASSERT_EQ(::waitpid(second, &status, 0), second);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto arrived = Arrived();
  for (const auto& id : unacknowledged) {
    EXPECT_GE(arrived.count(id), 1u) << id;
    EXPECT_LE(arrived.count(id), 6u) << id;
  }
  analytics::RillmarkDatabase db(data.file(AnalyticsSkiffSender::DatabaseFileName));
  EXPECT_EQ(db.Count(AnalyticsSkiffSender::DatabaseCollectionName), 0);
}

TEST_F(SkiffCrashTest, KilledAgainAndAgainWhileLoggingItLosesNoRecordAndTheServiceStoresNoneTwice) {
  constexpr int kKills = 12;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const std::string written = data.file("written.txt");
  const std::string queue = data.file(AnalyticsSkiffSender::DatabaseFileName);
  for (int k = 0; k < kKills; ++k) {
    const size_t before = Lines(written);
    const pid_t child = Spawn(0, written, "kill" + std::to_string(k));
    // Killed at a random moment once it has started logging: mid-insert, mid-send,
    // mid-delete or between them.
    ASSERT_TRUE(WaitFor([&] { return Lines(written) > before; }, 30)) << "kill " << k;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 250)(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(IntegrityCheck(queue), "ok") << "kill " << k;
  }
  // A last start that runs until its queue is empty.
  int status = 0;
  const pid_t last = Spawn(0);
  ASSERT_EQ(::waitpid(last, &status, 0), last);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(IntegrityCheck(queue), "ok");

  std::map<std::string, int> stored;
  for (const auto& r : eventlog.Kept()) ++stored[r.logGuid];
  std::map<std::string, int> storedByName;
  for (const auto& r : eventlog.Kept()) ++storedByName[r.event];
  std::ifstream in(written);
  size_t logged = 0;
  for (std::string name; std::getline(in, name); ++logged) EXPECT_EQ(storedByName[name], 1) << name;
  EXPECT_GT(logged, static_cast<size_t>(kKills));
  for (const auto& [guid, n] : stored) EXPECT_EQ(n, 1) << guid;
  for (const auto& r : eventlog.Records()) EXPECT_EQ(stored.count(r.logGuid), 1u) << "every arrival was stored";
  analytics::RillmarkDatabase db(queue);
  EXPECT_EQ(db.Count(AnalyticsSkiffSender::DatabaseCollectionName), 0);
}

}  // namespace
}  // namespace analyticstest
