// Replacing a file whole: content, mode, leftovers and writers racing for one name.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "src/foundation/core/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using foundation::AtomicFile;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("nf_atomic_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
  fs::path dir;
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeLeavingNothingBeside) {
  const fs::path target = dir / "Data.Root.bin";
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(target.string(), std::string("\0first", 6), error)) << error;
  EXPECT_EQ(Read(target), std::string("\0first", 6));
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(AtomicFile::Write(target.string(), "second", error)) << error;
  EXPECT_EQ(Read(target), "second");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's mode is kept";
  ASSERT_TRUE(AtomicFile::Write(target.string(), "", error)) << error;
  EXPECT_EQ(Read(target), "");
  EXPECT_EQ(Entries(), 1u) << "no temporary file is left";
}

TEST_F(AtomicFileTest, FailuresNameTheFileAndKeepTheOldOne) {
  struct Case {
    const char* name;
    fs::path target;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"missing folder", dir / "none" / "out.bin", [] {}},
      {"a folder in the way", dir / "taken", [this] { fs::create_directories(dir / "taken" / "inside"); }},
      {"read-only folder", dir / "ro" / "out.bin",
       [this] {
         fs::create_directories(dir / "ro");
         std::ofstream(dir / "ro" / "out.bin") << "old";
         fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    if (std::string(c.name) == "read-only folder" && ::geteuid() == 0) continue;  // root writes anyway
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(c.target.string(), "new", error));
    EXPECT_NE(error.find(c.target.string()), std::string::npos) << error;
    const fs::path folder = c.target.parent_path();
    if (fs::is_directory(folder)) {
      for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
  }
  EXPECT_EQ(Read(dir / "ro" / "out.bin"), "old");
}

// A fixed temporary name lets two writers clobber each other's half-written file.
TEST_F(AtomicFileTest, RacingWritersEachLeaveAWholeFile) {
  const fs::path target = dir / "shared.bin";
  std::set<std::string> contents;
  for (int t = 0; t < 6; ++t) contents.insert(std::string(20000 + t * 997, static_cast<char>('a' + t)));
  std::vector<std::thread> writers;
  std::atomic<int> failures{0};
  for (const auto& content : contents)
    writers.emplace_back([&, content] {
      for (int i = 0; i < 20; ++i) {
        std::string error;
        if (!AtomicFile::Write(target.string(), content, error)) ++failures;
      }
    });
  for (auto& w : writers) w.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_TRUE(contents.count(Read(target)));
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
