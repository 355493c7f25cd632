// The plain request helpers: one-shot headers, routines that call back with any answer,
// and the two awaitable posts.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "peer/core/Peer.h"
#include "peer/services/EchoService.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskRunner.h"
#include "src/network/testing/NetworkTestSupport.h"
#include "src/network/web/Request.h"
#include "src/network/web/WebRequestException.h"

namespace SvcModule::Network {
namespace {

using SvcPlatform::Diagnostics::Debugger;

class RequestHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Request::ResetForTesting();
    Debugger::ResetForTesting();
    Debugger::SetCurrentLogLevel(SvcPlatform::Diagnostics::LogLevel::Verbose);
    peer_.Start();
    url_ = peer_.baseUrl() + "/echo/log";
  }
  void TearDown() override {
    foundation::TaskRunner::Destroy();
    Debugger::ResetForTesting();
    Request::ResetForTesting();
  }

  bool WaitFor(const std::function<bool()>& pred, double seconds = 5) {
    return engine::test::RunUntilRealtime(app_, pred, seconds);
  }

  engine::test::TestApp app_;
  peer::Peer peer_;
  peer::EchoService& echo_ = peer_.Add<peer::EchoService>();
  std::string url_;
};

TEST_F(RequestHelpersTest, WaitingHeadersGoWithTheNextRequestOnly) {
  Request::SetHeader("X-One", "1");
  Request::SetHeader("X-Two", "2");
  Request::SetHeader("X-One", "again");  // already waiting: refused, the first value stays
  EXPECT_TRUE(app_.log().Contains("X-One is already waiting"));

  int answers = 0;
  Request::GET(url_ + "/first", [&](const std::string&) { ++answers; });
  Request::GET(url_ + "/second", [&](const std::string&) { ++answers; });
  ASSERT_TRUE(WaitFor([&] { return answers == 2; }));
  std::map<std::string, peer::PeerRequest> byPath;
  for (auto& r : echo_.requests().All()) byPath[r.path] = r;
  ASSERT_EQ(byPath.size(), 2u);
  const auto& first = byPath["/echo/log/first"];
  const auto& second = byPath["/echo/log/second"];
  EXPECT_EQ(first.Header("X-One"), "1");
  EXPECT_EQ(first.Header("X-Two"), "2");
  EXPECT_FALSE(second.Header("X-One"));
  EXPECT_FALSE(second.Header("X-Two"));

  Request::SetHeader("", "");  // both asserts only log; the pair still waits
  EXPECT_TRUE(app_.log().Contains("Request.SetHeader_name_instance_is_null_or_empty"));
  EXPECT_TRUE(app_.log().Contains("Request.SetHeader_value_instance_is_null_or_empty"));
  EXPECT_EQ(Request::PendingHeaders().size(), 1u);
}

TEST_F(RequestHelpersTest, AnErrorStatusIsAnAnswer) {
  peer::EchoAnswer missing;
  missing.status = 404;
  missing.body = "no such page";
  echo_.Script(missing);
  std::optional<std::string> page;
  Request::GET(url_ + "?key=secret", [&](const std::string& text) { page = text; });
  ASSERT_TRUE(WaitFor([&] { return page.has_value(); }));
  EXPECT_EQ(*page, "no such page");
  EXPECT_TRUE(app_.log().Contains("Request::GET success!"));
  EXPECT_TRUE(app_.log().Contains("Request.Get url : " + url_));
  EXPECT_FALSE(app_.log().Contains("secret"));  // a logged URL leaves its query out
}

TEST_F(RequestHelpersTest, ATransferWithoutAnswerLogsAndNeverCallsBack) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/";
  bool called = false;
  engine::RoutineHandle routine = Request::GET(refused, [&](const std::string&) { called = true; });
  ASSERT_TRUE(WaitFor([&] { return !routine.IsRunning(); }));
  EXPECT_FALSE(called);
  EXPECT_GE(app_.log().CountOfType(engine::LogType::Error), 1);
  EXPECT_FALSE(app_.log().Contains("Request::GET success!"));
}

TEST_F(RequestHelpersTest, PutSendsItsBodyWithTheVerbGiven) {
  struct Case {
    std::optional<std::string> method;  // none: the three-argument form
    const char* expected;
  };
  for (const Case& c : {Case{std::nullopt, "PUT"}, Case{"PATCH", "PATCH"}, Case{"DELETE", "DELETE"}}) {
    const Bytes body = {'a', 'b', 0, 'c'};
    std::optional<std::string> answer;
    auto callback = [&](const std::string& text) { answer = text; };
    if (c.method) Request::PUT(url_, *c.method, body, callback);
    else Request::PUT(url_, body, callback);
    ASSERT_TRUE(WaitFor([&] { return answer.has_value(); })) << c.expected;
    auto got = echo_.requests().Last();
    EXPECT_EQ(got->method, c.expected);
    EXPECT_EQ(got->rawBody, std::string("ab\0c", 4)) << c.expected;
  }
  EXPECT_EQ(app_.log().Count("Request::PUT success!"), 3);
  EXPECT_TRUE(app_.log().Contains("Request.Put(PATCH) data : 4 bytes"));
}

TEST_F(RequestHelpersTest, FormPostRoutineSendsTheEscapedForm) {
  std::optional<std::string> answer;
  Request::POST(url_, {{"name", "a b"}, {"token", "s3cr3t"}}, [&](const std::string& text) { answer = text; });
  ASSERT_TRUE(WaitFor([&] { return answer.has_value(); }));
  auto got = echo_.requests().Last();
  EXPECT_EQ(got->body, "name=a+b&token=s3cr3t");
  EXPECT_EQ(got->Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_TRUE(app_.log().Contains("Form upload complete!"));
  EXPECT_TRUE(app_.log().Contains("Request.Post form: {name, token}"));
  EXPECT_FALSE(app_.log().Contains("s3cr3t"));
}

TEST_F(RequestHelpersTest, AwaitablePostsTakeWaitingHeadersAndFailUnlessTheySucceed) {
  Request::SetHeader("X-Session", "abc");
  engine::Task<std::string> json = Request::PostAsync(url_, std::string(R"({"k":1})"));
  ASSERT_TRUE(WaitFor([&] { return json.IsCompleted(); }));
  EXPECT_EQ(json.Result(), R"({"k":1})");
  auto got = echo_.requests().Last();
  EXPECT_EQ(got->Header("Content-Type"), "application/json");
  EXPECT_EQ(got->Header("X-Session"), "abc");
  EXPECT_TRUE(app_.log().Contains("<color=red>send</color>"));
  EXPECT_TRUE(app_.log().Contains("<color=red>sended</color>"));

  peer::EchoAnswer refused;
  refused.status = 403;
  refused.body = "forbidden";
  echo_.Script(refused);
  engine::Task<std::string> form = Request::PostAsync(url_, Request::Form{{"a", "1"}});
  ASSERT_TRUE(WaitFor([&] { return form.IsCompleted(); }));
  ASSERT_TRUE(form.IsFaulted());
  try {
    std::rethrow_exception(form.Exception());
  } catch (const WebRequestException& e) {
    EXPECT_EQ(e.responseCode(), 403);
    EXPECT_EQ(e.text(), "forbidden");
  }
}

// Real seconds: the JSON post's limit is the engine's whole-request time-out.
TEST_F(RequestHelpersTest, OnlyTheJsonPostEndsAfterFifteenSeconds) {
  peer::EchoAnswer slow;
  slow.delayMs = 16000;
  echo_.Script(slow);
  echo_.Script(slow);
  engine::Task<std::string> json = Request::PostAsync(url_, std::string("{}"));
  ASSERT_TRUE(WaitFor([&] { return echo_.requests().Count() == 1; }));
  engine::Task<std::string> form = Request::PostAsync(url_, Request::Form{{"a", "1"}});
  ASSERT_TRUE(WaitFor([&] { return json.IsCompleted() && form.IsCompleted(); }, 30));
  EXPECT_TRUE(json.IsFaulted());
  ASSERT_TRUE(form.IsCompletedSuccessfully());
  EXPECT_EQ(form.Result(), "a=1");
}

}  // namespace
}  // namespace SvcModule::Network
