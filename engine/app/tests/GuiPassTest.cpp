#include "engine/app/GuiPass.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"

namespace {

using namespace engine;

TEST(GuiPassTest, EveryFrameRunsTheCallbacksInOrderAndSurvivesAThrowingOne) {
  test::TestApp t;
  auto& pass = t.app().Service<GuiPass>();
  std::vector<std::string> seen;
  pass.Add([&] { seen.push_back("a"); });
  int bad = pass.Add([] { throw std::runtime_error("bad label"); });
  int b = pass.Add([&] { seen.push_back("b"); });
  EXPECT_EQ(pass.Add(nullptr), 0);
  t.RunFrames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a", "b"}));
  EXPECT_EQ(t.log().Count("bad label"), 2);
  pass.Remove(bad);
  pass.Remove(b);
  seen.clear();
  t.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
  EXPECT_EQ(pass.passes(), 3);
}

}  // namespace
