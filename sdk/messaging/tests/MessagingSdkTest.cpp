#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/testing/TestApp.h"
#include "sdk/messaging/MessagingSdk.h"

namespace sdk::messaging {
namespace {

// What one answered call looked like, as text, so a table can name it.
std::string Seen(const DependencyCheckResult& r) {
  if (r.faulted) return std::string(r.invalidOperation ? "invalid operation: " : "fault: ") + r.error;
  return DependencyStatusName(r.status);
}
std::string Seen(const TokenResult& r) { return r.error ? "error: " + *r.error : "token: " + r.token; }

TEST(MessagingSdkTest, ScriptedAnswersOfTheCheckAndTheTokenFetch) {
  struct Case {
    const char* name;
    std::optional<DependencyCheckResult> check;  // none: the default
    bool checkThrows;
    std::string deviceToken;  // delivered before the fetch; empty: none
    std::optional<TokenResult> fetch;
    std::string checkSeen;  // empty: no callback
    std::string fetchSeen;
  } cases[] = {
      {"desktop defaults", {}, false, "", {}, "Available", std::string("error: ") + MessagingSdk::kNoTokenError},
      {"device holds a token", {}, false, "tok-1", {}, "Available", "token: tok-1"},
      {"services need an update", DependencyCheckResult::Status(DependencyStatus::UpdateRequired), false, "",
       TokenResult::Token(""), "UpdateRequired", "token: "},
      {"check faults", DependencyCheckResult::Fault("play services gone"), false, "tok-2",
       TokenResult::Error("service down"), "fault: play services gone", "error: service down"},
      {"check faults as invalid operation", DependencyCheckResult::InvalidOperation("twice"), false, "", {},
       "invalid operation: twice", std::string("error: ") + MessagingSdk::kNoTokenError},
      {"check throws at start", {}, true, "", TokenResult::Token("t"), "", "token: t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessagingSdk sdk;
    sdk.reports().SetDelivery(Delivery::Inline);
    if (c.check) sdk.dependencyAnswers().Push(*c.check);
    if (c.checkThrows) sdk.FailNext("CheckAndFixDependencies");
    if (c.fetch) sdk.tokenAnswers().Push(*c.fetch);
    std::vector<std::string> tokensRaised;
    sdk.TokenReceived().Subscribe([&](const std::string& t) { tokensRaised.push_back(t); });
    if (!c.deviceToken.empty()) sdk.DeliverToken(c.deviceToken);

    std::string checkSeen;
    if (c.checkThrows) {
      EXPECT_THROW(sdk.CheckAndFixDependencies([&](DependencyCheckResult r) { checkSeen = Seen(r); }), SdkError);
    } else {
      sdk.CheckAndFixDependencies([&](DependencyCheckResult r) { checkSeen = Seen(r); });
    }
    EXPECT_EQ(checkSeen, c.checkSeen);
    std::string fetchSeen;
    sdk.GetToken([&](TokenResult r) { fetchSeen = Seen(r); });
    EXPECT_EQ(fetchSeen, c.fetchSeen);
    EXPECT_EQ(tokensRaised.size(), c.deviceToken.empty() ? 0u : 1u);
    EXPECT_EQ(sdk.calls().Names(), (std::vector<std::string>{"CheckAndFixDependencies", "GetToken"}));
  }
}

TEST(MessagingSdkTest, TokensMessagesAndFetchesArriveOnTheWorkerThread) {
  MessagingSdk sdk;  // the worker is its default delivery
  std::mutex m;
  std::vector<std::thread::id> threads;
  auto seen = [&] {
    std::lock_guard l(m);
    threads.push_back(std::this_thread::get_id());
  };
  std::string token, fetched;
  std::optional<Message> message;
  sdk.TokenReceived().Subscribe([&](const std::string& t) {
    seen();
    token = t;
  });
  sdk.MessageReceived().Subscribe([&](const Message& msg) {
    seen();
    message = msg;
  });
  sdk.DeliverToken("abc");
  sdk.DeliverMessage({std::map<std::string, std::string>{{"id", "7"}}, Notification{"Hi", "There"}});
  sdk.GetToken([&](TokenResult r) {
    seen();
    fetched = r.token;
  });
  ASSERT_TRUE(sdk.reports().WaitIdle());
  EXPECT_EQ(token, "abc");
  EXPECT_EQ(fetched, "abc");
  ASSERT_TRUE(message && message->data && message->notification);
  EXPECT_EQ(message->data->at("id"), "7");
  EXPECT_EQ(message->notification->body, "There");
  ASSERT_EQ(threads.size(), 3u);
  for (auto id : threads) {
    EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(id, sdk.reports().WorkerThreadId());
  }
}

// Events keep their typed parameters in memory and, with a data folder, go to its record
// file, one line each; a failed call keeps nothing.
TEST(MessagingSdkTest, EventsAndUserPropertiesAreKeptAndWrittenDown) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("ninefold-messaging-" + std::to_string(getpid()));
  fs::remove_all(dir);
  engine::test::TestAppOptions options;
  options.dataPath = dir.string();
  engine::test::TestApp app(options);
  MessagingSdk sdk;
  EXPECT_EQ(sdk.records().Path(), (dir / "sdk" / "analytics.log").string());
  sdk.LogEvent("level_start", {{"level_name", std::string("stage 1\nnext")}, {"value", 2.5}, {"count", int64_t{3}}});
  sdk.SetUserProperty("vid", "v-1");
  sdk.FailNext("LogEvent");
  EXPECT_THROW(sdk.LogEvent("lost", {}), SdkError);

  auto events = sdk.loggedEvents();
  ASSERT_EQ(events.size(), 1u);
  ASSERT_NE(events[0].Find("value"), nullptr);
  EXPECT_TRUE(events[0].Find("value")->isNumber());
  EXPECT_EQ(std::get<double>(events[0].Find("value")->value), 2.5);
  EXPECT_EQ(events[0].Find("missing"), nullptr);
  EXPECT_EQ(sdk.calls().Count("LogEvent"), 2u) << "the failed call is recorded as a call";

  std::ifstream in(sdk.records().Path());
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "event level_start level_name=\"stage 1\\nnext\" value=2.5 count=3\nuser_property vid=\"v-1\"\n");
  sdk.Reset();
  EXPECT_TRUE(sdk.loggedEvents().empty());
  fs::remove_all(dir);

  engine::test::TestApp headless;  // no data folder: memory only
  EXPECT_EQ(sdk.records().Path(), "");
}

}  // namespace
}  // namespace sdk::messaging
