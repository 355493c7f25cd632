// The choice between the device's save data and the server copy, and the popups around
// a cloud save, in the running game: which differences reach the player, what the choice
// shows, that only a confirmed choice answers, and how a sign-in that fails is reported.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "src/account/sync/DataObjectBase.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/foundation/core/Json.h"
#include "src/game/cloud/AchievementDataConverter.h"
#include "src/game/cloud/GameDataConverter.h"
#include "src/game/cloud/LevelDataConverter.h"
#include "src/game/cloud/WalletDataConverter.h"
#include "src/game/scenes/popups/DataConflictResolver.h"
#include "src/game/scenes/popups/DataSyncConnectPopupHandler.h"
#include "src/game/scenes/popups/DataSyncPermissionPopupHandler.h"
#include "src/game/scenes/popups/DataSyncResultPopupHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/popups/SelectDataPopupHandler.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/scene/ScreenLock.h"

namespace game {
namespace {

using account::sync::DataObjectMap;
using Result = account::sync::ResolveDataConflictResult;
using test::GameLaunch;

// A save-data object as it arrives: nothing but its wire text.
struct WireObject final : account::sync::DataObjectBase {
  explicit WireObject(std::string text) : text(std::move(text)) {}
  std::string text;
  // Hands the text back unparsed, even when it is broken JSON. That is how a damaged server copy
  // gets as far as the resolver.
  std::string ToJsonStr() const override { return text; }
};

std::string Game(const std::string& lastLevel, const std::string& uploadTime = "05/14/2024 13:05:22") {
  // The values are pasted in without escaping, so they must not contain quotes or backslashes. The
  // level is a JSON string, not a number, as in "LastLevel":"7".
  return R"({"DataStr":"0.0.0.0.0.0.0.0.0","LastLevel":")" + lastLevel + R"(","UploadTime":")" + uploadTime +
         R"(","Key":"gamedata","ConverterKey":"gamedata","Index":-1})";
}

// Each part is optional because a part that is absent and a part with unusable text are different
// cases. An unset one gets no entry in the map at all.
struct Copy {
  std::optional<std::string> game, wallet, level, achievement;
  DataObjectMap Map() const {
    DataObjectMap map;
    auto put = [&](const char* key, const std::optional<std::string>& text) {
      if (text) map.emplace(key, std::make_shared<WireObject>(*text));
    };
    put("gamedata", game);
    put("walletdata", wallet);
    put("leveldata", level);
    put("achievementdata", achievement);
    return map;
  }
};

// The common starting point: the tests copy it and change one part, so the changed part explains
// the result. Its last level 7 is what the device side of the choice must show.
const Copy kDevice{Game("7"), R"(["coin", 120, "hammer", 2])", R"({"DataStr":"0.10.3.1.0.0.0/"})",
                   R"({"DataStr":"0/000."})"};

// Stands in for the settings popup that the cloud-save popups send the player back to.
class SettingStandIn : public PlayPopup {
 public:
  // The name has to match the one the cloud-save popups ask for, and also the name of the object
  // made in Build.
  SettingStandIn() : PlayPopup("SettingPopup") {}
  static void Build(engine::Object* popups) {
    // The handler must be on the object before it is registered, so the scene gets a complete
    // popup.
    engine::Object* member = PopupParts::BuildMember("SettingPopup", popups);
    member->AddComponent<SettingStandIn>();
    scene::Scene::RegistPopup(member);
  }

 protected:
  void Enter(const std::any&) override {}
  // Closes with an empty answer, so the back key works here as on the other popups.
  void OnEscape() override { Close(std::any()); }
};

// Runs the resolver and the popups in a started game. The tests press the handlers' buttons
// directly, then run frames until the popup stack has settled, since a popup still in transition
// is not ready for the next step.
class CloudSavePopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.StartToTitle());
    SettingStandIn::Build(engine::Object::Find(scene::Scene::kPopupWndName));
  }
  bool Run(const std::function<bool()>& until, double seconds = 5) { return g.RunWithAds(seconds, until); }
  static bool Settled() { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }
  bool Open(const std::string& name) {
    // Shows nothing itself: it waits for a popup that the code under test opens. Requiring Settled
    // as well means that its opening transition has ended.
    return Run([name] { return scene::Scene::IsPopupOpen(name) && Settled(); });
  }
  // The resolver started on the two copies; its answer once it has one.
  engine::Task<Result> Resolve(const Copy& server, const Copy& device = kDevice) {
    // The resolver takes the device's copy before the server's, the reverse of this helper's own
    // parameters. The returned task stays pending while the player is being asked.
    return resolver.Execute("", device.Map(), "", server.Map());
  }
  static SelectDataPopupHandler* Choice() { return GameLaunch::Popup<SelectDataPopupHandler>(SelectDataPopupHandler::kName); }
  static std::string TextOf(const engine::Component* popup, const std::string& path) {
    // A missing text gives a visible marker instead of a null access, so a comparison fails with a
    // readable message.
    engine::TextMesh* text = PopupParts::TextAt(popup, path);
    return text ? text->text : "<none>";
  }

  GameLaunch g;
  DataConflictResolver resolver;
};

TEST_F(CloudSavePopupsTest, OnlyALastLevelOrAWalletThePlayerWouldRecogniseIsPutToThem) {
  Copy oneCoinMore = kDevice;
  oneCoinMore.wallet = R"(["coin", 121, "hammer", 2])";
  Copy fartherOn = kDevice;
  fartherOn.game = Game("12");
  Copy otherLevels = kDevice;
  otherLevels.level = R"({"DataStr":"0.900.3.1.0.0.0/1.0.0.0.1.0.0/"})";
  // Built on the copy with the other last level, which alone would raise the question. So the
  // missing part must be what prevents it; the copy without a wallet works the same way.
  Copy noAchievements = fartherOn;
  noAchievements.achievement.reset();
  Copy noWallet = fartherOn;
  noWallet.wallet.reset();
  Copy notAGame = kDevice;
  // Valid JSON in the shape of the achievement data, without a last level. The next copy is cut
  // off in the middle, so that one does not parse at all.
  notAGame.game = R"({"DataStr":"0/000."})";
  Copy unreadable = kDevice;
  unreadable.game = "{\"LastLevel\":";
  struct Case {
    const char* what;
    Copy server;
    bool asks;
  } cases[] = {
      {"same level, wallets one count apart", oneCoinMore, true},
      {"another last level", fartherOn, true},
      {"same level and wallet, other level records", otherLevels, false},
      {"server copy without achievements", noAchievements, false},
      {"server copy without a wallet", noWallet, false},
      {"server game object of another kind", notAGame, false},
      {"server game object that does not read", unreadable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Task<Result> answer = Resolve(c.server);
    if (!c.asks) {
      // When nothing is asked, the task is finished before a single frame runs. The answer is
      // Error both for copies that can't be compared and for those that differ only in level
      // records.
      ASSERT_TRUE(answer.IsCompletedSuccessfully());
      EXPECT_EQ(answer.Result(), Result::Error);
      EXPECT_FALSE(scene::Scene::IsPopupOpen(SelectDataPopupHandler::kName));
      continue;
    }
    ASSERT_TRUE(Open(SelectDataPopupHandler::kName));
    EXPECT_FALSE(answer.IsCompleted());
    Choice()->OnClickClose();
    // Closing the choice answers None, which is distinct from Error: the player was asked and
    // picked neither side. Settled keeps the next row from starting during the closing transition.
    ASSERT_TRUE(Run([&] { return answer.IsCompleted() && Settled(); }));
    EXPECT_EQ(answer.Result(), Result::None);
  }
  // The game as started has its resolver in the sync client, ready at once.
  EXPECT_TRUE(account::sync::MirrowenHelper::IsReadyToResolveDuplicateLogin());
  // A device copy without its game object cannot be compared either.
  Copy headless = kDevice;
  // The server copy is one that would raise the question, so the missing device part must be what
  // stops it.
  headless.game.reset();
  engine::Task<Result> answer = Resolve(fartherOn, headless);
  ASSERT_TRUE(answer.IsCompletedSuccessfully());
  EXPECT_EQ(answer.Result(), Result::Error);
}

TEST_F(CloudSavePopupsTest, TheGamesOwnSaveObjectsAreComparedByLevelAndWallet) {
  // The copies as the game's converters make them and read them back from the server.
  auto copyOf = [](const std::string& walletText) {
    DataObjectMap map;
    AchievementDataConverter achievements;
    GameDataConverter game;
    LevelDataConverter levels;
    WalletDataConverter wallet;
    map.emplace("gamedata", game.LoadFromClient(-1));
    map.emplace("walletdata", walletText.empty() ? wallet.LoadFromClient(-1) : wallet.LoadFromJsonStr(walletText));
    map.emplace("leveldata", levels.LoadFromClient(-1));
    map.emplace("achievementdata", achievements.LoadFromClient(-1));
    return map;
  };
  const DataObjectMap device = copyOf("");
  const std::string walletText = device.find("walletdata")->second->ToJsonStr();
  // One wallet is built from the client and the other from its JSON text. They must compare as
  // equal, or every sync would ask the player about identical data.
  engine::Task<Result> same = resolver.Execute("", device, "", copyOf(walletText));
  ASSERT_TRUE(same.IsCompletedSuccessfully());
  EXPECT_EQ(same.Result(), Result::Error);

  foundation::Json items = foundation::Json::parse(walletText);
  ASSERT_TRUE(items.is_array() && items.size() >= 2 && items[1].is_number_integer()) << walletText;
  // The list alternates names and counts, so index 1 is the first item's count. The assertion
  // above guards against another layout, and one more of that item is enough to raise the
  // question.
  items[1] = items[1].get<int64_t>() + 1;
  engine::Task<Result> richer = resolver.Execute("", device, "", copyOf(items.dump(-1)));
  ASSERT_TRUE(Open(SelectDataPopupHandler::kName));
  Choice()->OnClickClose();
  ASSERT_TRUE(Run([&] { return richer.IsCompleted() && Settled(); }));
  EXPECT_EQ(richer.Result(), Result::None);
}

TEST_F(CloudSavePopupsTest, TheChoiceShowsBothSidesAndAServerCopyWithoutATimeAsDashes) {
  struct Case {
    const char* uploadTime;
    const char* server;
  } cases[] = {
      {"", SelectDataPopupHandler::kNoTime},
      {"05/14/2024 13:05:22", "2024.05.14\n13:05\n{level} 12"},
      {"not a date", "0001.01.01\n00:00\n{level} 12"},
  };
  const std::string level = scene::LocaleManager::GetString("m_level");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uploadTime);
    Copy server = kDevice;
    server.game = Game("12", c.uploadTime);
    engine::Task<Result> answer = Resolve(server);
    ASSERT_TRUE(Open(SelectDataPopupHandler::kName));
    std::string expected = c.server;
    // The 7 is the length of the placeholder "{level}", which is replaced by the word in the
    // current language. The dashes contain no placeholder and stay as they are.
    if (auto at = expected.find("{level}"); at != std::string::npos) expected.replace(at, 7, level);
    EXPECT_EQ(TextOf(Choice(), "bg/serverTime"), expected);
    const std::string device = TextOf(Choice(), "bg/clientTime");
    // The device's date and time are not pinned; only the end of the text and its three lines are.
    // The cut is the word's length plus two, for the space and the digit 7.
    EXPECT_EQ(device.substr(device.size() - level.size() - 2), level + " 7") << device;
    EXPECT_EQ(std::count(device.begin(), device.end(), '\n'), 2) << device;
    if (std::string(c.uploadTime).empty()) g.Picture("select_data_popup");
    Choice()->OnClickClose();
    ASSERT_TRUE(Run([&] { return answer.IsCompleted() && Settled(); }));
  }
}

TEST_F(CloudSavePopupsTest, AChoiceOpenWhileTheLanguageChangesIsRedrawnInTheNewOne) {
  Copy server = kDevice;
  server.game = Game("12", "");
  engine::Task<Result> answer = Resolve(server);
  ASSERT_TRUE(Open(SelectDataPopupHandler::kName));
  for (const char* language : {"JP", "KR", "EN"}) {
    SCOPED_TRACE(language);
    engine::Prefs::SetString(scene::LocaleManager::LanguageKey, language);
    scene::LocaleManager::ChangeLocaleLanguage();
    // The popup stays open throughout, so its texts have to be renewed by the change itself; two
    // frames give it time to do so.
    g.t().RunFrames(2);
    EXPECT_EQ(TextOf(Choice(), "bg/BtnClient"), scene::LocaleManager::GetString("m_sync_device"));
    EXPECT_EQ(TextOf(Choice(), "bg/BtnServer"), scene::LocaleManager::GetString("m_sync_server"));
    const std::string device = TextOf(Choice(), "bg/clientTime");
    const std::string level = scene::LocaleManager::GetString("m_level") + " 7";
    EXPECT_EQ(device.substr(device.size() - level.size()), level) << device;
    // The dashes hold no words, so they must be the same in each of the three languages.
    EXPECT_EQ(TextOf(Choice(), "bg/serverTime"), SelectDataPopupHandler::kNoTime);
    g.Picture(std::string("select_data_popup-") + language);
  }
  EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
  Choice()->OnClickClose();
  ASSERT_TRUE(Run([&] { return answer.IsCompleted() && Settled(); }));
}

TEST_F(CloudSavePopupsTest, OnlyAConfirmedChoiceAnswersAndTheBackKeyReturnsToTheSettings) {
  Copy server = kDevice;
  server.game = Game("12");
  engine::Task<Result> answer = Resolve(server);
  ASSERT_TRUE(Open(SelectDataPopupHandler::kName));
  // Picking a side opens a confirmation on top and answers nothing yet. Closing that confirmation
  // leads back to the choice with the task still pending, and the same side can be picked again.
  Choice()->OnClickServer();
  ASSERT_TRUE(Open(DataSyncPermissionPopupHandler::kName));
  g.Picture("data_sync_permission_popup");
  GameLaunch::Popup<DataSyncPermissionPopupHandler>(DataSyncPermissionPopupHandler::kName)->OnClickClose();
  ASSERT_TRUE(Run([] { return !scene::Scene::IsPopupOpen(DataSyncPermissionPopupHandler::kName) && Settled(); }));
  EXPECT_TRUE(scene::Scene::IsPopupOpen(SelectDataPopupHandler::kName));
  EXPECT_FALSE(answer.IsCompleted());
  Choice()->OnClickServer();
  ASSERT_TRUE(Open(DataSyncPermissionPopupHandler::kName));
  GameLaunch::Popup<DataSyncPermissionPopupHandler>(DataSyncPermissionPopupHandler::kName)->OnClickLoad();
  ASSERT_TRUE(Run([&] { return answer.IsCompleted() && Settled(); }));
  EXPECT_EQ(answer.Result(), Result::SelectServer);

  answer = Resolve(server);
  ASSERT_TRUE(Open(SelectDataPopupHandler::kName));
  Choice()->OnClickClient();
  ASSERT_TRUE(Open(DataSyncPermissionPopupHandler::kName));
  GameLaunch::Popup<DataSyncPermissionPopupHandler>(DataSyncPermissionPopupHandler::kName)->OnClickLoad();
  ASSERT_TRUE(Run([&] { return answer.IsCompleted() && Settled(); }));
  EXPECT_EQ(answer.Result(), Result::SelectClient);

  answer = Resolve(server);
  ASSERT_TRUE(Open(SelectDataPopupHandler::kName));
  scene::Scene::Escape();
  // Settled is left out here because the settings popup opens right after the answer; the Open
  // below waits for that one.
  ASSERT_TRUE(Run([&] { return answer.IsCompleted(); }));
  EXPECT_EQ(answer.Result(), Result::None);
  EXPECT_TRUE(Open("SettingPopup"));
}

TEST_F(CloudSavePopupsTest, ALockOnWhenTheResolverStartsIsOffBeforeThePlayerIsAsked) {
  Copy server = kDevice;
  server.game = Game("12");
  SvcModule::Utility::ScreenLock::Lock("Upload Data...");
  ASSERT_TRUE(SvcModule::Utility::ScreenLock::IsLock());
  engine::Task<Result> answer = Resolve(server);
  // Checked without running a frame: the lock must be gone by the time Execute returns, or the
  // player could not press a button of the choice.
  EXPECT_FALSE(SvcModule::Utility::ScreenLock::IsLock());
  ASSERT_TRUE(Open(SelectDataPopupHandler::kName));
  Choice()->OnClickClose();
  ASSERT_TRUE(Run([&] { return answer.IsCompleted() && Settled(); }));
}

TEST_F(CloudSavePopupsTest, TheResultPopupSaysWhatHappenedAndItsBackKeyReturnsToTheSettings) {
  struct Case {
    SYNC_MESSAGE kind;
    const char* key;
  } cases[] = {
      {SYNC_MESSAGE::SAVEFAIL, "m_save_fail"},       {SYNC_MESSAGE::SAVESUCCESS, "m_save_success"},
      {SYNC_MESSAGE::LOADFAIL, "m_load_fail"},       {SYNC_MESSAGE::LOADSUCCESS, "m_load_success"},
      {SYNC_MESSAGE::CONNECTFAIL, "m_connect_fail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(scene::Scene::ShowPopup(DataSyncResultPopupHandler::kName, std::any(c.kind)));
    ASSERT_TRUE(Open(DataSyncResultPopupHandler::kName));
    auto* popup = GameLaunch::Popup<DataSyncResultPopupHandler>(DataSyncResultPopupHandler::kName);
    EXPECT_EQ(TextOf(popup, "bg/Message"), scene::LocaleManager::GetString(c.key));
    // A lookup that falls back to the key would satisfy the comparison above on both sides, so the
    // text must also differ from the key.
    EXPECT_NE(TextOf(popup, "bg/Message"), c.key) << "no text in the string table";
    if (c.kind == SYNC_MESSAGE::SAVEFAIL) g.Picture("data_sync_result_popup");
    scene::Scene::Escape();
    ASSERT_TRUE(Open("SettingPopup"));
    scene::Scene::ClosePopup("SettingPopup");
    // The popup stack has to be empty before the next row, or its result popup would open on top
    // of the settings.
    ASSERT_TRUE(Run([] { return !scene::Scene::IsPopupOpen() && Settled(); }));
  }
}

TEST_F(CloudSavePopupsTest, ASignInThatFailsSaysSoAndLeavesTheScreenFree) {
  ASSERT_TRUE(scene::Scene::ShowPopup(DataSyncConnectPopupHandler::kName));
  ASSERT_TRUE(Open(DataSyncConnectPopupHandler::kName));
  g.Picture("data_sync_connect_popup");
  // Offline there is no session to link a social account to.
  GameLaunch::Popup<DataSyncConnectPopupHandler>(DataSyncConnectPopupHandler::kName)->OnClickConnectFacebook();
  ASSERT_TRUE(Open(DataSyncResultPopupHandler::kName));
  EXPECT_FALSE(scene::Scene::IsPopupOpen(DataSyncConnectPopupHandler::kName));
  // Connecting may lock the screen while it works; after a failure the lock must be off, or the
  // player could not leave the result popup.
  EXPECT_FALSE(SvcModule::Utility::ScreenLock::IsLock());
  auto* result = GameLaunch::Popup<DataSyncResultPopupHandler>(DataSyncResultPopupHandler::kName);
  EXPECT_EQ(result->syncMessage, SYNC_MESSAGE::CONNECTFAIL);

  // The back key on the connect popup and on the confirmation goes back to the settings.
  for (const char* name : {DataSyncConnectPopupHandler::kName, DataSyncPermissionPopupHandler::kName}) {
    SCOPED_TRACE(name);
    // Each round begins with the result popup open, left by the failed sign-in or by the end of
    // the round before. That is why the loop opens it again in its last steps.
    scene::Scene::ClosePopup(DataSyncResultPopupHandler::kName);
    ASSERT_TRUE(Run([] { return !scene::Scene::IsPopupOpen() && Settled(); }));
    std::optional<bool> answer;
    ASSERT_TRUE(scene::Scene::ShowPopup(name, {}, [&](const std::any& r) {
      // The pointer form of any_cast tests the type first, so an answer that is not a bool leaves
      // the optional empty instead of throwing. The captured local lives until the end of the
      // round, after the popup has closed.
      answer = std::any_cast<bool>(&r) ? std::optional<bool>(std::any_cast<bool>(r)) : std::nullopt;
    }));
    ASSERT_TRUE(Open(name));
    scene::Scene::Escape();
    ASSERT_TRUE(Open("SettingPopup"));
    // The confirmation must report a plain false on the back key, because a caller is waiting for
    // its yes or no. For the connect popup only the return to the settings is checked.
    if (std::string(name) == DataSyncPermissionPopupHandler::kName) {
      EXPECT_EQ(answer, std::optional<bool>(false));
    }
    scene::Scene::ClosePopup("SettingPopup");
    ASSERT_TRUE(Run([] { return !scene::Scene::IsPopupOpen() && Settled(); }));
    ASSERT_TRUE(scene::Scene::ShowPopup(DataSyncResultPopupHandler::kName, std::any(SYNC_MESSAGE::SAVEFAIL)));
    ASSERT_TRUE(Open(DataSyncResultPopupHandler::kName));
  }
}

}  // namespace
}  // namespace game
