// The HTTP client against a loopback peer started by each test on a free port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Compression.h"
#include "engine/web/Request.h"
#include "engine/web/WebService.h"
#include "peer/core/Peer.h"
#include "peer/services/EchoService.h"

namespace engine::web {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class RequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer_.Start();
    url_ = peer_.baseUrl() + "/echo/path";
  }

  bool Finish(Request& req, double seconds = 5) { return test::SendAndWait(app_, req, seconds); }

  // The peer's next answer never comes.
  void ScriptSilence() {
    peer::EchoAnswer silent;
    silent.silence = true;
    echo_.Script(silent);
  }

  // Sends a request that the peer will never answer and waits until the peer holds it.
  void SendIntoSilence(Request& req) {
    ScriptSilence();
    const size_t before = echo_.requests().Count();
    req.Send();
    ASSERT_TRUE(test::RunUntilRealtime(app_, [&] { return echo_.requests().Count() == before + 1; }));
  }

  test::TestApp app_;
  peer::Peer peer_;
  peer::EchoService& echo_ = peer_.Add<peer::EchoService>();
  std::string url_;
};

TEST_F(RequestTest, PostBodyAndHeadersArriveByteForByteInOrder) {
  const std::string body = std::string("line one\r\nline two\0\x01\xfe\xff", 23) + std::string(3000, 'z');
  Request req = Request::Post(url_ + "?q=1&r=a%2bb", body);
  const std::vector<std::pair<std::string, std::string>> sent = {
      {"X-Zulu", "last letter first"}, {"Content-Type", "application/x-custom"}, {"X-Alpha", "a"},
      {"X-Multi", "one"}, {"X-Multi", "two"}, {"X-Empty", ""}};
  for (const auto& [name, value] : sent) req.SetRequestHeader(name, value);
  ASSERT_TRUE(Finish(req));
  EXPECT_EQ(req.result(), RequestResult::Success) << req.error();
  EXPECT_EQ(req.responseCode(), 200);
  EXPECT_EQ(req.data(), body);  // echoed back whole

  auto got = echo_.requests().Last();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->method, "POST");
  EXPECT_EQ(got->path, "/echo/path");
  EXPECT_EQ(got->query, "q=1&r=a%2bb");
  EXPECT_EQ(got->rawBody, body);
  // The caller's headers, in the caller's order, among whatever the client adds.
  std::vector<std::pair<std::string, std::string>> ours;
  for (const auto& h : got->headers)
    if (h.first.rfind("X-", 0) == 0 || h.first == "Content-Type") ours.push_back(h);
  EXPECT_EQ(ours, sent);
  EXPECT_FALSE(got->Header("Expect"));
}

TEST_F(RequestTest, VerbsAndBodyBuilders) {
  struct Case {
    Request req;
    const char* method;
    const char* body;
    const char* contentType;
  };
  std::vector<Case> cases;
  cases.push_back({Request::Get(url_), "GET", "", nullptr});
  cases.push_back({Request("DELETE", url_), "DELETE", "", nullptr});
  cases.push_back({Request::Post(url_, ""), "POST", "", nullptr});
  cases.push_back({Request::Post(url_, "raw"), "POST", "raw", "application/octet-stream"});
  cases.push_back({Request::PostForm(url_, {{"name", "a b"}, {"sum", "1+1"}}), "POST", "name=a+b&sum=1%2b1",
                   "application/x-www-form-urlencoded"});
  cases.push_back({Request::PostJson(url_, R"({"k":1})"), "POST", R"({"k":1})", "application/json"});
  Request put("PUT", url_);
  put.SetBody("put body");
  cases.push_back({std::move(put), "PUT", "put body", "application/octet-stream"});
  Request patch = Request::Post(url_, "patched");
  patch.SetMethod("PATCH");
  cases.push_back({std::move(patch), "PATCH", "patched", "application/octet-stream"});
  for (auto& c : cases) {
    ASSERT_TRUE(Finish(c.req)) << c.method;
    EXPECT_EQ(c.req.result(), RequestResult::Success) << c.method;
    auto got = echo_.requests().Last();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->method, c.method);
    EXPECT_EQ(got->body, c.body) << c.method;
    auto type = got->Header("Content-Type");
    if (c.contentType) EXPECT_EQ(type, c.contentType) << c.method;
    else EXPECT_FALSE(type && !type->empty()) << c.method << " sent " << *type;
  }
}

TEST_F(RequestTest, HeadGivesHeadersWithoutBody) {
  peer::EchoAnswer answer;
  answer.body = "twelve bytes";
  answer.headers = {{"X-Served-By", "peer"}};
  echo_.Script(answer);
  Request req = Request::Head(url_);
  ASSERT_TRUE(Finish(req));
  EXPECT_EQ(req.result(), RequestResult::Success);
  EXPECT_EQ(echo_.requests().Last()->method, "HEAD");
  EXPECT_EQ(req.data(), "");
  EXPECT_EQ(req.GetResponseHeader("x-served-by"), "peer");
  EXPECT_EQ(req.GetResponseHeader("Content-Length"), "12");
}

TEST_F(RequestTest, GzipBodyInflatesToTheSentText) {
  const std::string form = "uid=42&data=%7b%22coins%22%3a100%7d&note=" + std::string(500, 'n');
  Request req = Request::Post(url_, Gzip(form));
  req.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  req.SetRequestHeader("Content-Encoding", "gzip");
  ASSERT_TRUE(Finish(req));
  auto got = echo_.requests().Last();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->rawBody, Gzip(form));
  EXPECT_EQ(got->body, form);
}

TEST_F(RequestTest, ErrorStatusIsAProtocolErrorWithItsBody) {
  struct Case {
    int status;
    RequestResult result;
    const char* error;
  } cases[] = {
      {401, RequestResult::ProtocolError, "HTTP/1.1 401 Unauthorized"},
      {404, RequestResult::ProtocolError, "HTTP/1.1 404 Not Found"},
      {500, RequestResult::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
      {399, RequestResult::Success, ""},
      {204, RequestResult::Success, ""},
  };
  for (const auto& c : cases) {
    peer::EchoAnswer answer;
    answer.status = c.status;
    answer.body = c.status == 204 ? "" : "Invalid authentication credentials";
    echo_.Script(answer);
    Request req = Request::Post(url_, "x");
    ASSERT_TRUE(Finish(req));
    EXPECT_EQ(req.result(), c.result) << c.status;
    EXPECT_EQ(req.responseCode(), c.status);
    EXPECT_EQ(req.error(), c.error) << c.status;
    EXPECT_EQ(req.text(), *answer.body) << c.status;
  }
}

TEST_F(RequestTest, DrippedBodyWithoutLengthShowsRisingProgress) {
  peer::EchoAnswer answer;
  answer.body = std::string(5000, 'd');
  answer.dripChunks = 5;
  answer.dripIntervalMs = 60;
  echo_.Script(answer);
  Request req = Request::Get(url_);
  req.Send();
  std::vector<float> seen;
  ASSERT_TRUE(test::RunUntilRealtime(app_, [&] {
    if (req.isDone()) return true;
    float p = req.downloadProgress();
    if (seen.empty() || p != seen.back()) seen.push_back(p);
    return false;
  }));
  EXPECT_EQ(req.result(), RequestResult::Success);
  EXPECT_FALSE(req.GetResponseHeader("Content-Length"));
  EXPECT_EQ(req.data(), *answer.body);
  ASSERT_GE(seen.size(), 4u) << "progress should move with the chunks";
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_LT(seen.back(), 1.0f);
  EXPECT_EQ(req.downloadProgress(), 1.0f);
}

TEST_F(RequestTest, WholeRequestLimitEndsSilenceAsConnectionError) {
  ScriptSilence();
  Request req = Request::Get(url_);
  req.SetTimeout(1);
  auto start = Clock::now();
  ASSERT_TRUE(Finish(req, 5));
  double took = SecondsSince(start);
  EXPECT_EQ(req.result(), RequestResult::ConnectionError);
  EXPECT_EQ(req.error(), "Request timeout");
  EXPECT_GT(took, 0.9);
  EXPECT_LT(took, 1.8);
}

TEST_F(RequestTest, ClosedPortFailsAtOnce) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof addr;
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  close(fd);  // nothing listens there now
  Request req = Request::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
  auto start = Clock::now();
  ASSERT_TRUE(Finish(req, 2));
  EXPECT_LT(SecondsSince(start), 0.5);
  EXPECT_EQ(req.result(), RequestResult::ConnectionError);
  EXPECT_EQ(req.error(), "Cannot connect to destination host");
  EXPECT_EQ(req.responseCode(), 0);
}

TEST_F(RequestTest, ReleasingAnUnfinishedRequestClosesItsConnection) {
  {
    Request req = Request::Get(url_);
    SendIntoSilence(req);
    EXPECT_EQ(peer_.openConnections(), 1u);
    EXPECT_EQ(app_.app().Service<WebService>().inFlight(), 1u);
  }
  EXPECT_EQ(app_.app().Service<WebService>().inFlight(), 0u);
  EXPECT_TRUE(test::RunUntilRealtime(app_, [&] { return peer_.openConnections() == 0; }, 3));
}

TEST_F(RequestTest, AbortEndsTheRequestAtOnce) {
  Request req = Request::Get(url_);
  SendIntoSilence(req);
  req.Abort();
  EXPECT_TRUE(req.isDone());
  EXPECT_EQ(req.result(), RequestResult::ConnectionError);
  EXPECT_EQ(req.error(), "Request aborted");
  EXPECT_TRUE(test::RunUntilRealtime(app_, [&] { return peer_.openConnections() == 0; }, 3));
}

Task<void> CoFetch(Request& req, CancellationToken token, std::string& out) {
  Task<void> sending = req.SendAsync(token);
  co_await sending;
  out = req.text();
}

TEST_F(RequestTest, AwaitedCompletionResumesOnTheMainLoop) {
  peer::EchoAnswer answer;
  answer.body = "awaited";
  answer.delayMs = 50;
  echo_.Script(answer);
  Request req = Request::Get(url_);
  std::string out;
  Task<void> task = CoFetch(req, {}, out);
  EXPECT_FALSE(task.IsCompleted());
  ASSERT_TRUE(test::RunUntilRealtime(app_, [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(out, "awaited");
}

TEST_F(RequestTest, CancelAbortsTheAwaitedRequest) {
  ScriptSilence();
  Request req = Request::Get(url_);
  CancellationTokenSource source;
  std::string out = "untouched";
  Task<void> task = CoFetch(req, source.Token(), out);
  ASSERT_TRUE(test::RunUntilRealtime(app_, [&] { return echo_.requests().Count() == 1; }));
  source.Cancel();
  EXPECT_EQ(req.error(), "Request aborted");
  ASSERT_TRUE(test::RunUntilRealtime(app_, [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(out, "untouched");
  EXPECT_TRUE(test::RunUntilRealtime(app_, [&] { return peer_.openConnections() == 0; }, 3));
}

TEST_F(RequestTest, ReleasingAnAwaitedRequestCancelsTheAwait) {
  ScriptSilence();
  auto req = std::make_unique<Request>(Request::Get(url_));
  std::string out;
  Task<void> task = CoFetch(*req, {}, out);
  req.reset();
  ASSERT_TRUE(test::RunUntilRealtime(app_, [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsCanceled());
}

TEST_F(RequestTest, NoLogLineCarriesAQueryBodyOrHeaderValue) {
  const std::string secret = "S3CRET-TOKEN";
  Request ok = Request::Post(url_ + "?token=" + secret, "password=" + secret);
  ok.SetRequestHeader("Authorization", "Bearer " + secret);
  ok.SetRequestHeader("X-Broken", secret + "\r\nInjected: yes");  // refused
  ASSERT_TRUE(Finish(ok));
  EXPECT_FALSE(echo_.requests().Last()->Header("Injected"));
  Request refused = Request::Get("http://127.0.0.1:1/?token=" + secret);
  ASSERT_TRUE(Finish(refused));
  Request malformed = Request::Get("http://" + secret + " bad/");
  ASSERT_TRUE(Finish(malformed));
  EXPECT_EQ(malformed.result(), RequestResult::ConnectionError);
  for (const auto& line : app_.log().lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  for (const Request* r : {&ok, &refused, &malformed}) EXPECT_EQ(r->error().find(secret), std::string::npos) << r->error();
}

TEST_F(RequestTest, PumpComesBackAfterAnIdleSpell) {
  Request req = Request::Get(url_);
  ASSERT_TRUE(Finish(req));
  WebService& web = app_.app().Service<WebService>();
  EXPECT_EQ(web.inFlight(), 0u);
  // Idle, the service takes its pump out of the frame; the next request puts it back.
  Request second = Request::Get(url_);
  ASSERT_TRUE(Finish(second));
  EXPECT_EQ(second.result(), RequestResult::Success);
}

}  // namespace
}  // namespace engine::web
