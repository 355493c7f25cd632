// The web request helper against a loopback peer started by each test on a free port.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/task/Task.h"
#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Compression.h"
#include "engine/web/Ping.h"
#include "peer/core/Peer.h"
#include "peer/services/EchoService.h"
#include "src/network/testing/NetworkTestSupport.h"
#include "src/network/web/GZipCompressor.h"
#include "src/network/web/WebRequestException.h"
#include "src/network/web/WebRequestHelper.h"

namespace SvcModule::Network {
namespace {

using engine::Task;
using testing::StepRealPaced;
using testing::StepUntil;

class WebRequestHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WebRequestHelper::ResetForTesting();
    peer_.Start();
    url_ = peer_.baseUrl() + "/echo/path";
  }
  void TearDown() override { WebRequestHelper::ResetForTesting(); }

  void SilenceEverything() {
    peer::EchoAnswer silent;
    silent.silence = true;
    echo_.SetDefault(silent);
  }

  template <class T>
  bool Finish(const Task<T>& task, double realSeconds = 5) {
    return engine::test::RunUntilRealtime(app_, [&] { return task.IsCompleted(); }, realSeconds);
  }

  engine::test::TestApp app_;
  peer::Peer peer_;
  peer::EchoService& echo_ = peer_.Add<peer::EchoService>();
  std::string url_;
};

TEST_F(WebRequestHelperTest, AnswersArriveAsErrorRecordAndBodyWhateverTheStatus) {
  struct Case {
    int status;
    bool isHttpError;
  };
  for (const Case& c : {Case{200, false}, Case{401, true}, Case{404, true}, Case{500, true}}) {
    peer::EchoAnswer answer;
    answer.status = c.status;
    answer.body = "Invalid authentication credentials";
    echo_.Script(answer);
    Task<WebReply<std::string>> get = WebRequestHelper::Get(url_, 5);
    ASSERT_TRUE(Finish(get)) << c.status;
    const auto& reply = get.Result();
    EXPECT_FALSE(reply.error.isNetworkError()) << c.status;
    EXPECT_EQ(reply.error.isHttpError(), c.isHttpError) << c.status;
    // The text is absent exactly on success; an error answer still hands over its page.
    EXPECT_EQ(reply.error.text().has_value(), c.isHttpError) << c.status;
    if (c.isHttpError) {
      EXPECT_FALSE(reply.error.text()->empty()) << c.status;
    }
    EXPECT_EQ(reply.body, std::optional<std::string>("Invalid authentication credentials")) << c.status;
  }

  // No answer at all: a transfer failure with the engine's text.
  const std::string refused = "http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/";
  Task<WebReply<std::string>> get = WebRequestHelper::Get(refused, 5);
  ASSERT_TRUE(Finish(get));
  EXPECT_TRUE(get.Result().error.isNetworkError());
  EXPECT_FALSE(get.Result().error.isHttpError());
  EXPECT_TRUE(get.Result().error.text().has_value());
}

TEST_F(WebRequestHelperTest, HeadGivesTheResponseHeaders) {
  peer::EchoAnswer answer;
  answer.headers = {{"X-Served-By", "peer"}};
  echo_.Script(answer);
  Task<WebReply<ResponseHeaders>> head = WebRequestHelper::Head(url_, 5);
  ASSERT_TRUE(Finish(head));
  ASSERT_TRUE(head.Result().body);
  EXPECT_EQ(head.Result().body->at("X-Served-By"), "peer");
  EXPECT_EQ(echo_.requests().Last()->method, "HEAD");
}

TEST_F(WebRequestHelperTest, ADownloadThatKeepsDrippingNeverTimesOut) {
  peer::EchoAnswer drip;
  drip.body = std::string(2000, 'd');
  drip.dripChunks = 20;
  drip.dripIntervalMs = 100;  // two seconds in all, four times the time-out
  echo_.Script(drip);
  std::vector<float> progress;
  std::optional<std::string> body;
  bool delivered = false;
  WebRequestHelper::Get(
      url_, 0.5f,
      [&](const WebRequestError& error, const std::optional<std::string>& text) {
        EXPECT_FALSE(error.isNetworkError()) << error.text().value_or("");
        body = text;
        delivered = true;
      },
      [&](float p) { progress.push_back(p); });
  ASSERT_TRUE(StepRealPaced(app_, [&] { return delivered; }, 10));
  EXPECT_EQ(body, drip.body);
  ASSERT_GT(progress.size(), 2u);
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
}

TEST_F(WebRequestHelperTest, IdleTimeCountsOnlyShortFrames) {
  SilenceEverything();
  struct Case {
    float timeout;
    double frame;
    int framesToTimeOut;  // -1: never, within 20 frames
  };
  const Case cases[] = {
      {1.0f, 0.49, 3},   // 0.98 is not yet above the time-out, 1.47 is
      {0.5f, 0.25, 3},   // idle time equal to the time-out does not time out
      {0.0f, 0.25, 1},   // after the first counted frame
      {-1.0f, 0.25, 0},  // on the first pass, inside the call
      {1.0f, 0.5, -1},   // a frame of 0.5 s adds nothing
  };
  for (const Case& c : cases) {
    Task<WebReply<std::string>> get = WebRequestHelper::Get(url_, c.timeout);
    const int limit = c.framesToTimeOut < 0 ? 20 : c.framesToTimeOut;
    for (int frame = 0; frame < limit; ++frame) {
      ASSERT_FALSE(get.IsCompleted()) << "timeout " << c.timeout << " frame " << c.frame << " after " << frame;
      app_.Step(c.frame);
    }
    if (c.framesToTimeOut < 0) {
      EXPECT_FALSE(get.IsCompleted()) << "frame " << c.frame;
      WebRequestHelper::CancelAllRequest();
      ASSERT_TRUE(Finish(get));
      continue;
    }
    ASSERT_TRUE(get.IsCompleted()) << "timeout " << c.timeout << " frame " << c.frame;
    const auto& reply = get.Result();
    EXPECT_TRUE(reply.error.isNetworkError());
    EXPECT_FALSE(reply.error.isHttpError());
    EXPECT_EQ(reply.error.text(), std::optional<std::string>("timeout"));
    EXPECT_FALSE(reply.body);
  }
  EXPECT_EQ(WebRequestHelper::RunningRequestCount(), 0u);
}

TEST_F(WebRequestHelperTest, AGivenUpTransferIsAbortedAtOnce) {
  SilenceEverything();
  Task<WebReply<std::string>> get = WebRequestHelper::Get(url_, 1);
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return echo_.requests().Count() == 1; }));
  ASSERT_TRUE(StepUntil(app_, [&] { return get.IsCompleted(); }, 0.25));
  EXPECT_EQ(get.Result().error.text(), std::optional<std::string>("timeout"));
  // The peer was holding the answer back; the connection is gone as soon as the helper gave up.
  EXPECT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return peer_.openConnections() == 0; }, 2));
}

TEST_F(WebRequestHelperTest, SilenceTimesOutWhileALargeBodyIsStillUploading) {
  testing::DeafListener deaf;
  const Bytes body(32 << 20, 'u');
  Task<WebReply<std::string>> post = WebRequestHelper::Post(deaf.url(), body, 1, std::nullopt);
  ASSERT_TRUE(StepUntil(app_, [&] { return post.IsCompleted(); }, 0.25));
  EXPECT_EQ(post.Result().error.text(), std::optional<std::string>("timeout"));
  EXPECT_TRUE(post.Result().error.isNetworkError());
  EXPECT_FALSE(post.Result().body);
}

TEST_F(WebRequestHelperTest, IdsStartAtTwoAcrossEveryForm) {
  SilenceEverything();
  EXPECT_EQ(WebRequestHelper::Get(url_, 5, GetCallback()), 2);
  Task<WebReply<std::string>> awaited = WebRequestHelper::Get(url_, 5);  // takes 3 without showing it
  EXPECT_EQ(WebRequestHelper::Head(url_, 5, HeadCallback()), 4);
  EXPECT_EQ(WebRequestHelper::Post(url_, "x", 5, PostStringCallback()), 5);
  EXPECT_EQ(WebRequestHelper::RunningRequestCount(), 4u);
  WebRequestHelper::CancelAllRequest();
  ASSERT_TRUE(Finish(awaited));
  EXPECT_EQ(WebRequestHelper::RunningRequestCount(), 0u);
}

TEST_F(WebRequestHelperTest, StoppedRequestsAreDeliveredAsCancelled) {
  // Unknown ids and an empty list change nothing.
  WebRequestHelper::StopRequest(77);
  WebRequestHelper::CancelAllRequest();

  // The answer is there before the next pass looks: found done, and still cancelled.
  std::optional<WebRequestError> error;
  std::optional<std::string> body = "unset";
  const int32_t id = WebRequestHelper::Get(url_, 5, [&](const WebRequestError& e, const std::optional<std::string>& b) {
    error = e;
    body = b;
  });
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return echo_.requests().Count() == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  WebRequestHelper::StopRequest(id);
  app_.Step();
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->isNetworkError());
  EXPECT_FALSE(error->isHttpError());
  EXPECT_EQ(error->text(), std::optional<std::string>("canceled"));
  EXPECT_FALSE(body);

  // The awaitable form fails instead.
  SilenceEverything();
  Task<WebReply<std::string>> get = WebRequestHelper::Get(url_, 5);
  WebRequestHelper::CancelAllRequest();
  ASSERT_TRUE(Finish(get));
  ASSERT_TRUE(get.IsFaulted());
  try {
    std::rethrow_exception(get.Exception());
  } catch (const WebRequestException& e) {
    EXPECT_STREQ(e.what(), "Canceled");
  }

  // A cancel of the caller's own token reads as a cancel.
  engine::CancellationTokenSource source;
  Task<WebReply<std::string>> mine = WebRequestHelper::Get(url_, 5, source.Token());
  source.Cancel();
  ASSERT_TRUE(Finish(mine));
  EXPECT_TRUE(mine.IsCanceled());
  EXPECT_EQ(WebRequestHelper::RunningRequestCount(), 0u);
}

TEST_F(WebRequestHelperTest, PostBodiesAndTheirHeaders) {
  const std::string form = "name=a+b&score=10&note=%E3%81%82";
  struct Case {
    const char* what;
    std::function<Task<WebReply<std::string>>()> send;
    std::string rawBody;  // empty: no body at all
    RequestHeaders headers;
    std::optional<std::string> contentType;
  };
  const RequestHeaders syncHeaders = {{"Content-Type", "application/x-www-form-urlencoded"},
                                      {"Content-Encoding", "gzip"}};
  std::vector<Case> cases;
  const std::string formType = "application/x-www-form-urlencoded";
  cases.push_back({"empty text", [&] { return WebRequestHelper::Post(url_, "", 5, std::nullopt); }, "",
                   {{"Content-Type", "text/plain"}}, "text/plain"});
  cases.push_back({"text", [&] { return WebRequestHelper::Post(url_, "h\xC3\xA9llo", 5, std::nullopt); }, "h\xC3\xA9llo",
                   {{"Content-Type", "text/plain"}}, "text/plain"});
  // The caller's map and nothing of the helper's; a raw body the caller did not type goes
  // as the transport's own default.
  cases.push_back({"text with headers",
                   [&] { return WebRequestHelper::Post(url_, "{}", 5, RequestHeaders{{"X-Token", "t"}}); }, "{}",
                   {{"X-Token", "t"}}, "application/octet-stream"});
  cases.push_back({"gzip form", [&] { return WebRequestHelper::PostForGzip(url_, form, 5, syncHeaders); }, "gzip",
                   syncHeaders, formType});
  cases.push_back({"empty gzip form", [&] { return WebRequestHelper::PostForGzip(url_, "", 5, syncHeaders); }, "",
                   syncHeaders, formType});
  for (auto& c : cases) {
    Task<WebReply<std::string>> post = c.send();
    ASSERT_TRUE(Finish(post)) << c.what;
    EXPECT_FALSE(post.Result().error.text()) << c.what << ": " << *post.Result().error.text();
    auto got = echo_.requests().Last();
    ASSERT_TRUE(got) << c.what;
    EXPECT_EQ(got->method, "POST") << c.what;
    if (c.rawBody == "gzip") {
      // One gzip member that a standard reader turns back into the form text.
      ASSERT_GE(got->rawBody.size(), 10u);
      EXPECT_EQ(static_cast<unsigned char>(got->rawBody[0]), 0x1f) << c.what;
      EXPECT_EQ(static_cast<unsigned char>(got->rawBody[1]), 0x8b) << c.what;
      EXPECT_EQ(engine::web::Gunzip(got->rawBody), form) << c.what;
    } else {
      EXPECT_EQ(got->rawBody, c.rawBody) << c.what;
    }
    for (const auto& h : c.headers) EXPECT_EQ(got->Header(h.name), h.value) << c.what << " " << h.name;
    EXPECT_EQ(got->Header("Content-Type"), c.contentType) << c.what;
  }
}

TEST_F(WebRequestHelperTest, BytesPostAnswersWithBytes) {
  const Bytes sent = {0x00, 0xff, 0x10, 0x80};
  Task<WebReply<Bytes>> post = WebRequestHelper::Post(url_, sent, 5);
  ASSERT_TRUE(Finish(post));
  EXPECT_EQ(post.Result().body, sent);
  EXPECT_EQ(echo_.requests().Last()->Header("Content-Type"), "application/octet-stream");
}

TEST_F(WebRequestHelperTest, ReceiverFormsHearProgressAndResult) {
  struct Receiver : IWebRequestReceiver {
    void ProgressDownload(float p) override { last = p; }
    void ReceiveWebResponse(const WebRequestError& e, const std::optional<std::string>& r) override {
      error = e;
      res = r;
    }
    float last = 0;
    std::optional<WebRequestError> error;
    std::optional<std::string> res;
  } receiver;
  peer::EchoAnswer drip;
  drip.body = "pong pong pong pong";
  drip.dripChunks = 4;
  drip.dripIntervalMs = 50;
  echo_.Script(drip);
  WebRequestHelper::Post(url_, "ping", 5, &receiver);
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return receiver.error.has_value(); }));
  EXPECT_EQ(receiver.res, drip.body);
  EXPECT_GT(receiver.last, 0.0f);
}

TEST_F(WebRequestHelperTest, GzipCompressorRoundTrip) {
  const std::string text = "k=%E3%81%82&v=1";
  const Bytes packed = GZipCompressor::Compress(text);
  EXPECT_EQ(GZipCompressor::Decompress(packed), text);
  EXPECT_EQ(GZipCompressor::Decompress(Bytes{1, 2, 3}), "");  // not gzip: logged, nothing
  EXPECT_TRUE(app_.log().Contains("not valid gzip"));
}

TEST_F(WebRequestHelperTest, CheckPingAnswersInMillisecondsOrMinusOne) {
  Task<int> local = WebRequestHelper::CheckPing("localhost", 15);
  ASSERT_TRUE(Finish(local, 10));
  if (engine::web::Ping::UnavailableReason().empty()) EXPECT_GE(local.Result(), 0);
  else EXPECT_EQ(local.Result(), -1);

  // A name that only has an IPv6 address cannot be pinged.
  Task<int> v6 = WebRequestHelper::CheckPing("::1", 15);
  ASSERT_TRUE(Finish(v6));
  EXPECT_EQ(v6.Result(), -1);
}

}  // namespace
}  // namespace SvcModule::Network
