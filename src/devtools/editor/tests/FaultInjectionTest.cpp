// Faults at every step of save, insert, delete and swap: a disk that refuses a write, a
// read-only folder, something in the way, a process killed between two files or in the
// middle of one. Afterwards every level file's bytes are as before or as after the
// operation, never lost or torn; and when the operation could report its failure,
// every file is as before.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <random>
#include <thread>

#include "src/devtools/editor/tests/EditorFixture.h"
#include "src/foundation/data/LevelPack.h"

namespace devtools::test {
namespace {

constexpr int32_t kFiles = 5;
constexpr int32_t kSlots = kFiles + 2;  // indexes an operation may reach
using Files = std::vector<std::optional<std::string>>;

struct Operation {
  const char* name;
  std::function<bool(EditSceneHandler&)> run;
};

class FaultInjectionTest : public EditorTest {
 protected:
  void Seed() {
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    for (int32_t i = 0; i < kFiles; ++i) WriteLevel(i, 10 * (i + 1));
    h->LoadLevelLength();
    h->InitFull();
    h->conditions.starCount = {100, 200, 300};
    h->conditions.mission[0] = {I(board::MissionType::BLOCK), I(board::BlockType::NORMAL), 1, 0, 10, 0};
  }
  Files Snapshot() const {
    Files out;
    for (int32_t i = 0; i < kSlots; ++i) out.push_back(Bytes(i));
    return out;
  }
  // Only level files: no swap file, no temporary left by a failed write. A killed process
  // may leave the swap file, and the temporary of the write it was in.
  void ExpectOnlyLevelFiles(bool killed = false) const {
    for (const auto& name : FolderEntries()) {
      const bool leftover = name == "temp.txt" || (name.size() > 4 && name.substr(name.size() - 4) == ".tmp");
      EXPECT_TRUE(Data::LevelPack::LevelFileIndex(name) || (killed && leftover)) << name;
    }
  }
  // Every level of `kept` is still on disk: in a level file or in the swap file.
  void ExpectNoLevelLost(const Files& kept) const {
    std::set<std::string> present;
    for (const auto& bytes : Snapshot())
      if (bytes) present.insert(*bytes);
    std::ifstream swap(folder / "temp.txt", std::ios::binary);
    if (swap) present.insert(std::string(std::istreambuf_iterator<char>(swap), {}));
    for (const auto& level : kept) {
      if (!level) continue;
      EXPECT_TRUE(present.count(*level)) << "a level is gone:\n" << level->substr(0, 200);
    }
  }
  // Runs `body` in a child process and returns its exit status.
  static int InChild(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      body();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }

  const std::vector<Operation> operations = {
      {"save over file 2", [](EditSceneHandler& e) { return e.Save(2, "update", false); }},
      {"insert at 1", [](EditSceneHandler& e) { return e.Save(1, "insert", true); }},
      {"delete file 1", [](EditSceneHandler& e) { return e.DeleteLevel(1); }},
      {"swap files 0 and 3", [](EditSceneHandler& e) { return e.ChangeLevel(0, 3); }},
  };
};

TEST_F(FaultInjectionTest, EveryFileIsAsBeforeOrAsAfterWhateverStepFails) {
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.name);
    Seed();
    const Files before = Snapshot();
    int steps = 0;
    h->folder.beforeChange = [&](const std::string&) { return ++steps, true; };
    ASSERT_TRUE(op.run(*h));
    const Files after = Snapshot();
    ASSERT_GT(steps, 0);
    // The levels the operation keeps (all but a deleted one).
    Files kept;
    for (const auto& bytes : before)
      if (bytes && std::find(after.begin(), after.end(), bytes) != after.end()) kept.push_back(bytes);

    for (int k = 0; k < steps; ++k) {
      SCOPED_TRACE("step " + std::to_string(k));
      // The disk refuses step k: the steps before it are undone.
      Seed();
      app->log().Clear();
      int seen = 0;
      h->folder.beforeChange = [&](const std::string&) { return seen++ != k; };
      EXPECT_FALSE(op.run(*h));
      EXPECT_EQ(Snapshot(), before);
      EXPECT_TRUE(app->log().Contains("every file is as it was"));
      ExpectOnlyLevelFiles();

      // The process dies before step k: each file holds its old or its new bytes.
      Seed();
      seen = 0;
      h->folder.beforeChange = [&](const std::string&) {
        if (seen++ == k) ::_exit(0);
        return true;
      };
      InChild([&] { op.run(*h); });
      const Files now = Snapshot();
      for (int32_t i = 0; i < kSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        EXPECT_TRUE(now[s] == before[s] || now[s] == after[s]) << "file " << i;
      }
      ExpectNoLevelLost(kept);
      ExpectOnlyLevelFiles(true);
    }
    h->folder.beforeChange = nullptr;

    // A read-only folder refuses the first write.
    Seed();
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (::geteuid() == 0) {
      // The superuser writes anywhere: the operation runs as nobody.
      const int status = InChild([&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(op.run(*h) ? 1 : 0);
      });
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      EXPECT_FALSE(op.run(*h));
    }
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Snapshot(), before);
    ExpectOnlyLevelFiles();

    // A folder where a file the operation changes should be.
    for (int32_t target = 0; target < kSlots; ++target) {
      if (before[static_cast<size_t>(target)] == after[static_cast<size_t>(target)]) continue;
      SCOPED_TRACE("in the way of " + std::to_string(target));
      Seed();
      const fs::path blocker = folder / Data::LevelPack::LevelFileName(target);
      fs::remove(blocker);
      fs::create_directories(blocker / "keep");
      const Files blocked = Snapshot();
      h->conditions.levelLength = kFiles;  // as counted before the folder appeared
      EXPECT_FALSE(op.run(*h));
      EXPECT_EQ(Snapshot(), blocked);
      EXPECT_TRUE(fs::is_directory(blocker / "keep"));
      fs::remove_all(blocker);
    }
  }
}

// Killed at a random moment, also in the middle of writing a file: the two files of a
// swap each hold one of the two levels, whole, and neither level is lost.
TEST_F(FaultInjectionTest, AProcessKilledMidWriteLeavesNoTornFileAndLosesNoLevel) {
  std::mt19937 rng(37);
  int swapped = 0;
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    Seed();
    const Files start = Snapshot();
    const pid_t pid = ::fork();
    if (pid == 0) {
      // A swap that finished clears the way for the next.
      for (;;) h->ChangeLevel(0, 1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + rng() % 15000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (int32_t i = 0; i < 2; ++i) {
      const auto bytes = Bytes(i);
      EXPECT_TRUE(bytes == start[0] || bytes == start[1]) << "file " << i;
    }
    ExpectNoLevelLost(start);
    ExpectOnlyLevelFiles(true);
    swapped += Bytes(0) == start[1];
  }
  EXPECT_GT(swapped, 0) << "the swaps ran";
}

}  // namespace
}  // namespace devtools::test
