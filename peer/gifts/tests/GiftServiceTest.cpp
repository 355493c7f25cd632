// The gift peer as a client that follows no rules sees it: sessions, one inbox per
// account, and receipts that land whole or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "peer/core/Peer.h"
#include "peer/gifts/GiftService.h"
#include "peer/login/LoginService.h"

namespace peer {
namespace {

using nlohmann::json;
using Gift = GiftService::Gift;

struct Reply {
  long status = 0;
  json body;
};

struct Account {
  std::string user, session;
};

class GiftServiceTest : public ::testing::Test {
 protected:
  GiftServiceTest() : login_(peer_.Add<LoginService>(Options())), gifts_(peer_.Add<GiftService>(login_)) {
    peer_.Start();
    me_ = Create();
    other_ = Create();
  }
  static LoginServiceOptions Options() {
    LoginServiceOptions options;
    options.hashIterations = 1000;
    return options;
  }
  Account Create() {
    Reply created = Send(login_.loginRoot() + "/CreateId", "", "");
    return {created.body.value("userId", ""), created.body.value("session", "")};
  }
  Reply Send(const std::string& path, const std::string& body, const std::string& apiKey) {
    auto req = engine::web::Request::PostJson(peer_.baseUrl() + path, body);
    if (!apiKey.empty()) req.SetRequestHeader("apiKey", apiKey);
    EXPECT_TRUE(engine::test::SendAndWait(app_, req)) << path;
    return Reply{req.responseCode(), json::parse(req.text(), nullptr, false)};
  }
  Reply Op(const std::string& op, const std::string& body, const Account& who) {
    return Send(gifts_.root() + "/" + op, body, who.session);
  }
  std::vector<std::string> InboxIds(const Account& who) {
    std::vector<std::string> out;
    for (const auto& g : gifts_.Inbox(who.user)) out.push_back(g.id);
    return out;
  }

  engine::test::TestApp app_;
  Peer peer_;
  LoginService& login_;
  GiftService& gifts_;
  Account me_, other_;
};

TEST_F(GiftServiceTest, EveryPathWantsALiveSession) {
  for (const char* op : {"LoadItems", "ReceiveItems", "ReceiveMultipleItems"}) {
    SCOPED_TRACE(op);
    for (const char* key : {"", "not-a-session"}) {
      Reply r = Send(gifts_.root() + "/" + op, "", key);
      EXPECT_EQ(r.status, 401);
      EXPECT_EQ(r.body["reason"], "Invalid authentication credentials");
    }
  }
  login_.ExpireSessions();
  EXPECT_EQ(Op("LoadItems", "", me_).status, 401);
}

TEST_F(GiftServiceTest, EachAccountSeesItsOwnInboxInTheOrderGiven) {
  const std::string coins = gifts_.AddGift(me_.user, {"", "inventory", "coin", "Coins", 100});
  gifts_.AddGift(other_.user, {"", "inventory", "coin", "Coins", 5});
  const std::string pack = gifts_.AddGift(me_.user, {"", "shop", "trio", "Trio \"pack\"", 2});
  EXPECT_NE(coins, pack);

  Reply mine = Op("LoadItems", "", me_);
  ASSERT_EQ(mine.status, 200);
  EXPECT_EQ(mine.body["result"], "success");
  EXPECT_EQ(mine.body["items"], json::parse(R"([
      {"_id": ")" + coins + R"(", "type": "inventory", "itemId": "coin", "itemName": "Coins", "itemCount": 100},
      {"_id": ")" + pack + R"(", "type": "shop", "itemId": "trio", "itemName": "Trio \"pack\"", "itemCount": 2}])"));
  const Account stranger = Create();
  EXPECT_EQ(Op("LoadItems", "", stranger).body["items"], json::array()) << "an account without gifts";
}

// A receipt that names anything it may not receive is refused whole: nothing of it is
// received, and the inbox is as it was.
TEST_F(GiftServiceTest, AReceiptLandsWholeOrNotAtAll) {
  const std::string a = gifts_.AddGift(me_.user, {"", "inventory", "coin", "Coins", 100});
  const std::string b = gifts_.AddGift(me_.user, {"", "shop", "trio", "Trio", 2});
  const std::string c = gifts_.AddGift(me_.user, {"", "inventory", "drill", "Drill", 1});
  const std::string theirs = gifts_.AddGift(other_.user, {"", "inventory", "coin", "Coins", 1});
  ASSERT_EQ(Op("ReceiveItems", json{{"itemId", c}}.dump(), me_).body["result"], "success");

  struct Case {
    const char* what;
    std::string op, body;
    long status;
  };
  const std::vector<Case> refused = {
      {"an unknown id", "ReceiveMultipleItems", json{{"itemIds", {a, "gift-nope"}}}.dump(), 200},
      {"another account's gift", "ReceiveMultipleItems", json{{"itemIds", {a, theirs}}}.dump(), 200},
      {"one id twice", "ReceiveMultipleItems", json{{"itemIds", {a, b, a}}}.dump(), 200},
      {"a gift already received", "ReceiveMultipleItems", json{{"itemIds", {a, c}}}.dump(), 200},
      {"no ids", "ReceiveMultipleItems", json{{"itemIds", json::array()}}.dump(), 200},
      {"ids that are not texts", "ReceiveMultipleItems", json{{"itemIds", {a, 7}}}.dump(), 400},
      {"no body", "ReceiveMultipleItems", "", 400},
      {"a single gift already received", "ReceiveItems", json{{"itemId", c}}.dump(), 200},
      {"a single gift of another account", "ReceiveItems", json{{"itemId", theirs}}.dump(), 200},
      {"a single id that is no text", "ReceiveItems", R"({"itemId": 3})", 400},
  };
  for (const auto& k : refused) {
    SCOPED_TRACE(k.what);
    Reply r = Op(k.op, k.body, me_);
    EXPECT_EQ(r.status, k.status);
    EXPECT_EQ(r.body["result"], "failure");
    EXPECT_EQ(InboxIds(me_), (std::vector<std::string>{a, b}));
    EXPECT_EQ(InboxIds(other_), (std::vector<std::string>{theirs}));
  }

  ASSERT_EQ(Op("ReceiveMultipleItems", json{{"itemIds", {b, a}}}.dump(), me_).body["result"], "success");
  EXPECT_TRUE(InboxIds(me_).empty());
  EXPECT_EQ(Op("LoadItems", "", me_).body["items"], json::array());
  const auto received = gifts_.Received(me_.user);
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].id, c);
  EXPECT_EQ(Op("ReceiveMultipleItems", json{{"itemIds", {a}}}.dump(), me_).body["result"], "failure")
      << "a second receipt of the same gifts";
}

TEST_F(GiftServiceTest, TheSeedFillsInboxesAndMovesTheRoot) {
  Peer seeded;
  auto& login = seeded.Add<LoginService>(Options());
  auto& gifts = seeded.Add<GiftService>(login);
  gifts.Seed(json::parse(R"({"root": "/gifts/v2", "gifts": [
      {"userId": "u1", "type": "inventory", "itemId": "coin", "itemName": "Coins", "itemCount": 100}, 7]})"));
  EXPECT_EQ(gifts.root(), "/gifts/v2");
  const auto inbox = gifts.Inbox("u1");
  ASSERT_EQ(inbox.size(), 1u);
  EXPECT_EQ(inbox[0], (Gift{inbox[0].id, "inventory", "coin", "Coins", 100}));
}

}  // namespace
}  // namespace peer
