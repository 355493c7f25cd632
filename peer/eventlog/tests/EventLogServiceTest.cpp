// The event-log service peer: a record decoded and kept with its answer, and the
// answers a test can set.
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "peer/core/Peer.h"
#include "peer/eventlog/EventLogService.h"

namespace peer {
namespace {

class EventLogServiceTest : public ::testing::Test {
 protected:
  EventLogServiceTest() { peer.Start(); }
  engine::web::Request Send(const std::string& query) {
    auto request = engine::web::Request::Get(peer.baseUrl() + "/?" + query);
    request.SetTimeout(5);
    engine::test::SendAndWait(t, request);
    return request;
  }
  engine::test::TestApp t;
  Peer peer;
  EventLogService& eventlog = peer.Add<EventLogService>();
};

TEST_F(EventLogServiceTest, ARecordIsDecodedAndKeptWithItsAnswer) {
  auto ok = Send("event=stage_clear&log_guid=0f&note=a%26b%3Dc%20d+e%E2%82%AC");
  EXPECT_EQ(ok.responseCode(), 200);
  eventlog.SetAnswerStatus(500);
  EXPECT_EQ(Send("event=again&log_guid=0f").responseCode(), 500);
  eventlog.SetAnswerStatus(200);
  EXPECT_EQ(Send("").responseCode(), 400) << "no record";
  // (The client may try a dropped request again on a new connection, which is answered.)
  eventlog.DropNext(1);
  Send("event=dropped&log_guid=1a");

  auto records = eventlog.Records();
  ASSERT_GE(records.size(), 4u);
  EXPECT_EQ(records[0].event, "stage_clear");
  EXPECT_EQ(records[0].Field("note"), "a&b=c d e\xe2\x82\xac");
  EXPECT_EQ(records[0].status, 200);
  EXPECT_EQ(records[1].status, 500);
  EXPECT_EQ(records[3].event, "dropped");
  EXPECT_EQ(records[3].status, 0);
  EXPECT_EQ(eventlog.Arrivals("0f"), 2);
}

TEST_F(EventLogServiceTest, ARecordSentAgainIsAnsweredAsBeforeAndStoredOnce) {
  struct Case {
    const char* what;
    std::function<void()> first;  // how the first arrival goes
    bool firstKept;
  } cases[] = {
      {"taken, then sent again", [] {}, true},
      {"its answer lost, then sent again", [&] { eventlog.DropNext(1); }, true},
      {"refused by an outage, then sent again", [&] { eventlog.SetAnswerStatus(500); }, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string guid = "9e" + std::to_string(++n);
    c.first();
    Send("event=twice&log_guid=" + guid + "&v1=1");
    eventlog.SetAnswerStatus(200);
    EXPECT_EQ(eventlog.Kept().size(), c.firstKept ? static_cast<size_t>(n) : static_cast<size_t>(n - 1));
    EXPECT_EQ(Send("event=twice&log_guid=" + guid + "&v1=1").responseCode(), 200);
    EXPECT_EQ(Send("event=twice&log_guid=" + guid + "&v1=1").responseCode(), 200);
    const auto kept = eventlog.Kept();
    ASSERT_EQ(kept.size(), static_cast<size_t>(n));
    EXPECT_EQ(kept.back().logGuid, guid);
    EXPECT_EQ(kept.back().Field("v1"), "1");
    EXPECT_GE(eventlog.Arrivals(guid), 3);
  }
}

}  // namespace
}  // namespace peer
