// The solver-log peer keeps each result decoded, its keys in the order they came.
#include <gtest/gtest.h>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "peer/core/Peer.h"
#include "peer/solverlog/SolverLogService.h"

namespace peer {
namespace {

// Runs a peer and sends it requests through its base URL. Members are built in order before the
// constructor body, so the service is added to the peer before Start runs.
class SolverLogServiceTest : public ::testing::Test {
 protected:
  SolverLogServiceTest() { peer.Start(); }
  int Send(const std::string& pathAndQuery) {
    auto request = engine::web::Request::Get(peer.baseUrl() + pathAndQuery);
    request.SetTimeout(5);
    engine::test::SendAndWait(t, request);
    return request.responseCode();
  }
  engine::test::TestApp t;
  Peer peer;
  SolverLogService& log = peer.Add<SolverLogService>();
};

TEST_F(SolverLogServiceTest, EscapedValuesArriveDecodedInTheOrderSent) {
  // %26, %3D and %20 stand for &, = and a space; decoding before splitting would cut RunGroup at
  // its &. The empty v2 must be kept apart from v3, which is not sent.
  EXPECT_EQ(Send("/log.xlg?RunGroup=a%26b%3Dc%20d&LevelIndex=3&EndResult=WIN&v1=3%3A4%2C5%3A1&v2="), 200);
  EXPECT_EQ(Send("/log.xlg"), 400) << "a request without a result is refused and not kept";
  auto records = log.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Keys(), (std::vector<std::string>{"RunGroup", "LevelIndex", "EndResult", "v1", "v2"}));
  EXPECT_EQ(records[0].Field("RunGroup"), "a&b=c d");
  EXPECT_EQ(records[0].Field("v1"), "3:4,5:1");
  EXPECT_EQ(records[0].Field("v2"), "");
  EXPECT_EQ(records[0].Field("v3"), "(absent)");
}

}  // namespace
}  // namespace peer
