// Two phones on one social account, through the login and sync services: the first
// connects and uploads its progress; the second, connecting with the same account, is
// shown the first one's last level and either takes that copy or closes the choice, in
// which case neither side is written and the player is told the save failed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "sdk/social/SocialSdk.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/tests/LoginFixture.h"
#include "src/game/cloud/GameData.h"
#include "src/game/cloud/GameDataConverter.h"
#include "src/game/cloud/LevelDataConverter.h"
#include "src/game/scenes/popups/DataSyncConnectPopupHandler.h"
#include "src/game/scenes/popups/DataSyncPermissionPopupHandler.h"
#include "src/game/scenes/popups/DataSyncResultPopupHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/popups/SelectDataPopupHandler.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/game/scenes/tests/PeerBackend.h"
#include "src/network/testing/NetworkTestSupport.h"
#include "src/network/web/WebRequestHelper.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/scene/ScreenLock.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

using account::VantorHelper;
using test::GameLaunch;

// What a player would call their progress: the level records, the game counters with
// the last level, and the wallet.
struct Progress {
  std::string levels, counters, wallet;
  bool operator==(const Progress&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Progress& p) {
  return out << p.levels << " | " << p.counters << " | " << p.wallet;
}

Progress ProgressOnDevice() {
  auto game = std::dynamic_pointer_cast<GameData>(GameDataConverter().LoadFromClient(-1));
  return {LevelDataConverter().LoadFromClient(-1)->ToJsonStr(), game ? game->DataStr + " @" + game->LastLevel : "",
          store::Wallet::ToJson()};
}

class CloudSaveDevicesTest : public ::testing::Test {
 protected:
  // The shipped assets, but with the services at the test's peers.
  void SetUp() override { backend.Start(5); }
  void TearDown() override {
    device.reset();
    ResetProcess();
  }

  // What one process of the game leaves in the login and sync clients, undone, as on
  // another phone; the social SDK there has no sign-in yet.
  static void ResetProcess() {
    accounttest::ResetLoginProcess();
    sdk::social::SocialSdk::Shared().Reset();
  }

  // A phone with nothing stored, the game started on it and logged in.
  void NewDevice() {
    device.reset();
    ResetProcess();
    device = std::make_unique<GameLaunch>(std::make_shared<engine::MemoryPrefsStore>(), "", backend.assetsRoot());
    ASSERT_TRUE(device->StartToTitle());
    ASSERT_TRUE(Run([] { return VantorHelper::IsInitFinished() && VantorHelper::UserId().has_value(); }, 20));
  }
  // Frames, with a short real pause between them for the services' answers, until `until` holds.
  bool Run(const std::function<bool()>& until, double realSeconds = 20) {
    return SvcModule::Network::testing::StepUntil(
        device->t(),
        [&] {
          sdk::ads::MobileAds::Shared().reports().WaitIdle();
          return until();
        },
        1.0 / 60, realSeconds);
  }
  static bool Settled() { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }
  bool Open(const std::string& name) {
    return Run([name] { return scene::Scene::IsPopupOpen(name) && Settled(); });
  }
  // The connect popup opened and its Facebook button pressed.
  void Connect() {
    ASSERT_TRUE(scene::Scene::ShowPopup(DataSyncConnectPopupHandler::kName));
    ASSERT_TRUE(Open(DataSyncConnectPopupHandler::kName));
    GameLaunch::Popup<DataSyncConnectPopupHandler>(DataSyncConnectPopupHandler::kName)->OnClickConnectFacebook();
  }
  // The result popup's message once the connection's work has ended.
  std::string Outcome() {
    EXPECT_TRUE(Run([] {
      return scene::Scene::IsPopupOpen(DataSyncResultPopupHandler::kName) && Settled() &&
             !SvcModule::Utility::ScreenLock::IsLock() &&
             SvcModule::Network::WebRequestHelper::RunningRequestCount() == 0;
    }));
    auto* popup = GameLaunch::Popup<DataSyncResultPopupHandler>(DataSyncResultPopupHandler::kName);
    engine::TextMesh* text = popup ? PopupParts::TextAt(popup, "bg/Message") : nullptr;
    return text ? text->text : "<none>";
  }
  size_t Writes() {
    size_t n = 0;
    for (const auto& r : sync.requests().All())
      n += r.path.ends_with("/UpdateData") || r.path.ends_with("/ReplaceDataIfNotEqual");
    return n;
  }

  test::PeerBackend backend;
  peer::SyncService& sync = backend.sync;
  std::unique_ptr<GameLaunch> device;
};

TEST_F(CloudSaveDevicesTest, TheSecondPhoneTakesTheFirstPhonesCopyOnlyWhenThePlayerChoosesIt) {
  // The first phone: three levels played, one booster used, a richer wallet; then connected.
  NewDevice();
  LevelDataConverter levels;
  levels.SaveToClient(levels.LoadFromJsonStr(R"({"DataStr":"0.900.3.1.0.2.1/1.700.2.1.0.0.1/2.300.1.1.0.4.1/3.0.0.0.1.0.0/"})"));
  GameDataConverter counters;
  counters.SaveToClient(counters.LoadFromJsonStr(
      R"({"DataStr":"1.2.3.0.0.4.0.0.0","LastLevel":"4","UploadTime":"","Key":"gamedata","ConverterKey":"gamedata","Index":-1})"));
  foundation::Json wallet = foundation::Json::parse(store::Wallet::ToJson());
  ASSERT_TRUE(wallet.is_array() && wallet.size() >= 2 && wallet[1].is_number_integer()) << wallet.dump();
  wallet[1] = wallet[1].get<int64_t>() + 345;
  ASSERT_TRUE(store::Wallet::LoadFromJson(wallet.dump(-1), true));
  const Progress first = ProgressOnDevice();
  const std::string firstAccount = *VantorHelper::UserId();
  Connect();
  EXPECT_EQ(Outcome(), scene::LocaleManager::GetString("m_save_success"));
  ASSERT_TRUE(VantorHelper::IsSocialLoggedIn());
  const auto uploaded = sync.CopyOf(firstAccount);
  ASSERT_TRUE(uploaded.has_value());
  ASSERT_EQ(uploaded->data.size(), 4u);
  for (const auto& [key, text] : uploaded->data) {
    SCOPED_TRACE(key);
    if (key == "leveldata") {
      EXPECT_NE(text.find("2.300.1.1.0.4.1/3.0.0.0.1.0.0/"), std::string::npos) << text;
    }
    if (key == "gamedata") {
      EXPECT_NE(text.find("\"LastLevel\":\"4\""), std::string::npos) << text;
    }
  }

  // The second phone, each time a new one with a fresh start, signs in to the same account.
  struct Case {
    const char* what;
    bool takesServer;
  } cases[] = {{"closes the choice", false}, {"takes the server copy", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewDevice();
    const Progress own = ProgressOnDevice();
    ASSERT_NE(own, first);
    const size_t writesBefore = Writes();
    Connect();
    ASSERT_TRUE(Open(SelectDataPopupHandler::kName));
    auto* choice = GameLaunch::Popup<SelectDataPopupHandler>(SelectDataPopupHandler::kName);
    const std::string level = scene::LocaleManager::GetString("m_level") + " 4";
    engine::TextMesh* serverSide = PopupParts::TextAt(choice, "bg/serverTime");
    ASSERT_NE(serverSide, nullptr);
    EXPECT_TRUE(serverSide->text.ends_with(level)) << serverSide->text;
    if (c.takesServer) {
      choice->OnClickServer();
      ASSERT_TRUE(Open(DataSyncPermissionPopupHandler::kName));
      GameLaunch::Popup<DataSyncPermissionPopupHandler>(DataSyncPermissionPopupHandler::kName)->OnClickLoad();
    } else {
      choice->OnClickClose();
    }
    const std::string outcome = Outcome();
    if (c.takesServer) {
      EXPECT_EQ(outcome, scene::LocaleManager::GetString("m_save_success"));
      EXPECT_EQ(ProgressOnDevice(), first);
      continue;
    }
    EXPECT_EQ(outcome, scene::LocaleManager::GetString("m_save_fail"));
    EXPECT_EQ(ProgressOnDevice(), own) << "nothing written on the phone";
    EXPECT_EQ(Writes(), writesBefore) << "nothing uploaded";
    const auto kept = sync.CopyOf(firstAccount);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->lastUpdatedAt, uploaded->lastUpdatedAt);
    EXPECT_EQ(kept->data, uploaded->data) << "the server copy as the first phone left it";
  }
}

}  // namespace
}  // namespace game
