// The maker's link scheme: reading the link the app was launched with, and opening
// another app of the maker.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/testing/TestApp.h"
#include "src/platform/deeplink/DeepLinkCaller.h"
#include "src/platform/deeplink/DeepLinkConstant.h"
#include "src/platform/deeplink/DeepLinkReceiver.h"

namespace {

using platform::DeepLinkCaller;
using platform::DeepLinkConstant;
using platform::DeepLinkReceiver;

engine::test::TestAppOptions NinefoldApp() {
  engine::test::TestAppOptions options;
  options.identifier = "com.tollary.ninefold";
  return options;
}

struct Heard {
  std::string host;
  DeepLinkReceiver::QueryMap query;
};

// What CallIfActivated answers for `link`, and what its listener heard.
std::optional<Heard> Launch(const std::string& link, bool* answer) {
  engine::Application::SetAbsoluteURL(link);
  std::optional<Heard> heard;
  *answer = DeepLinkReceiver::CallIfActivated([&](const std::string& host, const DeepLinkReceiver::QueryMap& query) {
    heard = Heard{host, query};
  });
  return heard;
}

TEST(DeepLinkTest, TheSchemeIsTheLastPartOfTheApplicationIdWithTheMakersSuffix) {
  engine::test::TestApp t(NinefoldApp());
  EXPECT_EQ(DeepLinkConstant::CurrentAppUrl(), "ninefold-tledu://");
  EXPECT_EQ(DeepLinkConstant::GetAppUrl("puzzle"), "puzzle-tledu://");
}

TEST(DeepLinkTest, OnlyALinkWithExactlyThisAppsSchemeReachesTheListener) {
  engine::test::TestApp t(NinefoldApp());
  using Map = DeepLinkReceiver::QueryMap;
  struct Case {
    const char* link;
    bool passes;
    std::string host;
    Map query;
  } cases[] = {
      {"ninefold-tledu://set?UserLv=1024", true, "set", {{"UserLv", "1024"}}},
      {"ninefold-tledu://set", true, "set", {}},
      {"NineFold-TLEDU://set?UserLv=7", true, "set", {{"UserLv", "7"}}},  // schemes ignore case
      {"ninefold-tledu://set?=orphan&UserLv=1&UserLv=2&flag&&note=a+b%26c", true, "set",
       {{"UserLv", "1"}, {"flag", ""}, {"note", "a b&c"}}},
      {"", false, "", {}},
      {"otherapp-tledu://set?UserLv=1024", false, "", {}},
      {"ninefold-tledu2://set?UserLv=1024", false, "", {}},
      {"ninefold-tled://set", false, "", {}},
      {"ninefold-tledu", false, "", {}},
      {"ninefold-tledu://set?UserLv=1 024", false, "", {}},  // white space makes it no link
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    bool answer = !c.passes;
    auto heard = Launch(c.link, &answer);
    EXPECT_EQ(answer, c.passes);
    ASSERT_EQ(heard.has_value(), c.passes);
    if (!heard) continue;
    EXPECT_EQ(heard->host, c.host);
    EXPECT_EQ(heard->query, c.query);
  }
  engine::Application::SetAbsoluteURL("ninefold-tledu://set");
  EXPECT_TRUE(DeepLinkReceiver::CallIfActivated(nullptr)) << "no listener is needed to tell the link is ours";
}

TEST(DeepLinkTest, TheLinkThatOpenAppOpensReadsBackToTheSameQuery) {
  engine::test::TestApp t(NinefoldApp());
  DeepLinkCaller::OpenApp("ninefold", {{"UserLv", "1024"}, {"note", "a b&c=d"}});
  ASSERT_EQ(engine::Application::openedURLs().size(), 1u);
  const std::string link = engine::Application::openedURLs()[0];
  EXPECT_EQ(link.rfind("ninefold-tledu://", 0), 0u) << link;
  bool answer = false;
  auto heard = Launch(link, &answer);
  ASSERT_TRUE(answer);
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->host, "");
  EXPECT_EQ(heard->query, (DeepLinkReceiver::QueryMap{{"UserLv", "1024"}, {"note", "a b&c=d"}}));
  EXPECT_EQ(DeepLinkCaller::AppLink("ninefold", {}), "ninefold-tledu://");
}

}  // namespace
