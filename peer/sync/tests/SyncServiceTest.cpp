// The sync peer as a client that follows no rules sees it: sessions, the copy and its
// stamp, the device that may write, and the gzip forms.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Compression.h"
#include "engine/web/Request.h"
#include "peer/core/Peer.h"
#include "peer/login/LoginService.h"
#include "peer/sync/SyncService.h"

namespace peer {
namespace {

using nlohmann::json;

struct Reply {
  long status = 0;
  json body;
};

class SyncServiceTest : public ::testing::Test {
 protected:
  SyncServiceTest() : login_(peer_.Add<LoginService>(Options())), sync_(peer_.Add<SyncService>(login_)) {
    peer_.Start();
    Reply created = Send(login_.loginRoot() + "/CreateId", "", false, "");
    session_ = created.body.value("session", "");
    user_ = created.body.value("userId", "");
  }
  static LoginServiceOptions Options() {
    LoginServiceOptions options;
    options.hashIterations = 1000;
    return options;
  }
  Reply Send(const std::string& path, const std::string& body, bool form, const std::string& apiKey) {
    auto req = form ? engine::web::Request::Post(peer_.baseUrl() + path, engine::web::Gzip(body))
                    : engine::web::Request::PostJson(peer_.baseUrl() + path, body);
    if (form) {
      req.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
      req.SetRequestHeader("Content-Encoding", "gzip");
    }
    if (!apiKey.empty()) req.SetRequestHeader("apiKey", apiKey);
    EXPECT_TRUE(engine::test::SendAndWait(app_, req)) << path;
    return Reply{req.responseCode(), json::parse(req.text(), nullptr, false)};
  }
  Reply Load(const std::string& stamp, const std::string& device = "dev-a") {
    return Send(sync_.root() + "/LoadDataIfNotEqual",
                json{{"deviceId", device}, {"lastUpdatedAt", stamp}, {"keyCounts", 2}}.dump(), false, session_);
  }
  Reply Form(const std::string& op, const std::string& form) { return Send(sync_.root() + "/" + op, form, true, session_); }

  engine::test::TestApp app_;
  Peer peer_;
  LoginService& login_;
  SyncService& sync_;
  std::string session_, user_;
};

TEST_F(SyncServiceTest, EveryPathWantsALiveSession) {
  for (const char* op : {"LoadDataIfNotEqual", "UpdateDeviceId", "ReplaceDataIfNotEqual", "UpdateData"}) {
    SCOPED_TRACE(op);
    for (const char* key : {"", "not-a-session"}) {
      Reply r = Send(sync_.root() + "/" + op, "{}", false, key);
      EXPECT_EQ(r.status, 401);
      EXPECT_EQ(r.body["reason"], "Invalid authentication credentials");
    }
  }
  login_.ExpireSessions();
  EXPECT_EQ(Load("NONE").status, 401);
}

TEST_F(SyncServiceTest, TheCopyItsStampAndWhoMayWrite) {
  EXPECT_EQ(Load("NONE").body["result"], "firstSync");
  Reply replaced = Form("ReplaceDataIfNotEqual", "deviceId=dev-a&lastUpdatedAt=NONE&clientData[gamedata]=%7b%7d&"
                                                 "clientData[gamedata@2]=a+b");
  ASSERT_EQ(replaced.body["result"], "success");
  const std::string first = replaced.body["lastUpdatedAt"];
  EXPECT_EQ(sync_.CopyOf(user_)->data, (SyncService::Entries{{"gamedata", "{}"}, {"gamedata@2", "a b"}}));
  EXPECT_EQ(sync_.RecordedDevice(user_), "dev-a");

  Reply same = Load(first);
  EXPECT_EQ(same.body["result"], "success");
  EXPECT_EQ(same.body["isEqual"], true);
  EXPECT_FALSE(same.body.contains("serverData"));
  Reply older = Load("old");
  EXPECT_EQ(older.body["isEqual"], false);
  EXPECT_EQ(older.body["serverData"], (json{{"gamedata", "{}"}, {"gamedata@2", "a b"}}));
  EXPECT_EQ(Form("ReplaceDataIfNotEqual", "deviceId=dev-a&lastUpdatedAt=x&clientData[gamedata]=%7b%7d&"
                                          "clientData[gamedata@2]=a+b")
                .body["result"],
            "No Need for Data Sync");

  Reply upload = Form("UpdateData", "deviceId=dev-a&maps[walletdata]=7");
  ASSERT_EQ(upload.body["result"], "success");
  EXPECT_NE(upload.body["lastUpdatedAt"], first);
  EXPECT_EQ(Form("UpdateData", "deviceId=dev-a").body["reason"], "Invalid input");
  // Another device writes only once it has been recorded.
  EXPECT_EQ(Form("UpdateData", "deviceId=dev-b&maps[walletdata]=8").body["reason"], "Unauthorized device");
  sync_.RefuseDeviceIdUpdates(true);
  EXPECT_EQ(Send(sync_.root() + "/UpdateDeviceId", R"({"deviceId":"dev-b"})", false, session_).body["result"], "failure");
  sync_.RefuseDeviceIdUpdates(false);
  EXPECT_EQ(Send(sync_.root() + "/UpdateDeviceId", R"({"deviceId":"dev-b"})", false, session_).body["result"], "success");
  EXPECT_EQ(Form("UpdateData", "deviceId=dev-b&maps[walletdata]=8").body["result"], "success");
  EXPECT_EQ(Form("UpdateData", "deviceId=dev-a&maps[walletdata]=9").body["reason"], "Unauthorized device");
  EXPECT_EQ(sync_.CopyOf(user_)->data.back(), (std::pair<std::string, std::string>{"walletdata", "8"}));
}

// A write made from an older stamp never replaces a newer copy, unless it names the copy
// it was chosen over and that copy is still the one on the server.
TEST_F(SyncServiceTest, OnlyAWriterThatSawTheCurrentCopyReplacesIt) {
  struct Case {
    const char* what;
    std::string stamp, chosenOver;  // "s1": the first copy's stamp; "s2": the newer one's
    bool replaces;
  } cases[] = {
      {"the current stamp", "s2", "", true},
      {"an older stamp", "s1", "", false},
      {"no stamp yet", "NONE", "", false},
      {"an older stamp, chosen over the current copy", "s1", "s2", true},
      {"an older stamp, chosen over an older copy", "s1", "s1", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sync_.DropCopy(user_);
    Reply first = Form("ReplaceDataIfNotEqual", "deviceId=dev-a&lastUpdatedAt=NONE&clientData[gamedata]=old");
    ASSERT_EQ(first.body["result"], "success");
    Reply newer = Form("UpdateData", "deviceId=dev-a&maps[gamedata]=newer");
    ASSERT_EQ(newer.body["result"], "success");
    auto stamp = [&](const std::string& which) -> std::string {
      if (which == "s1") return first.body["lastUpdatedAt"];
      if (which == "s2") return newer.body["lastUpdatedAt"];
      return which;
    };
    const std::string data = "mine" + std::to_string(++n);
    std::string form = "deviceId=dev-a&lastUpdatedAt=" + stamp(c.stamp) + "&clientData[gamedata]=" + data;
    if (!c.chosenOver.empty()) form += std::string("&") + SyncService::kChosenOverField + "=" + stamp(c.chosenOver);
    Reply replaced = Form("ReplaceDataIfNotEqual", form);
    EXPECT_EQ(replaced.body["result"], c.replaces ? "success" : "failure");
    if (!c.replaces) {
      EXPECT_EQ(replaced.body["reason"], SyncService::kStaleStamp);
    }
    Reply load = Load("NONE");
    EXPECT_EQ(load.body["serverData"]["gamedata"], c.replaces ? data : "newer");
  }
}

}  // namespace
}  // namespace peer
