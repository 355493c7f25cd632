// The login-time sync against the sync and login peers: what is written where for each
// outcome, when syncing is allowed, broken replies, the converters' keys, and two
// devices on one social account.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "src/account/sync/Backend.h"
#include "src/account/sync/MirrowenConfig.h"
#include "src/foundation/core/Guid.h"
#include "src/network/config/ConfigManager.h"
#include "src/account/tests/SyncFixture.h"
#include "src/scene/ScreenLock.h"

namespace accounttest {
namespace {

using Entries = peer::SyncService::Entries;
using R = ResolveDataConflictResult;

class SyncClientTest : public SyncTest {
 protected:
  void SetUp() override {
    SyncTest::SetUp();
    FirstRun();
  }
  // A copy on the server that this device has not seen yet; its stamp.
  std::string ChangedCopy(const Entries& objects = {{"gamedata", "srv"}, {"walletdata", "srvw"}}) {
    sync.DropCopy(Me());
    return sync.WriteCopy(Me(), objects);
  }
  void SetStamp(const std::string& stamp) { engine::Prefs::SetString(MirrowenHelper::LAST_UPDATED_AT_KEY, stamp); }
};

TEST_F(SyncClientTest, EachOutcomeWritesWhatItChose) {
  enum class Stamped { Kept, Replaced, Copy };
  struct Case {
    const char* name;
    bool copy, seen;  // a server copy; the device has its stamp
    R choice;
    SyncResult result;
    R second;
    std::vector<std::string> paths;
    bool serverTakesDevice, deviceTakesServer;
    Stamped stamp;
  };
  const std::vector<std::string> load{"LoadDataIfNotEqual"};
  const std::vector<std::string> loadUpdate{"LoadDataIfNotEqual", "UpdateDeviceId"};
  const Case cases[] = {
      {"first sync", false, false, R::None, SyncResult::Success, R::None, {"LoadDataIfNotEqual", "ReplaceDataIfNotEqual"},
       true, false, Stamped::Replaced},
      {"unchanged", true, true, R::SelectServer, SyncResult::Success, R::None, load, false, false, Stamped::Kept},
      {"changed, device chosen", true, false, R::SelectClient, SyncResult::Success, R::SelectClient,
       {"LoadDataIfNotEqual", "UpdateDeviceId", "ReplaceDataIfNotEqual"}, true, false, Stamped::Replaced},
      {"changed, server chosen", true, false, R::SelectServer, SyncResult::Success, R::SelectServer, loadUpdate, false,
       true, Stamped::Copy},
      {"changed, no choice", true, false, R::None, SyncResult::Fail, R::None, loadUpdate, false, false, Stamped::Kept},
      {"changed, no choice possible", true, false, R::Error, SyncResult::Fail, R::Error, loadUpdate, false, false,
       Stamped::Kept},
  };
  int successes = 0;
  MirrowenHelper::OnSuccessDataSync().Subscribe([&] { ++successes; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sync.DropCopy(Me());
    SetStamp("before");
    std::string copyStamp;
    if (c.copy) copyStamp = ChangedCopy();
    if (c.seen) SetStamp(copyStamp);
    const std::string stampBefore = Stamp();
    game->game[-1] = std::string("device ") + c.name;
    resolver->choice = c.choice;
    syncs.clear();
    const int successesBefore = successes;
    const size_t from = sync.requests().Count();

    EXPECT_EQ(LoginSync(), c.result);

    EXPECT_EQ(syncs, (std::vector<std::pair<SyncResult, R>>{{c.result, c.second}}));
    EXPECT_EQ(SyncPaths(from), c.paths);
    EXPECT_EQ(successes - successesBefore, c.result == SyncResult::Success ? 1 : 0);
    const auto copy = sync.CopyOf(Me());
    ASSERT_TRUE(copy.has_value());
    if (c.serverTakesDevice) EXPECT_EQ(copy->data, (Entries{{"gamedata", std::string("device ") + c.name},
                                                            {"walletdata", R"({"coins":10})"}}));
    else EXPECT_EQ(copy->data, (Entries{{"gamedata", "srv"}, {"walletdata", "srvw"}}));
    EXPECT_EQ(game->game[-1], c.deviceTakesServer ? "srv" : std::string("device ") + c.name);
    switch (c.stamp) {
      case Stamped::Kept: EXPECT_EQ(Stamp(), stampBefore); break;
      case Stamped::Replaced: EXPECT_EQ(Stamp(), copy->lastUpdatedAt); break;
      case Stamped::Copy: EXPECT_EQ(Stamp(), copyStamp); break;
    }
    if (c.paths.size() > 1 && c.paths[1] == "UpdateDeviceId") {
      EXPECT_EQ(copy->deviceId, MirrowenHelper::DeviceId());
    }
    EXPECT_TRUE(MirrowenHelper::UseAlwaysSync());  // since the first success
    EXPECT_TRUE(MirrowenHelper::IsSyncInitialized());
    wallet->game[-1] = R"({"coins":10})";
  }
}

// Choosing this device's data replaces the server copy the player was shown, even though
// the device's own stamp is older; a write another device made while the player chose is
// newer than that choice and stays.
TEST_F(SyncClientTest, ChoosingTheDevicesDataReplacesOnlyTheCopyThePlayerSaw) {
  struct Case {
    const char* name;
    bool writtenMeanwhile;
    SyncResult result;
  } cases[] = {
      {"nothing written meanwhile", false, SyncResult::Success},
      {"another device wrote meanwhile", true, SyncResult::Fail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetStamp("before");
    const std::string shown = ChangedCopy();
    std::string meanwhile;
    resolver->whileChoosing = [&] {
      if (c.writtenMeanwhile) meanwhile = sync.WriteCopy(Me(), {{"gamedata", "other device"}});
    };
    resolver->choice = R::SelectClient;
    game->game[-1] = std::string("device ") + c.name;
    EXPECT_EQ(LoginSync(), c.result);
    resolver->whileChoosing = nullptr;
    const auto copy = sync.CopyOf(Me());
    ASSERT_TRUE(copy.has_value());
    if (c.writtenMeanwhile) {
      EXPECT_EQ(copy->lastUpdatedAt, meanwhile);
      EXPECT_EQ(copy->data.front().second, "other device");
      EXPECT_EQ(Stamp(), "before");
    } else {
      EXPECT_NE(copy->lastUpdatedAt, shown);
      EXPECT_EQ(copy->data.front().second, std::string("device ") + c.name);
      EXPECT_EQ(Stamp(), copy->lastUpdatedAt);
    }
  }
}

TEST_F(SyncClientTest, TheDeviceIdIsMadeOnceAndKept) {
  const std::string id = MirrowenHelper::DeviceId();
  EXPECT_EQ(id.size(), 45u);
  EXPECT_EQ(id.substr(36), "_DEVICEID");
  EXPECT_TRUE(foundation::Guid::TryParse(id.substr(0, 36)).has_value());
  MirrowenHelper::Init();
  RestartDevice();
  EXPECT_EQ(MirrowenHelper::DeviceId(), id);
}

TEST_F(SyncClientTest, ABrokenReplyFailsAndKeepsEverything) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"no answer within the idle time-out", [&] { sync.controls().HangNext(1); }},
      {"a 500", [&] { sync.controls().FailNext(1, 500, R"({"result":"success","isEqual":true})"); }},
      {"a body that is not JSON", [&] { sync.controls().FailNext(1, 200, "<html>busy</html>"); }},
      {"a garbled body", [&] { sync.controls().GarbleNext(1); }},
      {"a copy that is not a map", [&] {
         sync.controls().FailNext(1, 200, R"({"result":"success","isEqual":false,"serverData":["x"]})");
       }},
      {"a refused device id", [&] { sync.RefuseDeviceIdUpdates(true); }},
      {"an unknown result", [&] { sync.controls().FailNext(1, 200, R"({"result":"later"})"); }},
      {"no peer", [&] { peer.Stop(); }},
  };
  SetStamp("before");
  const std::string copyStamp = ChangedCopy();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    syncs.clear();
    EXPECT_EQ(LoginSync(), SyncResult::Fail);
    EXPECT_EQ(Stamp(), "before");
    EXPECT_EQ(game->game[-1], R"({"level":1})");
    EXPECT_TRUE(resolver->asked.empty());
    EXPECT_FALSE(MirrowenHelper::UseAlwaysSync());
    EXPECT_EQ(syncs.size(), 1u);
    EXPECT_EQ(expirations, 0);
    sync.RefuseDeviceIdUpdates(false);
  }
  EXPECT_EQ(sync.CopyOf(Me())->lastUpdatedAt, copyStamp);
}

TEST_F(SyncClientTest, OnlyTheServiceVerdictExpiresTheSession) {
  // The words inside a player's save are data.
  ChangedCopy({{"gamedata", "Invalid authentication credentials"}});
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  EXPECT_EQ(game->game[-1], "Invalid authentication credentials");
  EXPECT_EQ(expirations, 0);
  login.ExpireSessions();
  EXPECT_EQ(LoginSync(), SyncResult::Fail);
  EXPECT_EQ(expirations, 1);
  EXPECT_EQ(VantorHelper::CurrentState(), LoginState::SessionExpired);
}

TEST_F(SyncClientTest, SyncsStartedTogetherRunOneAfterTheOther) {
  SetStamp("before");
  ChangedCopy();
  auto first = MirrowenHelper::Sync();
  auto second = MirrowenHelper::Sync();
  ASSERT_TRUE(Finish(first));
  ASSERT_TRUE(Finish(second));
  // The second one saw the stamp the first one took, so nobody had to choose twice.
  EXPECT_EQ(resolver->asked.size(), 1u);
  EXPECT_EQ(second.Result(), std::make_pair(SyncResult::Success, R::None));
  EXPECT_EQ(SyncPaths(), (std::vector<std::string>{"LoadDataIfNotEqual", "UpdateDeviceId", "LoadDataIfNotEqual"}));
}

TEST_F(SyncClientTest, ConvertersNameTheirObjectsAndGetServerObjectsBack) {
  game->indices = {0, 2, 5};
  game->game = {{0, "g0"}, {2, "g2"}, {5, "g5"}};
  EXPECT_EQ(LoginSync(), SyncResult::Success);  // first sync
  EXPECT_EQ(sync.CopyOf(Me())->data,
            (Entries{{"gamedata@0", "g0"}, {"gamedata@2", "g2"}, {"gamedata@5", "g5"}, {"walletdata", R"({"coins":10})"}}));
  EXPECT_NE(sync.requests().All()[0].body.find(R"("keyCounts":4)"), std::string::npos);

  const std::string copyStamp = ChangedCopy(
      {{"gamedata", "G"}, {"gamedata@2", "G2"}, {"leveldata", "L"}, {"gamedata@x", "X"}, {"walletdata", "bad"}});
  journal.clear();
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  ASSERT_EQ(resolver->asked.size(), 1u);
  EXPECT_EQ(resolver->asked[0].server, (std::vector<std::pair<std::string, int32_t>>{{"gamedata", -1}, {"gamedata@2", 2}}));
  EXPECT_EQ(resolver->asked[0].serverStamp, copyStamp);
  // Every converter clears first, even one with no object, then each object is written.
  EXPECT_EQ(journal, (std::vector<std::string>{"clear gamedata", "clear walletdata", "save gamedata", "save gamedata@2"}));
  EXPECT_EQ(game->game[-1], "G");
  EXPECT_EQ(game->game[2], "G2");
  EXPECT_EQ(Stamp(), copyStamp);
  int exceptionLines = 0;
  for (const auto& line : app->log().lines())
    if (line.text.find("ConvertJsonDataToDataObject exception") != std::string::npos ||
        line.text.find("ConvertJsonDataToDataObject_exception") != std::string::npos)  // an assertion's form
      ++exceptionLines;
  EXPECT_EQ(exceptionLines, 4);  // the assertion and the error line, for gamedata@x and the bad wallet
}

TEST_F(SyncClientTest, AnEnvironmentChangeMovesTheSettingsButNotTheTransport) {
  using account::sync::MirrowenConfig;
  using SvcBQConfig::ConfigManager;
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  const auto root = account::sync::Backend::apiRootUrl();
  ASSERT_EQ(root, peer.baseUrl() + sync.root());
  WriteConfig(peer.baseUrl(), "http://127.0.0.1:9");
  ConfigManager::ResetForTesting();
  MirrowenConfig::AfterAssembliesLoaded();
  ConfigManager::SetTargetEnvironment(SvcBQConfig::Environment::Staging);
  EXPECT_EQ(MirrowenConfig::Url(), "http://127.0.0.1:9" + sync.root());
  EXPECT_EQ(account::sync::Backend::apiRootUrl(), root);
  EXPECT_EQ(LoginSync(), SyncResult::Success);  // still the peer
}

class SyncAllowanceTest : public SyncTest {
 protected:
  SyncAllowanceTest() { anonymous = false; }
};

TEST_F(SyncAllowanceTest, AGuestSyncsOnlyOnceASyncHasSucceededOrASocialAccountIsLinked) {
  FirstRun();
  EXPECT_EQ(LoginSync(), SyncResult::NotAllowed);
  EXPECT_EQ(syncs, (std::vector<std::pair<SyncResult, R>>{{SyncResult::NotAllowed, R::None}}));
  EXPECT_FALSE(MirrowenHelper::IsSyncInitialized());
  EXPECT_EQ(sync.requests().Count(), 0u);

  AddBridge(TYPE::FACEBOOK, "fb-1");
  auto linked = VantorHelper::SocialLogin(TYPE::FACEBOOK);
  ASSERT_TRUE(Finish(linked));
  ASSERT_EQ(linked.Result(), LoginResult::Success);
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  auto logout = VantorHelper::SocialLogout();
  ASSERT_TRUE(Finish(logout));
  ASSERT_FALSE(VantorHelper::IsSocialLoggedIn());
  EXPECT_TRUE(MirrowenHelper::IsAllowedDataSync());

  // A new process whose log-in failed: no request, but syncing has been tried.
  RestartDevice();
  EXPECT_FALSE(MirrowenHelper::IsSyncInitialized());
  const size_t before = sync.requests().Count();
  EXPECT_EQ(LoginSync(LoginResult::SvcLoginFail), SyncResult::Fail);
  EXPECT_EQ(sync.requests().Count(), before);
  EXPECT_TRUE(MirrowenHelper::IsSyncInitialized());

  // A lock someone else holds is theirs; one the sync takes is released.
  StartUp();
  using SvcModule::Core::ScreenLock;
  ScreenLock::Lock(true);
  EXPECT_EQ(LoginSync(), SyncResult::Success);
  EXPECT_TRUE(ScreenLock::IsLock());
  ScreenLock::Unlock();
  bool lockedDuring = false;
  auto task = MirrowenHelper::SyncWithInitLoginResult(LoginResult::Success, TYPE::NONE);
  lockedDuring = ScreenLock::IsLock();
  ASSERT_TRUE(Finish(task));
  EXPECT_TRUE(lockedDuring);
  EXPECT_FALSE(ScreenLock::IsLock());
}

}  // namespace
}  // namespace accounttest
