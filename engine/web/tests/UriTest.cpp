#include <gtest/gtest.h>

#include "engine/web/Uri.h"

namespace engine::web {
namespace {

TEST(UriTest, SplitsAbsoluteUris) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
    const char* query;
    const char* fragment;
    int effectivePort;
  } cases[] = {
      {"https://api.example.com/api/time.php", "https", "api.example.com", -1, "/api/time.php", "", "", 443},
      {"http://127.0.0.1:8080/echo/a?x=1&y=2#top", "http", "127.0.0.1", 8080, "/echo/a", "x=1&y=2", "top", 8080},
      {"HTTPS://host:443/getTime?dbUrl=a&bundleId=b", "https", "host", 443, "/getTime", "dbUrl=a&bundleId=b", "", 443},
      {"http://[::1]:99/", "http", "[::1]", 99, "/", "", "", 99},
      {"game-tledu://open?UserLv=5", "game-tledu", "open", -1, "", "UserLv=5", "", -1},
      {"mailto:someone@example.com", "mailto", "", -1, "someone@example.com", "", "", -1},
  };
  for (const auto& c : cases) {
    auto uri = Uri::Parse(c.text);
    ASSERT_TRUE(uri) << c.text;
    EXPECT_EQ(uri->scheme, c.scheme) << c.text;
    EXPECT_EQ(uri->host, c.host) << c.text;
    EXPECT_EQ(uri->port, c.port) << c.text;
    EXPECT_EQ(uri->path, c.path) << c.text;
    EXPECT_EQ(uri->query, c.query) << c.text;
    EXPECT_EQ(uri->fragment, c.fragment) << c.text;
    EXPECT_EQ(uri->EffectivePort(), c.effectivePort) << c.text;
  }
  for (const char* bad : {"", "no scheme here", "/relative/path", "http://host:99999/", "http://host:8x/", "1http://x/"})
    EXPECT_FALSE(Uri::Parse(bad)) << bad;
}

TEST(UriTest, BuildsBackWhatItParsed) {
  for (const char* text : {"https://u:p@host:8443/a/b?c=d#e", "http://h/", "game-tledu://open?UserLv=5"}) {
    auto uri = Uri::Parse(text);
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri->ToString(), text);
  }
  Uri made;
  made.scheme = "https";
  made.host = "functions.example.net";
  made.port = 443;
  made.path = "/getTime";
  made.query = "dbUrl=x&bundleId=game";
  EXPECT_EQ(made.ToString(), "https://functions.example.net:443/getTime?dbUrl=x&bundleId=game");
}

TEST(UriTest, QueriesParseAndBuildAsPairs) {
  QueryPairs pairs = ParseQuery("?UserLv=5&name=a+b%21&flag&&empty=&x=1&x=2");
  QueryPairs expected = {{"UserLv", "5"}, {"name", "a b!"}, {"flag", ""}, {"empty", ""}, {"x", "1"}, {"x", "2"}};
  EXPECT_EQ(pairs, expected);
  EXPECT_EQ(BuildQuery({{"a b", "1+1=2"}, {"k", ""}}), "a+b=1%2b1%3d2&k=");
  EXPECT_EQ(ParseQuery(BuildQuery(expected)), expected);
}

TEST(UriTest, LogFormKeepsNoQueryOrCredentials) {
  EXPECT_EQ(UrlForLog("https://user:secret@host:8443/api/v1/profile?data=SECRET#frag"), "https://host:8443/api/v1/profile");
  EXPECT_EQ(UrlForLog("not a url ?token=SECRET"), "(unparsable URL)");
}

}  // namespace
}  // namespace engine::web
