#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/QuitSignal.h"
#include "engine/testing/TestApp.h"

using namespace engine;

namespace {

struct QuitCounter : Component {
  int* quits;
  explicit QuitCounter(int* q) : quits(q) {}
  void OnApplicationQuit() override { ++*quits; }
};

TEST(QuitSignalTest, APendingSignalBecomesOneQuitWhenTheLoopAsks) {
  int quits = 0;
  test::TestApp t;
  Object::Create("q")->AddComponent<QuitCounter>(&quits);
  EXPECT_FALSE(t.app().quitRequested());
  QuitSignal::Raise();
  EXPECT_EQ(quits, 0) << "nothing runs inside the handler";
  EXPECT_TRUE(t.app().quitRequested());
  EXPECT_TRUE(t.app().quitRequested());
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(QuitSignal::Take());
}

// A real SIGTERM to a running loop: the child sees its quit event and ends normally.
TEST(QuitSignalTest, SigtermEndsTheMainLoopThroughTheQuitEvents) {
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    QuitSignal::Install();
    int quits = 0;
    {
      test::TestApp t;
      Object::Create("q")->AddComponent<QuitCounter>(&quits);
      (void)!write(ready[1], "r", 1);
      for (int i = 0; i < 100000 && !t.app().quitRequested(); ++i) {
        t.Step();
        usleep(1000);
      }
    }
    char c = quits == 1 ? 'q' : 'x';
    (void)!write(done[1], &c, 1);
    _exit(quits == 1 ? 0 : 3);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  kill(child, SIGTERM);
  ASSERT_EQ(read(done[0], &c, 1), 1);
  EXPECT_EQ(c, 'q');
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

}  // namespace
