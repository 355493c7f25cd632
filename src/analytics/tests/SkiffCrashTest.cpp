// A game killed while its event-log sends are in flight: the queue file opens at the next
// start and every record it had not seen taken arrives, none more than six times.
//
// The killed game is this test program run again as a child ("SkiffCrashChild.Run", which
// does nothing unless the parent hands it its folders through the environment).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

#include "src/analytics/tests/SkiffFixture.h"

extern char** environ;

namespace analyticstest {
namespace {

using analytics::AnalyticsSkiffSender;

constexpr const char* kAssetsVar = "NF_SKIFF_CHILD_ASSETS";
constexpr const char* kDataVar = "NF_SKIFF_CHILD_DATA";
constexpr const char* kUrlVar = "NF_SKIFF_CHILD_URL";
constexpr const char* kCountVar = "NF_SKIFF_CHILD_COUNT";
constexpr int kRecords = 30;

// The child: queues its records (if told to), then runs the game's frames until the
// queue is empty or it is killed.
TEST(SkiffCrashChild, Run) {
  const char* assets = std::getenv(kAssetsVar);
  if (!assets) GTEST_SKIP() << "run by SkiffCrashTest only";
  SkiffRun run(assets, std::getenv(kDataVar), std::getenv(kUrlVar));
  const int count = std::atoi(std::getenv(kCountVar));
  run.Offline(true);
  for (int i = 0; i < count; ++i) run.sender->DispatchLog("crash_" + std::to_string(i), {{"i", std::to_string(i)}});
  run.Offline(false);
  run.sender->DispatchLog("start", {});
  run.StepUntil([&] { return run.Queued() == 0; }, 0.25, 120);
}

class SkiffCrashTest : public SkiffTest {
 protected:
  pid_t Spawn(int records) {
    const std::string filter = "--gtest_filter=SkiffCrashChild.Run";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(std::string(kAssetsVar) + "=" + assets.root());
    env.push_back(std::string(kDataVar) + "=" + data.path());
    env.push_back(std::string(kUrlVar) + "=" + peer.baseUrl());
    env.push_back(std::string(kCountVar) + "=" + std::to_string(records));
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe";
    char* argv[] = {exe.data(), const_cast<char*>(filter.c_str()), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    return pid;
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

}  // namespace
}  // namespace analyticstest
