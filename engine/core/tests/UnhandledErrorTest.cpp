#include "engine/core/UnhandledError.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ExceptionText.h"

namespace engine {
namespace {

TEST(UnhandledErrorTest, EveryHandlerHearsTheErrorAndAFailingOneIsIgnored) {
  EXPECT_FALSE(UnhandledError::Raise(std::make_exception_ptr(std::runtime_error("x")), "test")) << "nobody to tell";
  std::vector<std::string> heard;
  int a = UnhandledError::AddHandler([&](const std::exception_ptr&, const char*) { throw std::logic_error("reporter broke"); });
  int b = UnhandledError::AddHandler(
      [&](const std::exception_ptr& e, const char* where) { heard.push_back(std::string(where) + " " + DescribeException(e)); });
  EXPECT_EQ(UnhandledError::AddHandler(nullptr), 0);
  EXPECT_TRUE(UnhandledError::Raise(std::make_exception_ptr(std::out_of_range("index 9")), "test"));
  EXPECT_EQ(heard, std::vector<std::string>{"test std::out_of_range: index 9"});
  UnhandledError::RemoveHandler(a);
  UnhandledError::RemoveHandler(b);
  EXPECT_FALSE(UnhandledError::HasHandlers());
}

// An exception escaping a thread reaches the handlers, then the process ends as it would.
TEST(UnhandledErrorTest, TheTerminateHandlerPassesTheErrorOnAndStillEndsTheProcess) {
  int pipeFd[2];
  ASSERT_EQ(pipe(pipeFd), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    UnhandledError::AddHandler([&](const std::exception_ptr& e, const char* where) {
      std::string text = std::string(where) + " " + DescribeException(e);
      (void)!write(pipeFd[1], text.data(), text.size());
    });
    std::thread([] { throw std::domain_error("escaped"); }).join();
    _exit(0);
  }
  close(pipeFd[1]);
  char buf[256] = {};
  ssize_t n = read(pipeFd[0], buf, sizeof buf - 1);
  close(pipeFd[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
  EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "terminate std::domain_error: escaped");
}

}  // namespace
}  // namespace engine
