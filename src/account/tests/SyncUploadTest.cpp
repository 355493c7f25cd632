// Uploads during play against the sync peer: the gate, one request per batch, failure
// answers, the order of quick uploads, what is owed after no answer; and two devices on
// one social account.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "src/account/tests/SyncFixture.h"

namespace accounttest {
namespace {

using Entries = peer::SyncService::Entries;
using account::UploadClientDataParam;
using account::sync::UploadFailReason;

class SyncUploadTest : public SyncTest {
 protected:
  void SetUp() override {
    SyncTest::SetUp();
    FirstRun();
  }
  // The maps of the "/UpdateData" requests after `from`, one list of keys each.
  std::vector<std::vector<std::string>> UploadedKeys(size_t from = 0) {
    std::vector<std::vector<std::string>> out;
    auto all = sync.requests().All();
    for (size_t i = from; i < all.size(); ++i) {
      if (all[i].path.find("/UpdateData") == std::string::npos) continue;
      std::vector<std::string> keys;
      for (const auto& [k, v] : peer::SyncService::Member(peer::SyncService::DecodeForm(all[i].body), "maps"))
        keys.push_back(k);
      out.push_back(keys);
    }
    return out;
  }
  std::string ServerText(const std::string& key) {
    for (const auto& [k, v] : sync.CopyOf(Me()).value_or(peer::SyncService::Copy{}).data)
      if (k == key) return v;
    return "";
  }
  bool LoggedLine(const std::string& text) {
    for (const auto& line : app->log().lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  engine::prefstest::TempDir deviceB;
};

TEST_F(SyncUploadTest, BeforeTheFirstSyncAnUploadIsHeldBackAndGoesAfterIt) {
  EXPECT_EQ(LoginSync(), SyncResult::Success);  // the account's first copy
  RestartDevice();
  StartUp();
  const size_t before = sync.requests().Count();
  game->game[-1] = "level 2";
  MirrowenHelper::UploadClientDatas({{"gamedata", -1}});
  app->RunFrames(3);
  EXPECT_TRUE(LoggedLine("MirrowenHelper :: UploadClientDatasInternal : not ready : False / True"));
  EXPECT_EQ(sync.requests().Count(), before);
  EXPECT_EQ(MirrowenHelper::PendingUploads(), (std::vector<UploadClientDataParam>{{"gamedata", -1}}));

  // A crash now keeps what is owed: a new process still has it.
  RestartDevice();
  StartUp();
  game->game[-1] = "level 2";
  EXPECT_EQ(LoginSync(), SyncResult::Success);  // unchanged copy
  ASSERT_TRUE(Until([&] { return ServerText("gamedata") == "level 2"; }));
  Settle();
  EXPECT_EQ(UploadedKeys(before), (std::vector<std::vector<std::string>>{{"gamedata"}}));
  EXPECT_TRUE(MirrowenHelper::PendingUploads().empty());
  EXPECT_EQ(Stamp(), sync.CopyOf(Me())->lastUpdatedAt);
}

TEST_F(SyncUploadTest, ABatchIsOneRequestInTheCallersOrder) {
  auto level = std::make_shared<TextConverter>("leveldata", &journal);
  MirrowenHelper::AddDataConverter(level);
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  const size_t before = sync.requests().Count();
  const std::string stampBefore = Stamp();
  MirrowenHelper::UploadClientDatas({{"walletdata", -1}, {"leveldata", -1}, {"gamedata", -1}});
  ASSERT_TRUE(Until([&] { return Stamp() != stampBefore; }));
  EXPECT_EQ(UploadedKeys(before), (std::vector<std::vector<std::string>>{{"walletdata", "leveldata", "gamedata"}}));
  EXPECT_EQ(Stamp(), sync.CopyOf(Me())->lastUpdatedAt);
  EXPECT_EQ(MirrowenHelper::RequestedUploads().back().size(), 3u);
}

TEST_F(SyncUploadTest, ARefusedUploadIsReportedAndKeepsTheStamp) {
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  const std::string stampBefore = Stamp();
  sync.controls().FailNext(1, 200, R"({"result":"failure","reason":"Invalid input"})");
  MirrowenHelper::UploadClientData("gamedata", -1);
  ASSERT_TRUE(Until([&] { return !uploadFailures.empty(); }));
  EXPECT_EQ(uploadFailures, std::vector<UploadFailReason>{UploadFailReason::NeedUpdateClient});
  EXPECT_EQ(Stamp(), stampBefore);
  EXPECT_TRUE(LoggedLine("NeedUpdateClient"));
  EXPECT_TRUE(MirrowenHelper::PendingUploads().empty());
}

TEST_F(SyncUploadTest, QuickUploadsGoOneAtATimeAndTheNewestStampStays) {
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  sync.DelayNextUploads(1, 300);  // the first answer would come last
  game->game[-1] = "first";
  MirrowenHelper::UploadClientDatas({{"gamedata", -1}});
  game->game[-1] = "second";
  MirrowenHelper::UploadClientDatas({{"gamedata", -1}});
  ASSERT_TRUE(Until([&] { return UploadedKeys().size() == 2; }));
  Settle();
  EXPECT_EQ(ServerText("gamedata"), "second");
  EXPECT_EQ(Stamp(), sync.CopyOf(Me())->lastUpdatedAt);
  EXPECT_TRUE(MirrowenHelper::PendingUploads().empty());
}

TEST_F(SyncUploadTest, AnUnansweredUploadIsOwedAndGoesWithTheNext) {
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  const size_t before = sync.requests().Count();
  game->game[-1] = "lost on the way";
  sync.controls().FailNext(1, 500);
  MirrowenHelper::UploadClientDatas({{"gamedata", -1}});
  ASSERT_TRUE(Until([&] { return sync.requests().Count() > before; }));
  Settle();
  EXPECT_EQ(MirrowenHelper::PendingUploads(), (std::vector<UploadClientDataParam>{{"gamedata", -1}}));
  EXPECT_TRUE(LoggedLine("the objects stay pending"));

  MirrowenHelper::UploadClientDatas({{"walletdata", -1}});
  ASSERT_TRUE(Until([&] { return ServerText("gamedata") == "lost on the way"; }));
  Settle();
  EXPECT_EQ(UploadedKeys(before), (std::vector<std::vector<std::string>>{{"gamedata"}, {"walletdata", "gamedata"}}));
  EXPECT_TRUE(MirrowenHelper::PendingUploads().empty());
}

TEST_F(SyncUploadTest, TwoDevicesOnOneSocialAccount) {
  // Device A: its copy, then linked to a Facebook account, then a change uploaded.
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  const std::string accountA = Me();
  AddBridge(TYPE::FACEBOOK, "fb-a");
  auto link = VantorHelper::SocialLogin(TYPE::FACEBOOK);
  ASSERT_TRUE(Finish(link));
  ASSERT_EQ(link.Result(), LoginResult::Success);
  game->game[-1] = "A level 5";
  MirrowenHelper::UploadClientDatas({{"gamedata", -1}});
  ASSERT_TRUE(Until([&] { return ServerText("gamedata") == "A level 5"; }));
  Settle();

  // Device B, a guest with its own copy, signs in with A's Facebook account while the
  // service will not record B's device with A's account.
  deviceData = &deviceB;
  bridges.clear();
  RestartDevice();
  StartUp();
  game->game[-1] = "B level 1";
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  const std::string accountB = Me();
  ASSERT_NE(accountB, accountA);
  const std::string stampB = Stamp();
  AddBridge(TYPE::FACEBOOK, "fb-a");
  resolver->choice = ResolveDataConflictResult::SelectServer;
  sync.RefuseDeviceIdUpdates(true);
  auto duplicate = VantorHelper::SocialLogin(TYPE::FACEBOOK);
  ASSERT_TRUE(Finish(duplicate));
  ASSERT_EQ(resolver->asked.size(), 1u);
  EXPECT_EQ(resolver->asked[0].serverTexts["gamedata"], "A level 5");
  auto reported = MirrowenHelper::SyncWithSocialLoginResult(duplicate.Result(), TYPE::FACEBOOK);
  ASSERT_TRUE(Finish(reported));
  EXPECT_EQ(reported.Result(), SyncResult::Fail);
  auto after = MirrowenHelper::SyncWithInitLoginResult(LoginResult::SuccessWithResolveDuplicateLogin, TYPE::FACEBOOK);
  ASSERT_TRUE(Finish(after));
  EXPECT_EQ(after.Result(), SyncResult::Fail);
  EXPECT_EQ(game->game[-1], "B level 1");
  EXPECT_EQ(Stamp(), stampB);
  // Whatever B sends now, A's copy stays A's.
  sync.RefuseDeviceIdUpdates(false);
  const size_t before = sync.requests().Count();
  MirrowenHelper::UploadClientDatas({{"gamedata", -1}});
  ASSERT_TRUE(Until([&] { return sync.requests().Count() > before; }));
  Settle();
  EXPECT_EQ(sync.CopyOf(accountA)->data.front().second, "A level 5");
  EXPECT_EQ(uploadFailures, std::vector<UploadFailReason>{UploadFailReason::SessionExpired});

  // B's next sync on A's account sees A's copy, and the resolver takes it.
  RestartDevice();
  StartUp();
  ASSERT_EQ(Me(), accountA);
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  EXPECT_EQ(game->game[-1], "A level 5");
  EXPECT_EQ(Stamp(), sync.CopyOf(accountA)->lastUpdatedAt);
  EXPECT_EQ(sync.RecordedDevice(accountA), MirrowenHelper::DeviceId());
}

}  // namespace
}  // namespace accounttest
