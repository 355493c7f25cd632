// The settings popup and the popups it leads to, in the running game: the switches and
// what they store and start, the consent button by country, the account id, the language
// change redrawing what is open, the game-services sign-in and screens, and the
// store-update popup's close button and store link.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioService.h"
#include "engine/input/UIItem.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "engine/render/GlyphQuery.h"
#include "engine/core/Utf8.h"
#include "sdk/gameservices/PlayGames.h"
#include "sdk/notifications/LocalNotification.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/popups/AccountDeletionHelper.h"
#include "src/foundation/sound/ClipInfo.h"
#include "src/foundation/sound/TLSound.h"
#include "src/game/scenes/Director.h"
#include "src/game/duelscene/MatchPlayScene.h"
#include "src/game/scenes/LevelScene.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/shop/ShopPopups.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/GooglePlayPopupHandler.h"
#include "src/game/scenes/popups/LanguagePopupHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/popups/SettingPopupHandler.h"
#include "src/game/scenes/popups/StoreUpdatePopupHandler.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/native/NativeInterface.h"
#include "src/platform/storeupdate/StoreUpdateChecker.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"

namespace game {
namespace {

using sdk::gameservices::PlayGames;
using sdk::notifications::LocalNotification;
using SvcModule::StoreUpdateBase::StoreUpdateChecker;
using SvcModule::StoreUpdateBase::UpdatePriority;
using SvcModule::StoreUpdateBase::VersionSuggestion;

struct CountryDevice final : platform::NativeInterfaceBase {
  std::string locale = "US";
  std::string GetCurrentLocaleID() override { return locale; }
};

// Counts the "PopupInit" messages the current scene hears.
struct PopupInitEar final : engine::Component {
  int heard = 0;
  void Awake() override {
    HandleWith("PopupInit", [this](const std::any&) -> std::any {
      ++heard;
      return {};
    });
  }
};

class SettingPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayGames::Shared().Reset();
    ASSERT_TRUE(g.StartToTitle());
    LocalNotification::instance().Reset();
    data = Root::Data();
    ASSERT_TRUE(data && data->options);
  }
  void TearDown() override {
    platform::NativeInterface::SetImpl(nullptr);
    StoreUpdateChecker::SetVersionSuggestion(std::nullopt);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    account::VantorHelper::SetLoggedInType(account::LoginBridge::TYPE::NONE);
    account::VantorHelper::SetInfo(std::nullopt);
    PlayGames::Shared().Reset();
    LocalNotification::instance().Reset();
  }
  bool Open(const std::string& name) {
    closed = false;
    if (!scene::Scene::ShowPopup(name, {}, [this](const std::any&) { closed = true; })) return false;
    return Settled();
  }
  bool Settled() {
    return g.t().RunUntil([] { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }, 5);
  }
  bool Closed() { return g.t().RunUntil([this] { return closed && !scene::Scene::IsPopupClosing(); }, 5); }
  int Plays(const std::string& clip) { return g.t().app().Service<engine::AudioService>().PlayCount(clip); }
  std::string StoredOptions() { return engine::Prefs::GetString(data->options->key.value_or("")); }
  // Every text shown under the open popup, with the font it is drawn in.
  static std::vector<const engine::TextMesh*> ShownTexts() {
    std::vector<const engine::TextMesh*> out;
    if (engine::Object* popup = scene::Scene::CurrentPopup())
      for (const engine::TextMesh* t : popup->GetComponentsInChildren<engine::TextMesh>(false))
        if (!t->text.empty()) out.push_back(t);
    return out;
  }
  // An Android phone of the Google store.
  static void UseGoogleStore() {
    platform::ConfigurationTable table = platform::PlatformContext::GetConfigurationTable();
    table.storeType = platform::StoreType::GoogleStore;
    platform::PlatformContext::SetConfigurationTable(table);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  }
  // The font the language gives a label.
  static std::shared_ptr<engine::FontAsset> LanguageFont() {
    engine::Object* probe = engine::Object::Create("probe");
    auto* text = probe->AddComponent<engine::TextMesh>();
    PopupParts::SetText(text, "x");
    auto font = text->fontAsset();
    engine::Object::Destroy(probe);
    return font;
  }
  template <class H>
  H* Popup(const char* name) {
    return g.Popup<H>(name);
  }

  test::GameLaunch g;
  std::shared_ptr<Data::Root> data;
  bool closed = false;
};

TEST_F(SettingPopupsTest, TheSwitchesStoreTheOptionsAndDriveTheMusicAndTheReminders) {
  auto* h = Popup<SettingPopupHandler>(SettingPopupHandler::kName);
  ASSERT_TRUE(Open(SettingPopupHandler::kName));
  g.Picture("popup-setting-EN");
  Director* director = Director::InstanceIfAny();
  ASSERT_NE(director, nullptr);
  const std::string music = director->bgmName;

  auto playing = [&] {
    SvcModule::TLSound::ClipInfo* clip = SvcModule::TLSound::TLSound::Instance().FindClipInfoByName(music);
    return clip && clip->IsPlaying();
  };
  ASSERT_TRUE(g.t().RunUntil(playing, 3));
  h->OnClickSettingBgm();
  EXPECT_NE(StoredOptions().find("\"bgm\":false"), std::string::npos) << StoredOptions();
  EXPECT_EQ(h->bgm->spriteName, "icon_bgm_off");
  g.t().RunFor(1.0);  // the music fades out
  EXPECT_FALSE(playing()) << "switched off: the music stops and no music starts";
  h->OnClickSettingBgm();
  EXPECT_NE(StoredOptions().find("\"bgm\":true"), std::string::npos) << StoredOptions();
  g.t().RunFor(1.0);
  EXPECT_TRUE(playing()) << "switched on: the music starts again";

  // The reminders: on from the start, so some are scheduled once the options ask again.
  h->OnClickSettingNotice();
  EXPECT_FALSE(data->options->record().notice);
  EXPECT_NE(StoredOptions().find("\"notice\":false"), std::string::npos);
  EXPECT_TRUE(LocalNotification::instance().Scheduled().empty()) << "off cancels every reminder";
  EXPECT_FALSE(h->noticheck->activeSelf());
  h->OnClickSettingNotice();
  EXPECT_TRUE(data->options->record().notice);
  EXPECT_FALSE(LocalNotification::instance().Scheduled().empty()) << "on schedules them again";
  EXPECT_TRUE(h->noticheck->activeSelf());
}

TEST_F(SettingPopupsTest, TheConsentButtonShowsOnlyWhereTheCountryAsksForConsent) {
  const struct {
    const char* country;
    bool shown;
  } cases[] = {{"DE", true}, {"FR", true}, {"US", false}, {"KR", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.country);
    // The device's country is read once a run, so each case is a run of its own.
    g.NextRun();
    auto device = std::make_shared<CountryDevice>();
    device->locale = c.country;
    platform::NativeInterface::SetImpl(device);
    ASSERT_TRUE(g.StartToTitle());
    auto* h = Popup<SettingPopupHandler>(SettingPopupHandler::kName);
    ASSERT_TRUE(Open(SettingPopupHandler::kName));
    EXPECT_EQ(h->consentStatusButton->activeSelf(), c.shown);
    if (c.shown) {
      h->OnClickConsentStatusButton();
      EXPECT_FALSE(h->clickableColliders.front()->enabled()) << "no second button while the form is up";
    }
  }
}

TEST_F(SettingPopupsTest, TheIdCopiesCloseTellsTheSceneAndConnectWhileSignedInOnlyCloses) {
  auto* h = Popup<SettingPopupHandler>(SettingPopupHandler::kName);
  // Before the first login there is no id: the line is empty and inert.
  account::VantorHelper::SetInfo(std::nullopt);
  ASSERT_TRUE(Open(SettingPopupHandler::kName));
  EXPECT_EQ(h->vantorIdText->text, "");
  h->OnClickVantorID();
  EXPECT_EQ(h->vantorIdText->text, "");
  EXPECT_EQ(engine::Application::systemCopyBuffer(), "");
  scene::Scene::ClosePopup(SettingPopupHandler::kName);
  ASSERT_TRUE(Closed());

  account::VantorHelper::LoginInfo info;
  info.userId = "player-42";
  info.password = "pw-not-shown";
  account::VantorHelper::SetInfo(info);
  ASSERT_TRUE(Open(SettingPopupHandler::kName));
  EXPECT_EQ(h->vantorIdText->text, "ID : player-42");
  g.Picture("popup-setting-id");
  h->OnClickVantorID();
  EXPECT_EQ(h->vantorIdText->text, "Copied!");
  EXPECT_EQ(engine::Application::systemCopyBuffer(), "player-42");

  auto* ear = scene::Scene::CurrentScene()->AddComponent<PopupInitEar>();
  const int clicks = Plays("button_click");
  h->OnClickClose();
  ASSERT_TRUE(Closed());
  EXPECT_EQ(ear->heard, 1);
  EXPECT_EQ(Plays("button_click"), clicks + 1);
  ASSERT_TRUE(Open(SettingPopupHandler::kName));
  EXPECT_NE(h->vantorIdText->text, "Copied!") << "a new opening shows the id again";
  scene::Scene::Escape();
  ASSERT_TRUE(Closed());
  EXPECT_EQ(ear->heard, 2) << "the back key does the same";

  account::VantorHelper::SetLoggedInType(account::LoginBridge::TYPE::FACEBOOK);
  ASSERT_TRUE(Open(SettingPopupHandler::kName));
  EXPECT_FALSE(h->dataSyncBtn[0]->activeSelf());
  EXPECT_TRUE(h->dataSyncBtn[1]->activeSelf());
  h->OnClickConnect();
  ASSERT_TRUE(Closed());
  g.t().RunFrames(10);
  EXPECT_FALSE(scene::Scene::IsPopupOpen()) << "nothing queued after it";
}

// The popup closes up around what it does not show: no gap where the consent button is
// hidden, no empty box where there is no account id, and the panel ends below its last
// row. The three switches are drawn alike.
TEST_F(SettingPopupsTest, TheRowsCloseUpAroundWhatIsHiddenAndTheSwitchesLookAlike) {
  for (const char* country : {"DE", "US"}) {
    g.NextRun();
    auto device = std::make_shared<CountryDevice>();
    device->locale = country;
    platform::NativeInterface::SetImpl(device);
    ASSERT_TRUE(g.StartToTitle());
    auto* h = Popup<SettingPopupHandler>(SettingPopupHandler::kName);
    for (const bool account : {false, true}) {
      SCOPED_TRACE(std::string(country) + (account ? " with an account" : " without an account"));
      if (account) {
        account::VantorHelper::LoginInfo info;
        info.userId = "player-42";
        account::VantorHelper::SetInfo(info);
      } else {
        account::VantorHelper::SetInfo(std::nullopt);
      }
      ASSERT_TRUE(Open(SettingPopupHandler::kName));
      g.Picture(std::string("popup-setting-layout-") + country + (account ? "-id" : ""));
      engine::Object* body = h->gameObject()->transform().Find("bg")->gameObject();
      EXPECT_EQ(body->transform().Find("BtnVantorId")->gameObject()->activeSelf(), account) << "no empty id box";
      // The shown rows of the lower part, top to bottom, as (top, bottom) edges.
      std::vector<std::pair<float, float>> rows;
      for (const char* name : {"BtnSupport", "BtnConsent", "CloudLabel", "BtnConnect", "BtnVantorId", "BtnDeleteAccount"}) {
        engine::Object* row = body->transform().Find(name)->gameObject();
        if (!row->activeInHierarchy()) continue;
        const float y = row->transform().position().y;
        auto* box = row->GetComponent<engine::BoxCollider>();
        const float half = box ? box->size.y / 2 : 0.25f;
        rows.emplace_back(y + half, y - half);
      }
      ASSERT_GE(rows.size(), 4u);
      for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_LT(rows[i].first, rows[i - 1].second) << "row " << i << " overlaps the one above";
        EXPECT_LT(rows[i - 1].second - rows[i].first, 0.9f) << "a gap above row " << i;
      }
      const engine::SpriteRenderer* panel = h->panel.get();
      ASSERT_TRUE(panel);
      const float panelBottom = panel->transform().position().y - panel->size.y / 2;
      EXPECT_LT(panelBottom, rows.back().second) << "the last row lies on the panel";
      EXPECT_GT(panelBottom, rows.back().second - 1.0f) << "and the panel ends below it";
      // Music, sound and alerts: the same button under a round picture of the same size.
      const auto look = [body](const char* name) {
        engine::Object* button = body->transform().Find(name)->gameObject();
        auto* icon = button->transform().Find("icon")->gameObject()->GetComponent<engine::SpriteRenderer>();
        return std::make_tuple(button->GetComponent<engine::SpriteRenderer>()->spriteName, icon->transform().localScale().x,
                               icon->spriteName.substr(0, 5));
      };
      EXPECT_EQ(look("BtnNotice"), look("BtnBgm"));
      EXPECT_EQ(look("BtnSfx"), look("BtnBgm"));
      scene::Scene::ClosePopup(SettingPopupHandler::kName);
      ASSERT_TRUE(Closed());
    }
  }
}

// From the level map a player taps the settings button, then the account section's delete
// button, and the account module's consent popup comes up.
TEST_F(SettingPopupsTest, APlayerReachesTheAccountDeletionByTapsFromTheMapsSettings) {
  // The map and what it opens, registered for this test alone.
  struct MapScreens {
    MapScreens() {
      MatchPlayScene::Register();
      shop::ShopPopups::Register();
      LevelScene::Register();
    }
    ~MapScreens() {
      LevelScene::Unregister();
      shop::ShopPopups::Unregister();
      MatchPlayScene::Unregister();
    }
  } screens;
  g.NextRun();
  ASSERT_TRUE(g.StartToTitle());
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Whatever greets the player on a screen is answered with the back key first.
  const auto dismissGreetings = [this] {
    for (int i = 0; i < 6; ++i) {
      g.t().RunFor(1.0);
      if (!scene::Scene::IsPopupOpen()) return true;
      scene::Scene::Escape();
      Settled();
    }
    return !scene::Scene::IsPopupOpen();
  };
  ASSERT_TRUE(dismissGreetings());
  scene::Scene::ChangeTo(LevelSceneHandler::kSceneName);
  ASSERT_TRUE(g.t().RunUntil([] { return test::GameLaunch::IsCurrent(LevelSceneHandler::kSceneName); }, 10));
  ASSERT_TRUE(dismissGreetings());
  const auto tap = [this](engine::Object* member, const std::string& path) {
    engine::Transform* found = member ? member->transform().Find(path) : nullptr;
    if (!found || !found->gameObject()->activeInHierarchy()) return false;
    const bool sent = engine::test::TapWorld(g.t(), found->position(), scene::Scene::GetCamera(member));
    g.t().RunFrames(2);
    return sent;
  };
  engine::Object* map = scene::Scene::CurrentScene();
  engine::Object* button = nullptr;
  for (auto* item : map->GetComponentsInChildren<engine::UIItem>(false))
    if (item->gameObject()->name() == "btnSetting") button = item->gameObject();
  ASSERT_TRUE(button);
  ASSERT_TRUE(engine::test::TapWorld(g.t(), button->transform().position(), scene::Scene::GetCamera(map)));
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::CurrentPopup() && scene::Scene::CurrentPopup()->name() == SettingPopupHandler::kName; }, 5));
  ASSERT_TRUE(Settled());
  g.Picture("popup-setting-map");
  ASSERT_TRUE(tap(scene::Scene::CurrentPopup(), "bg/BtnDeleteAccount"));
  EXPECT_TRUE(g.t().RunUntil([] { return account::AccountDeletionHelper::CancelablePopupCount() > 0; }, 5))
      << "the deletion's consent popup is up";
  g.Picture("account-deletion-from-settings");
  while (account::AccountDeletionHelper::CancelablePopupCount() > 0) account::AccountDeletionHelper::ClosePopup();
  g.t().RunFrames(5);
}

TEST_F(SettingPopupsTest, ALanguageChangeRedrawsTheOpenTextsAndAnUnknownOneLeavesTheMarks) {
  auto* language = Popup<LanguagePopupHandler>(LanguagePopupHandler::kName);
  ASSERT_TRUE(Open(LanguagePopupHandler::kName));
  EXPECT_TRUE(language->englishCheck->activeSelf());
  const struct {
    void (LanguagePopupHandler::*click)();
    const char* code;
  } steps[] = {{&LanguagePopupHandler::OnClickJapen, "JP"},
               {&LanguagePopupHandler::OnClickKorea, "KR"},
               {&LanguagePopupHandler::OnClickEnglish, "EN"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.code);
    (language->*step.click)();
    ASSERT_EQ(scene::LocaleManager::language(), step.code);
    EXPECT_TRUE(scene::Scene::IsPopupOpen(LanguagePopupHandler::kName)) << "the popup stays";
    EXPECT_EQ(language->englishCheck->activeSelf(), std::string(step.code) == "EN");
    EXPECT_EQ(language->japenCheck->activeSelf(), std::string(step.code) == "JP");
    EXPECT_EQ(language->koreaCheck->activeSelf(), std::string(step.code) == "KR");
    EXPECT_EQ(PopupParts::TextAt(language, "bg/Title")->text, scene::LocaleManager::GetString("m_language"));
    for (const engine::TextMesh* text : ShownTexts())
      for (char32_t c : engine::utf8::Decode(text->text))
        EXPECT_TRUE(engine::FontHasGlyph(text->font, c)) << text->gameObject()->name() << " in " << text->font;
    g.t().RunFrames(2);
    g.Picture(std::string("popup-language-") + step.code);
  }

  // A code of another build leaves the marks as they stand.
  engine::Prefs::SetString(scene::LocaleManager::LanguageKey, "ZH");
  scene::LocaleManager::ChangeLocaleLanguage();
  EXPECT_TRUE(language->englishCheck->activeSelf());
  EXPECT_FALSE(language->japenCheck->activeSelf());
  EXPECT_FALSE(language->koreaCheck->activeSelf());
  engine::Prefs::SetString(scene::LocaleManager::LanguageKey, "EN");
  scene::LocaleManager::ChangeLocaleLanguage();

  language->OnClickClose();
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(scene::Scene::IsPopupOpen(SettingPopupHandler::kName)) << "closing returns to the settings";
}

TEST_F(SettingPopupsTest, EachPopupFindsItsTextsInEachLanguage) {
  UseGoogleStore();
  StoreUpdateChecker::SetVersionSuggestion(VersionSuggestion{"2.0.0", 20, 3, std::nullopt});
  for (const char* code : {"EN", "JP", "KR"}) {
    SCOPED_TRACE(code);
    engine::Prefs::SetString(scene::LocaleManager::LanguageKey, code);
    scene::LocaleManager::ChangeLocaleLanguage();
    for (const char* name : {SettingPopupHandler::kName, LanguagePopupHandler::kName, GooglePlayPopupHandler::kName,
                             StoreUpdatePopupHandler::kName}) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(Open(name));
      g.Picture(std::string("popup-") + name + "-" + code);
      for (const engine::TextMesh* text : ShownTexts()) {
        if (text->text == "X") continue;  // the close button's cross is drawn alike in every language
        EXPECT_EQ(text->fontAsset(), LanguageFont()) << text->gameObject()->name() << " keeps another font";
      }
      scene::Scene::ClosePopup(name);
      ASSERT_TRUE(Closed());
      scene::Scene::ClearQueuePopup();
      ASSERT_TRUE(Settled());
    }
    EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
  }
}

TEST_F(SettingPopupsTest, GameServicesSignInOnlyOnlineAndASignOutMidSyncStillUnlocks) {
  account::SocialPlatformInstance* social = account::SocialPlatformInstance::Instance();
  ASSERT_NE(social, nullptr);
  if (social->Authenticated()) social->UnAuthenticate();
  auto* h = Popup<GooglePlayPopupHandler>(GooglePlayPopupHandler::kName);
  ASSERT_TRUE(Open(GooglePlayPopupHandler::kName));
  EXPECT_TRUE(h->googleSignIn->activeSelf());
  EXPECT_FALSE(h->googleSignOut->activeSelf());

  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  const size_t asked = PlayGames::Shared().calls().Count("Authenticate");
  h->OnClickSignIn();
  g.t().RunFrames(5);
  EXPECT_EQ(PlayGames::Shared().calls().Count("Authenticate"), asked) << "offline: nothing asked";
  EXPECT_FALSE(scene::Scene::IsLocked());
  EXPECT_TRUE(h->googleSignIn->activeSelf());
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  h->OnClickSignIn();
  EXPECT_TRUE(scene::Scene::IsLocked());
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsLocked(); }, 5));
  ASSERT_TRUE(social->Authenticated());
  EXPECT_TRUE(h->googleSignOut->activeSelf());
  EXPECT_TRUE(h->googleLeaderboard->activeSelf());
  EXPECT_FALSE(h->googleLeaderboardOff->activeSelf());

  // The boards are posted; the player signs out before the answers come.
  h->OnClickLeader();
  EXPECT_TRUE(scene::Scene::IsLocked());
  PlayGames::Shared().SignOut();
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsLocked(); }, 5)) << "the lock goes";
  g.t().RunFrames(3);
  EXPECT_EQ(PlayGames::Shared().calls().Count("ShowLeaderboardUI"), 0u) << "no screen opens";

  // Signed in through: the screen opens.
  PlayGames::Shared().Authenticate({});
  ASSERT_TRUE(g.t().RunUntil([] { return PlayGames::Shared().IsAuthenticated(); }, 5));
  h->OnClickAchieve();
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsLocked(); }, 5));
  EXPECT_EQ(PlayGames::Shared().calls().Count("ShowAchievementsUI"), 1u);

  h->OnClickSignOut();
  EXPECT_FALSE(social->Authenticated());
  EXPECT_TRUE(h->googleSignIn->activeSelf());
  EXPECT_TRUE(h->googleAchievementOff->activeSelf());
}

TEST_F(SettingPopupsTest, AMandatoryUpdateHasNoCloseButtonAndUpdateOpensTheStorePage) {
  UseGoogleStore();
  auto* h = Popup<StoreUpdatePopupHandler>(StoreUpdatePopupHandler::kName);
  for (int priority = 0; priority <= 6; ++priority) {
    SCOPED_TRACE(SvcModule::StoreUpdateBase::UpdatePriorityName(priority));
    StoreUpdateChecker::SetVersionSuggestion(VersionSuggestion{"2.0.0", 20, priority, std::nullopt});
    ASSERT_TRUE(Open(StoreUpdatePopupHandler::kName));
    EXPECT_EQ(h->closeButton->activeSelf(), priority < static_cast<int>(UpdatePriority::MustImmediately));
    EXPECT_TRUE(h->aosDescription->activeSelf());
    EXPECT_FALSE(h->iosDescription->activeSelf());
    const size_t opened = engine::Application::openedURLs().size();
    h->OnClickUpdateNow();
    ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
    EXPECT_EQ(engine::Application::openedURLs().back().rfind("market://details?id=", 0), 0u);
    EXPECT_TRUE(scene::Scene::IsPopupOpen(StoreUpdatePopupHandler::kName)) << "the popup stays";
    scene::Scene::ClosePopup(StoreUpdatePopupHandler::kName);
    ASSERT_TRUE(Closed());
  }
}

}  // namespace
}  // namespace game
