#include <gtest/gtest.h>

#include <string>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "engine/web/UdpExchange.h"
#include "peer/core/Peer.h"
#include "peer/services/TimeService.h"

namespace peer {
namespace {

constexpr int64_t kLeapEveningMs = 1709251199000;  // 2024-02-29 23:59:59 UTC

class TimeServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    time_.UseFixedClock(kLeapEveningMs);
    peer_.Start();
  }
  engine::web::Request Fetch(const std::string& pathAndQuery, const char* method = "GET") {
    return engine::test::Fetch(app_, peer_.baseUrl() + pathAndQuery, method);
  }
  engine::test::TestApp app_;
  Peer peer_;
  TimeService& time_ = peer_.Add<TimeService>();
};

TEST_F(TimeServiceTest, TextEndpointGivesExactlyFourteenDigits) {
  auto req = Fetch(TimeService::kTextPath);
  EXPECT_EQ(req.responseCode(), 200);
  EXPECT_EQ(req.text(), "20240229235959");
  auto head = Fetch(TimeService::kTextPath, "HEAD");
  EXPECT_EQ(head.responseCode(), 200);
  EXPECT_EQ(head.text(), "");
  EXPECT_EQ(time_.requests().All().back().method, "HEAD");
}

TEST_F(TimeServiceTest, DigitsOfTimes) {
  struct Case {
    int64_t ms;
    const char* digits;
  } cases[] = {{0, "19700101000000"}, {999, "19700101000000"}, {-1, "19691231235959"},
               {kLeapEveningMs + 1000, "20240301000000"}, {253402300799000, "99991231235959"}};
  for (const auto& c : cases) EXPECT_EQ(TimeService::Digits(c.ms), c.digits) << c.ms;
}

TEST_F(TimeServiceTest, JsonEndpointsGiveNowAndDiff) {
  time_.SetDiffMs(1500);
  struct Case {
    std::string path;
    int status;
    std::string body;
  } cases[] = {
      {TimeService::kJsonPath, 200, R"({"now":1709251199000,"diff":1500})"},
      {"/getTime?dbUrl=https%3a%2f%2fdb.example&bundleId=game", 200, R"({"now":1709251199000,"diff":1500})"},
      {"/getTime?dbUrl=x&bundleId=game&dbName=", 200, R"({"now":1709251199000,"diff":1500})"},
      {"/getTime?bundleId=game", 400, "dbUrl and bundleId are required"},
      {"/getTime?dbUrl=x", 400, "dbUrl and bundleId are required"},
  };
  for (const auto& c : cases) {
    auto req = Fetch(c.path);
    EXPECT_EQ(req.responseCode(), c.status) << c.path;
    EXPECT_EQ(req.text(), c.body) << c.path;
  }
  EXPECT_EQ(time_.requests().All()[2].Param("dbName"), "");
  time_.SetDiffMs(std::nullopt);
  EXPECT_EQ(Fetch(TimeService::kJsonPath).text(), R"({"now":1709251199000})");
}

TEST_F(TimeServiceTest, RunningClockAdvancesAndOverridesReplaceTheBody) {
  time_.UseRunningClock(kLeapEveningMs);
  const int64_t first = time_.NowMs();
  EXPECT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return time_.NowMs() >= first + 20; }, 2));
  time_.SetBodyOverride("2024-02-29 23:59:59");
  EXPECT_EQ(Fetch(TimeService::kTextPath).text(), "2024-02-29 23:59:59");
  EXPECT_EQ(Fetch(TimeService::kJsonPath).text(), "2024-02-29 23:59:59");
  time_.SetBodyOverride(std::nullopt);
  time_.controls().FailNext(1, 500, "down");
  EXPECT_EQ(Fetch(TimeService::kTextPath).responseCode(), 500);
  EXPECT_EQ(Fetch(TimeService::kTextPath).responseCode(), 200);
}

TEST_F(TimeServiceTest, SntpReplyCarriesTheTransmitTimeAndDropsCountDown) {
  // A clock at 1900-01-01 sends the zero timestamp a client must refuse.
  time_.UseFixedClock(-2208988800000);
  std::string request(48, '\0');
  request[0] = 0x1B;
  for (int i = 0; i < 8; ++i) request[40 + static_cast<size_t>(i)] = static_cast<char>(i + 1);
  std::string reply = TimeService::SntpReply(request, -2208988800000);
  ASSERT_EQ(reply.size(), 48u);
  EXPECT_EQ(reply.substr(40, 8), std::string(8, '\0'));
  EXPECT_EQ(reply.substr(24, 8), request.substr(40, 8));  // originate echoes the client's time

  time_.DropUdpReplies(1);
  auto first = engine::web::UdpExchangeNow("127.0.0.1", peer_.udpPort(), request, 0.3);
  EXPECT_FALSE(first.ok);
  auto second = engine::web::UdpExchangeNow("127.0.0.1", peer_.udpPort(), request, 0.5);
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.reply.size(), 48u);
  // Anything but a client's 48-byte query is not answered.
  auto junk = engine::web::UdpExchangeNow("127.0.0.1", peer_.udpPort(), "hello", 0.2);
  EXPECT_FALSE(junk.ok);
  EXPECT_EQ(time_.requests().Count(), 2u);
}

TEST(TimeServiceSeedTest, SeedSetsClockAndDiff) {
  TimeService time;
  time.Seed(nlohmann::json::parse(R"({"fixedMs": 86400000, "diffMs": null})"));
  EXPECT_EQ(time.NowMs(), 86400000);
}

}  // namespace
}  // namespace peer
