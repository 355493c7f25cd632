// Name look-up, the UDP exchange and ICMP echo: worker threads and sockets outside the
// frame loop, resumed on the main loop.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/HostLookup.h"
#include "engine/web/Ping.h"
#include "engine/web/UdpExchange.h"
#include "peer/core/Peer.h"
#include "peer/services/TimeService.h"

namespace engine::web {
namespace {

using Clock = std::chrono::steady_clock;

std::string SntpRequest() {
  std::string request(48, '\0');
  request[0] = 0x1B;
  return request;
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

class DatagramTest : public ::testing::Test {
 protected:
  void SetUp() override { peer_.Start(); }

  template <class T>
  T Await(Task<T>& task, double seconds = 5) {
    EXPECT_TRUE(test::RunUntilRealtime(app_, [&] { return task.IsCompleted(); }, seconds));
    return task.Result();
  }

  test::TestApp app_;
  peer::Peer peer_;
  peer::TimeService& time_ = peer_.Add<peer::TimeService>();
};

TEST_F(DatagramTest, SntpAnswerOfThePeerParses) {
  const int64_t unixMs = 1710511509250;  // 2024-03-15 14:05:09.250 UTC
  time_.UseFixedClock(unixMs);
  Task<UdpExchangeResult> task = UdpExchange("127.0.0.1", peer_.udpPort(), SntpRequest(), 0.5);
  UdpExchangeResult result = Await(task);
  ASSERT_TRUE(result.ok) << result.error;
  ASSERT_EQ(result.reply.size(), 48u);
  const uint64_t seconds = BigEndian32(result.reply, 40);
  const uint64_t fraction = BigEndian32(result.reply, 44);
  const uint64_t ms = seconds * 1000 + ((fraction * 1000) >> 32);
  EXPECT_EQ(static_cast<int64_t>(ms) - 2208988800LL * 1000, unixMs);
  EXPECT_EQ(static_cast<unsigned char>(result.reply[0]) & 0x07, 4);  // a server's answer
  EXPECT_EQ(time_.requests().Count(), 1u);
}

TEST_F(DatagramTest, DroppedRepliesEndTheExchangeAtItsTimeOut) {
  time_.DropUdpReplies(-1);
  auto start = Clock::now();
  Task<UdpExchangeResult> task = UdpExchange("127.0.0.1", peer_.udpPort(), SntpRequest(), 0.5);
  UdpExchangeResult result = Await(task);
  double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "Receive timed out");
  EXPECT_GT(took, 0.45);
  EXPECT_LT(took, 1.2);
  EXPECT_EQ(time_.requests().Count(), 1u);
}

TEST_F(DatagramTest, CanceledExchangeDropsItsLateResult) {
  time_.DropUdpReplies(-1);
  CancellationTokenSource source;
  Task<UdpExchangeResult> task = UdpExchange("127.0.0.1", peer_.udpPort(), SntpRequest(), 0.3, source.Token());
  source.Cancel();
  ASSERT_TRUE(test::RunUntilRealtime(app_, [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsCanceled());
  // The worker's late answer lands on the main loop and changes nothing.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  app_.RunFrames(2);
  EXPECT_TRUE(task.IsCanceled());
}

TEST_F(DatagramTest, NameLookUpResolvesOnAWorker) {
  Task<HostLookupResult> task = LookUpHost("localhost");
  HostLookupResult found = Await(task);
  ASSERT_TRUE(found.ok) << found.error;
  EXPECT_EQ(found.FirstIPv4(), "127.0.0.1");

  Task<HostLookupResult> numeric = LookUpHost("::1");
  HostLookupResult v6 = Await(numeric);
  ASSERT_TRUE(v6.ok);
  EXPECT_EQ(v6.FirstIPv4(), "");  // an IPv6-only answer has no IPv4 address

  Task<HostLookupResult> nothing = LookUpHost("name.invalid");
  HostLookupResult none = Await(nothing, 15);
  EXPECT_FALSE(none.ok);
  EXPECT_FALSE(none.error.empty());
}

TEST(PingTest, EchoOfLoopbackTakesZeroMillisecondsOrMore) {
  if (std::string why = Ping::UnavailableReason(); !why.empty()) GTEST_SKIP() << why;
  Ping ping("127.0.0.1");
  auto deadline = Clock::now() + std::chrono::seconds(2);
  while (!ping.isDone() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(ping.isDone());
  EXPECT_GE(ping.time(), 0);
  EXPECT_LT(ping.time(), 1000);
}

TEST(PingTest, AnAddressThatIsNotIPv4FailsAtOnce) {
  for (const char* bad : {"localhost", "::1", "", "300.1.1.1"}) {
    Ping ping(bad);
    EXPECT_TRUE(ping.isDone()) << bad;
    EXPECT_EQ(ping.time(), -1) << bad;
  }
}

}  // namespace
}  // namespace engine::web
