// The game walked as a player walks it, through screen taps alone: the first launch with
// its terms window, the title, the first levels with their popups, the map and its popups,
// and a second start on what the first one stored. Settings live in an SQLite file of a
// temporary folder, the clock is the test's, the store and the ads are the stand-ins.
// The walk runs offline in each language, and once against the backend's peers: then the
// first launch logs in, meets the gift waiting in its inbox and takes it, the clear's
// upload reaches the cloud copy, and the second start logs in to the same account.
// Each screen is left as build/screens/walk-<language>-*.png, or walk-peers-*.png, and
// checked as it is pictured: no control under the banner, a map that keeps its scale
// behind its popups, tutorial panels clear of their targets, and no popup on a day its
// rule excludes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/EncryptedFileStore.h"
#include "engine/app/ApplicationState.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/ProcessMemory.h"
#include "engine/testing/TestWindow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/native/AlertSheet.h"
#include "src/account/gift/Backend.h"
#include "src/account/gift/BellhavenConfig.h"
#include "src/account/gift/BellhavenHelper.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/tests/LoginFixture.h"
#include "src/foundation/core/Json.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/game/autoplay/ScriptedPlayer.h"
#include "src/game/cloud/LevelDataConverter.h"
#include "src/game/duel/MatchPuzzleCtrl.h"
#include "src/game/duelscene/MatchPlayScene.h"
#include "src/game/duelscene/MatchPlaySceneHandler.h"
#include "src/game/scenes/LevelHandler.h"
#include "src/game/scenes/LevelPageHandler.h"
#include "engine/input/Key.h"
#include "src/game/scenes/LevelScene.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/LoadingHandler.h"
#include "src/game/scenes/MainSceneHandler.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/AchievementPopupHandler.h"
#include "src/game/scenes/popups/ClearPopupHandler.h"
#include "src/game/scenes/popups/ClearRibbonPopupHandler.h"
#include "src/game/scenes/popups/ContinuePopupHandler.h"
#include "src/game/scenes/popups/FailPopupHandler.h"
#include "src/game/scenes/popups/ReadyPopupHandler.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/game/scenes/tests/PeerBackend.h"
#include "src/game/scenes/tests/ScreenChecks.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/tutorial/TutorialPopupHandler.h"
#include "src/game/shop/ShopPopups.h"
#include "src/game/shop/StorePopupHandler.h"
#include "src/game/shop/WeekendSalePopupHandler.h"
#include "src/platform/Platform.h"
#include "src/platform/consent/ConsentKR.h"
#include "src/platform/consent/ConsentWorld.h"
#include "src/platform/consent/TLConsentBehaviour.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/scene/ScreenLock.h"
#include "src/store/Wallet.h"
#include "sdk/purchasing/StoreSheet.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using test::GameLaunch;

const foundation::DateTime kFirstDay(2026, 12, 30, 10, 0, 0);  // a Wednesday: no weekend offers
constexpr int kGiftCoins = 100;  // what the peers' inbox holds for a new account

// The window a 1080-pixel-high desktop opens: the 720 x 1280 game scaled down into it.
constexpr int kWindowWidth = 450, kWindowHeight = 800;
// What a walk in that window may hold in memory at its peak, and the longest a frame of
// the screens that once took seconds may take: far above what the game needs, far below
// the gigabytes and seconds a copy or a text drawn unclipped costs. The sanitizers' shadow
// memory, quarantine and unoptimised code need more of both.
// The whole walk draws every third frame in the window (every eighth under the sanitizers),
// which keeps it short and still sees every screen and every popup open and close.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kWindowPeakMB = 1200, kLongestFrameSeconds = 20;
constexpr int kWalkDrawsEvery = 8;
#else
constexpr double kWindowPeakMB = 300, kLongestFrameSeconds = 2;
constexpr int kWalkDrawsEvery = 3;
#endif

struct Walk {
  const char* language;
  bool peers;           // against the backend's peers, else offline
  bool window = false;  // every frame also drawn in a scaled desktop window
};
void PrintTo(const Walk& walk, std::ostream* out) {
  *out << walk.language << (walk.peers ? " against the peers" : " offline") << (walk.window ? " in a window" : "");
}

std::string TopPopup() {
  engine::Object* p = scene::Scene::CurrentPopup();
  return p ? p->name() : "";
}

class GameWalkTest : public ::testing::TestWithParam<Walk> {
 protected:
  GameWalkTest() : folder_(fs::temp_directory_path() / ("ninefold-walk-" + std::to_string(getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    shop::ShopPopups::Register();
    MatchPlayScene::Register();
    LevelScene::Register();
    if (GetParam().peers) {
      backend_ = std::make_unique<test::PeerBackend>();
      backend_->Start(600, true);  // the player never links a social account, so the walk's copy is an anonymous one
    }
    if (GetParam().window) engine::test::ResetPeakResident();  // this test's peak, not an earlier one's
  }
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // SDL's video drivers keep memory in system libraries that are unloaded before the leak
    // check can name them, and under the sanitizers peak memory measures their shadow.
    if (GetParam().window) GTEST_SKIP() << "the window's memory guard runs in the builds without sanitizers";
#endif
  }
  void TearDown() override {
    if (!GetParam().window || IsSkipped()) return;
    const double peakMB = static_cast<double>(engine::test::PeakResidentBytes()) / (1024 * 1024);
    RecordProperty("peak_MB", std::to_string(static_cast<int>(peakMB)));
    EXPECT_LE(peakMB, kWindowPeakMB) << "the walk in the window held too much memory at its peak";
  }
  ~GameWalkTest() override {
    if (g) Speak("EN");  // the texts' language is the process's: the next tests read English
    g.reset();
    ResetBackendClients();
    LevelSceneHandler::LastLevel = 1;
    LevelSceneHandler::Direction = 0;
    LevelScene::Unregister();
    shop::ShopPopups::Unregister();
    MatchPlayScene::Unregister();
    fs::remove_all(folder_);
  }

  // A start of the program on the folder's settings, from the loading scene; what the
  // last run left in the login client is gone with its process.
  void Launch() {
    g.reset();
    ResetBackendClients();
    g = std::make_unique<GameLaunch>(std::make_shared<engine::SqlitePrefsStore>((folder_ / "settings.sqlite").string()),
                                     (folder_ / "store-book.json").string(), backend_ ? backend_->assetsRoot() : "");
    g->t().clock().SetUtcNow(now_.ToTimePoint());
    if (GetParam().window) g->DrawInWindow(kWindowWidth, kWindowHeight, DrawsEvery());
    // The login's credentials are kept where the program keeps them, beside the settings.
    fs::create_directories(folder_ / "device");
    auto credentials = std::make_shared<engine::EncryptedFileStore>((folder_ / "device").string());
    g->t().app().Service<engine::ProtectedPrefsService>().SetStore(credentials);
    test::PopupWatch::Start(&seenPopups_);
  }
  // No popup showed on a day its rule excludes: the weekend sale is opened by no screen,
  // and the weekend bundle only on a weekend.
  void NoPopupOnAnExcludedDay() {
    EXPECT_EQ(seenPopups_.count("WeekendSalePopup"), 0u) << "no screen opens the weekend sale";
    if (!CustomCalendar::IsWeekend()) {
      EXPECT_EQ(seenPopups_.count("WeekendBundlePopup"), 0u) << "a weekend offer on a weekday";
    }
  }
  // What a player would see wrong on the screen as it stands.
  void Checked(const std::string& name) {
    engine::Object* current = scene::Scene::CurrentScene();
    for (engine::Object* member : {current, scene::Scene::CurrentPopup()}) {
      if (member) {
        EXPECT_EQ(test::ControlsUnderBanner(member), std::vector<std::string>{}) << name << ": under the banner on " << member->name();
      }
    }
    if (current && current->name() == LevelSceneHandler::kSceneName && scene::Scene::IsPopupOpen()) {
      EXPECT_EQ(test::CamerasRedrawingAtAnotherScale(current), std::vector<std::string>{}) << name << ": the map changes scale behind the popup";
      EXPECT_TRUE(Map()->starcount->gameObject()->activeInHierarchy()) << name << ": the map's top bar stays";
    }
    auto* overlay = GameLaunch::Popup<TutorialPopupHandler>(TutorialPopupHandler::kName);
    if (overlay && scene::Scene::IsPopupOpen(TutorialPopupHandler::kName)) {
      EXPECT_EQ(test::TutorialPartsOverTargets(*overlay), std::vector<std::string>{}) << name << ": the tutorial hides its target";
    }
  }
  // What a process leaves in the backend's clients (the services' settings among it).
  static void ResetBackendClients() {
    accounttest::ResetLoginProcess();
    account::gift::Backend::ResetForTesting();
    account::gift::BellhavenConfig::ResetForTesting();
  }
  // Which frames of a walk in the window are drawn there: every `DrawsEvery()`th.
  virtual int DrawsEvery() const { return kWalkDrawsEvery; }
  // Frames, with a short real pause between them for the peers' answers, until `until` holds.
  bool Served(const std::function<bool()>& until, double realSeconds = 30) {
    return SvcModule::Network::testing::StepUntil(t(), until, 1.0 / 60, realSeconds);
  }
  engine::test::TestApp& t() { return g->t(); }
  // The game's language from now on, as the settings popup stores it.
  void Speak(const std::string& language) {
    language_ = language;
    engine::Prefs::SetString(scene::LocaleManager::LanguageKey, language);
    scene::LocaleManager::ChangeLocaleLanguage();
  }
  // Every text of the screens walked had its key and every glyph its font.
  void EveryTextFound() {
    EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
    EXPECT_FALSE(t().log().Contains("no font has the glyph"));
  }

  // The screen as it stands, for a person to look at. The pictures are drawn in the plain
  // builds only: under the sanitizers drawing them would take most of the walk's time and
  // they prove nothing there. A walk in the window leaves none: the offline walk in its
  // language leaves the same, and the window's peak memory is the window's alone.
  void Shot(const std::string& name) {
    t().RunFrames(2);
    Checked(name);
#if !defined(__SANITIZE_ADDRESS__)
    if (!GetParam().window) {
      EXPECT_TRUE(g->Picture((backend_ ? "walk-peers-" : "walk-" + language_ + "-") + name)) << name;
    }
#else
    (void)name;
#endif
  }
  // A tap on the object where the camera of its screen or popup `member` shows it.
  bool Tap(engine::Object* target, engine::Object* member) {
    if (!target || !target->activeInHierarchy()) return false;
    const bool sent = engine::test::TapWorld(t(), target->transform().position(), scene::Scene::GetCamera(member));
    t().RunFrames(2);
    return sent;
  }
  // A tap on the object at `path` under the popup `popup`.
  bool TapIn(const std::string& popup, const std::string& path) {
    engine::Object* root = scene::Scene::popupCache().at(popup).get();
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << popup << "/" << path;
    return found && Tap(found->gameObject(), root);
  }
  // A tap at the centre of an interface rectangle (the terms window is laid out that way).
  void TapRect(engine::Component* c) {
    ASSERT_NE(c, nullptr);
    t().RunFrames(1);
    auto* rect = engine::ui::RectTransform::Of(c->gameObject());
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    auto* cam = engine::ui::RectTransformUtility::ResolveCamera(rect, nullptr);
    engine::test::TapScreen(t(), engine::ui::RectTransformUtility::WorldToScreenPoint(cam, (corners[0] + corners[2]) * 0.5f));
  }
  bool Settled() {
    return t().RunUntil([] { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }, 5);
  }
  // `name` on top, done showing.
  bool Shown(const std::string& name, double seconds = 10) {
    return t().RunUntil([&] { return TopPopup() == name && !scene::Scene::IsPopupShowing(); }, seconds) && Settled();
  }
  bool Current(const std::string& sceneName, double seconds = 10) {
    return t().RunUntil([&] { return GameLaunch::IsCurrent(sceneName); }, seconds) && Settled();
  }
  PlaySceneHandler* Play() {
    engine::Object* current = scene::Scene::CurrentScene();
    return current ? current->GetComponent<PlaySceneHandler>() : nullptr;
  }
  LevelSceneHandler* Map() {
    engine::Object* current = scene::Scene::CurrentScene();
    return current ? current->GetComponent<LevelSceneHandler>() : nullptr;
  }

  // Taps until the level ends: a tutorial step's target while one is up, else the scripted
  // player's choice. False when the level never ends within `maxTaps`.
  bool PlayToEnd(int maxTaps) {
    PlaySceneHandler* play = Play();
    if (!play) return false;
    board::PuzzleCtrl& ctrl = *play->puzzleCtrl;
    auto ended = [play] { return play->clearResult || play->failResult; };
    for (int i = 0; i < maxTaps && !ended(); ++i) {
      t().RunUntil([&] { return !ctrl.touchBlocker || ended() || scene::Scene::IsPopupOpen(); }, 20);
      if (ended()) break;
      t().RunUntil([] { return !scene::Scene::IsPopupShowing(); }, 3);
      if (auto step = ScriptedPlayer::TutorialTap()) {
        Checked("a tutorial step");
        engine::test::TapWorld(t(), *step);
        t().RunFrames(2);
        continue;
      }
      if (scene::Scene::IsPopupOpen()) {  // a step still settling
        t().RunFrames(5);
        continue;
      }
      board::BlockHandler* b = ScriptedPlayer(ctrl).Choose();
      if (!b) return t().RunUntil(ended, 10);
      engine::test::TapWorld(t(), b->transform().position());
      t().RunFrames(2);
      if (play->isPrevClear) t().RunUntil(ended, 20 + 3.0 * std::max(0, ctrl.touchLimit));
    }
    return t().RunUntil(ended, 20);
  }

  // Answers the store stand-in's sheet with its buy button.
  bool BuyOnSheet() {
    if (!t().RunUntil([] { return sdk::purchasing::StoreSheet::IsShown(); }, 5)) return false;
    t().RunFrames(2);
    engine::test::TapWorld(t(), sdk::purchasing::StoreSheet::ButtonPoint(true), sdk::purchasing::StoreSheet::camera());
    return t().RunUntil([] { return !scene::Scene::IsLocked() && !sdk::purchasing::StoreSheet::IsShown(); }, 10);
  }
  // The popup on top pictured and answered as a player who takes what is free and
  // declines what costs; its name ("" when none is up).
  std::string AnswerTop(const std::string& shotPrefix) {
    t().RunFor(0.5);
    if (!Settled() || !scene::Scene::IsPopupOpen()) return "";
    const std::string name = TopPopup();
    Shot(shotPrefix + "-" + name);
    engine::Object* root = scene::Scene::CurrentPopup();
    engine::Transform* button = nullptr;
    for (const char* path : {"Claim", "CloseButton", "body/BtnClose", "BtnClose"})
      if ((button = root->transform().Find(path)) && button->gameObject()->activeInHierarchy()) break;
    if (!button || !Tap(button->gameObject(), root)) {
      ADD_FAILURE() << name << " has no button to answer it";
      return name;
    }
    t().RunUntil([&] { return TopPopup() != name && !scene::Scene::IsPopupClosing(); }, 5);
    return name;
  }
  // The popups the map opens with on entry, answered; their names in order.
  std::vector<std::string> AnswerEntryPopups(const std::string& shotPrefix) {
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
      const std::string name = AnswerTop(shotPrefix);
      if (name.empty()) break;
      seen.push_back(name);
    }
    return seen;
  }
  // Runs until the popup `name` is gone.
  bool Gone(const std::string& name) {
    return t().RunUntil([&] { return !scene::Scene::IsPopupOpen(name) && !scene::Scene::IsPopupClosing(); }, 10);
  }

  // The map's button of the level at `index`, on either page.
  LevelHandler* LevelButton(int index) {
    for (auto& page : Map()->pages)
      for (auto& b : page->levels)
        if (b && b->gameObject()->activeInHierarchy() && b->level && b->level->stage == index) return b.get();
    return nullptr;
  }
  // The object called `name` anywhere below `root`.
  static engine::Object* Below(engine::Object* root, const std::string& name) {
    for (engine::Transform* child : root->transform().children()) {
      if (child->gameObject()->name() == name) return child->gameObject();
      if (engine::Object* found = Below(child->gameObject(), name)) return found;
    }
    return nullptr;
  }
  // A tap on the button `name` of the current screen.
  bool TapOnScreen(const std::string& name) {
    engine::Object* current = scene::Scene::CurrentScene();
    engine::Object* button = current ? Below(current, name) : nullptr;
    EXPECT_NE(button, nullptr) << name;
    return button && Tap(button, current);
  }

  std::shared_ptr<Data::LevelData> Level(int index) { return (*Root::Data()->levelData)[static_cast<size_t>(index)]; }

  // The very first start: nothing accepted yet, so the terms window waits for the player,
  // who accepts them; on to the title. With the peers the game makes its account
  // meanwhile, and a gift lands in that account's inbox before the player goes on.
  void FirstLaunchThroughTheTerms() {
    platform::Platform::SetIsTOSAgreed(false);
    g->Start(LoadingHandler::kSceneName);
    // Korea's window asks for the terms and the privacy policy apart, the others' for both at once.
    auto open = [](engine::Component* w) { return w && w->gameObject()->activeInHierarchy(); };
    auto flow = [] { return platform::TLConsentBehaviour::Instance(); };
    ASSERT_TRUE(t().RunUntil([&] { return flow() && (open(flow()->consentWorld()) || open(flow()->consentKR())); }, 10))
        << "the terms window shows";
    Shot("consent");
    if (backend_) {
      ASSERT_TRUE(Served([] { return account::VantorHelper::UserId().has_value(); })) << "the first launch makes an account";
      account_ = *account::VantorHelper::UserId();
      backend_->gifts.AddGift(account_, {"", "inventory", "jewelcoin", "Coins", kGiftCoins});
    }
    if (platform::ConsentKR* korean = flow()->consentKR(); open(korean)) {
      TapRect(korean->tosToggle.get());
      TapRect(korean->privacyPolicyToggle.get());
      TapRect(korean->startBtnImage.get());
    } else {
      TapRect(flow()->consentWorld()->termsOfServiceToggle.get());
      TapRect(flow()->consentWorld()->startButtonImage.get());
    }
    ASSERT_TRUE(Current(MainSceneHandler::kName)) << "the title follows the accepted terms";
    EXPECT_TRUE(platform::Platform::IsTOSAgreed());
    if (backend_) {
      ASSERT_NO_FATAL_FAILURE(TakeTheGift());
    }
  }
  // The log-in's reaction on the title: the first sync, then the inbox's gift offered in
  // the device's alert, received with a tap and paid into the wallet.
  void TakeTheGift() {
    const int coins = store::Wallet::GetItemCount("jewelcoin");
    ASSERT_TRUE(Served([] { return sdk::native::AlertSheet::IsShown(); })) << "the inbox's gift is offered";
    EXPECT_NE(sdk::native::TollaryExt::OpenDialog()->message.find("Coins : " + std::to_string(kGiftCoins)), std::string::npos)
        << sdk::native::TollaryExt::OpenDialog()->message;
    Shot("gift");
    const std::optional<engine::Vec3> receive = sdk::native::AlertSheet::ButtonPoint(account::gift::BellhavenHelper::kReceiveButton);
    ASSERT_TRUE(receive.has_value());
    ASSERT_TRUE(engine::test::TapWorld(t(), *receive, sdk::native::AlertSheet::camera()));
    EXPECT_FALSE(sdk::native::AlertSheet::IsShown());
    EXPECT_TRUE(Served([&] { return store::Wallet::GetItemCount("jewelcoin") == coins + kGiftCoins; }))
        << "the gift is in the wallet: " << store::Wallet::GetItemCount("jewelcoin") << " after " << coins;
    EXPECT_TRUE(backend_->gifts.Inbox(account_).empty());
    EXPECT_EQ(backend_->gifts.Received(account_).size(), 1u);
    EXPECT_FALSE(SvcModule::Core::ScreenLock::IsLock());
  }
  // The inbox was asked since the start (the log-in's reaction has reached its end) and
  // the screen is free.
  bool InboxAsked(size_t before) {
    return InboxRequests() > before && !SvcModule::Core::ScreenLock::IsLock();
  }
  size_t InboxRequests() {
    size_t n = 0;
    for (const auto& r : backend_->gifts.requests().All()) n += r.path.ends_with("/LoadItems");
    return n;
  }
  // The level records of the account's cloud copy ("" when none), which hold the device's
  // once an upload has landed.
  std::string CloudLevels() {
    const std::optional<peer::SyncService::Copy> copy = backend_->sync.CopyOf(account_);
    if (copy)
      for (const auto& [key, text] : copy->data)
        if (key == "leveldata") return text;
    return "";
  }
  std::string SyncSeen() {
    std::string out;
    for (const auto& r : backend_->sync.requests().All()) out += " " + r.path;
    return out;
  }
  static std::string DeviceLevels() {
    return foundation::Json::parse(LevelDataConverter().LoadFromClient(-1)->ToJsonStr()).value("DataStr", "");
  }

  fs::path folder_;
  std::set<std::string> seenPopups_;
  foundation::DateTime now_ = kFirstDay;
  std::string language_ = "EN";
  std::unique_ptr<test::PeerBackend> backend_;
  std::string account_;  // the peers' account of this device
  std::unique_ptr<GameLaunch> g;
};

// The walk is cut in two so that each half stays short under the sanitizers; the second
// half starts where a player who has played the first levels stands.
TEST_P(GameWalkTest, AFirstLaunchWalksThroughTheFirstLevelsAndTheirPopupsToTheMap) {
  Launch();
  // A first start speaks the device's language, the terms window from its first frame.
  const std::string language = GetParam().language;
  engine::ApplicationState::Current()->language = language == "JP"   ? engine::SystemLanguage::Japanese
                                                  : language == "KR" ? engine::SystemLanguage::Korean
                                                                     : engine::SystemLanguage::English;
  language_ = language;
  ASSERT_NO_FATAL_FAILURE(FirstLaunchThroughTheTerms());
  EXPECT_EQ(engine::Prefs::GetString(scene::LocaleManager::LanguageKey, ""), language);
  // The title greets the player with nothing: the day's reward waits for the map.
  EXPECT_EQ(AnswerEntryPopups("title"), std::vector<std::string>{});
  Shot("title");

  // The first press of play: level 1 at once, its tutorial played as shown.
  auto* title = scene::Scene::CurrentScene()->GetComponent<MainSceneHandler>();
  ASSERT_TRUE(Tap(title->playButton->gameObject(), title->gameObject()));
  ASSERT_TRUE(Current(MainSceneHandler::kPlayScene));
  ASSERT_NE(Play(), nullptr);
  EXPECT_EQ(Play()->currentLevel, Level(0));
  t().RunFor(1);
  Shot("level1");
  ASSERT_TRUE(PlayToEnd(60));
  ASSERT_TRUE(Play()->clearResult) << "level 1 is won";
  ASSERT_TRUE(Shown(ClearRibbonPopupHandler::kName));
  Shot("clear-ribbon");
  ASSERT_TRUE(Shown(ClearPopupHandler::kName));
  t().RunFor(2);
  Shot("clear");
  if (backend_) {
    const std::string levels = DeviceLevels();
    ASSERT_FALSE(levels.empty());
    EXPECT_TRUE(Served([&] { return CloudLevels().find(levels) != std::string::npos; }))
        << "the clear's upload holds the device's level records: " << levels << " / " << CloudLevels() << SyncSeen();
  }
  ASSERT_TRUE(TapIn(ClearPopupHandler::kName, "body/BtnNext"));
  ASSERT_TRUE(Shown(ReadyPopupHandler::kName));
  EXPECT_EQ(scene::Scene::CurrentPopup()->GetComponent<ReadyPopupHandler>()->level, Level(1));
  Shot("ready2");

  // Level 2 played down to its last move and lost; the continue popup's store sells the
  // coins that buy the continue.
  ASSERT_TRUE(TapIn(ReadyPopupHandler::kName, "body/BtnPlay"));
  ASSERT_TRUE(Current(MainSceneHandler::kPlayScene));
  ASSERT_EQ(Play()->currentLevel, Level(1));
  ASSERT_TRUE(t().RunUntil([this] { return !Play()->puzzleCtrl->touchBlocker || scene::Scene::IsPopupOpen(); }, 10));
  Play()->puzzleCtrl->SetPlayerMove(1);  // the walk needs a loss; the one move left is tapped away
  ASSERT_TRUE(PlayToEnd(40)) << TopPopup() << " " << Play()->puzzleCtrl->touchLimit;
  ASSERT_TRUE(Play()->failResult);
  ASSERT_TRUE(Shown(ContinuePopupHandler::kName));
  Shot("continue");
  const int coinsBefore = store::Wallet::GetItemCount("jewelcoin");
  ASSERT_TRUE(TapIn(ContinuePopupHandler::kName, "body/BtnStore"));
  ASSERT_TRUE(Shown(shop::StorePopupHandler::kName));
  Shot("continue-store");
  ASSERT_TRUE(TapIn(shop::StorePopupHandler::kName, "Page1/coin35/Buy"));
  ASSERT_TRUE(BuyOnSheet());
  t().RunFor(1);
  const int coinsBought = store::Wallet::GetItemCount("jewelcoin");
  EXPECT_GT(coinsBought, coinsBefore) << "the bought coins are in the wallet";
  ASSERT_TRUE(TapIn(shop::StorePopupHandler::kName, "CloseButton"));
  ASSERT_TRUE(Shown(ContinuePopupHandler::kName));
  auto* offer = scene::Scene::CurrentPopup()->GetComponent<ContinuePopupHandler>();
  const int price = offer->Price();
  ASSERT_GE(coinsBought, price);
  ASSERT_TRUE(offer->coinContinueButton->activeInHierarchy()) << "the coin continue is offered";
  ASSERT_TRUE(Tap(offer->coinContinueButton.get(), offer->gameObject()));
  ASSERT_TRUE(Gone(ContinuePopupHandler::kName));
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coinsBought - price);
  EXPECT_FALSE(Play()->failResult) << "the level goes on";
  Shot("continued");

  // Lost again, and this time given up: the fail popup, then the map.
  ASSERT_TRUE(t().RunUntil([this] { return !Play()->puzzleCtrl->touchBlocker; }, 10));
  Play()->puzzleCtrl->SetPlayerMove(1);
  ASSERT_TRUE(PlayToEnd(40)) << TopPopup() << " " << Play()->puzzleCtrl->touchLimit;
  ASSERT_TRUE(Play()->failResult);
  ASSERT_TRUE(Shown(ContinuePopupHandler::kName));
  // No thanks: the give-up offer over it is declined too, and no again is no.
  for (int i = 0; i < 4 && Settled() && !TopPopup().empty() && TopPopup() != FailPopupHandler::kName; ++i) {
    if (TopPopup() == ContinuePopupHandler::kName) ASSERT_TRUE(TapIn(ContinuePopupHandler::kName, "body/BtnNo"));
    else AnswerTop("giveup");
    t().RunFor(0.5);
  }
  ASSERT_TRUE(Shown(FailPopupHandler::kName));
  Shot("fail");
  ASSERT_TRUE(TapIn(FailPopupHandler::kName, "body/BtnClose"));
  ASSERT_TRUE(Current(LevelSceneHandler::kSceneName));
  Shot("map");
  const std::vector<std::string> entry = AnswerEntryPopups("map-entry");
  EXPECT_NE(std::find(entry.begin(), entry.end(), "DailyPopup"), entry.end()) << "the first day's reward greets the map";
  ASSERT_NE(Map(), nullptr);
  EveryTextFound();
  NoPopupOnAnExcludedDay();
}

TEST_P(GameWalkTest, TheMapItsPopupsTheDuelAndTheExitPopupThenASecondStartKeepsWhatWasStored) {
  // A returning player (the terms accepted, level 1 won, the first session over) goes
  // from the title to the map.
  Launch();
  Speak(GetParam().language);
  if (backend_) {
    ASSERT_NO_FATAL_FAILURE(FirstLaunchThroughTheTerms());  // the gift comes with the account's first start
  } else {
    g->Start(LoadingHandler::kSceneName);
    ASSERT_TRUE(Current(MainSceneHandler::kName));
  }
  AnswerEntryPopups("title");
  auto data = Root::Data();
  data->tutorialdata->record().isFirstSession = false;
  data->tutorialdata->SaveContext();
  Level(0)->record().isClear = true;
  Level(0)->record().starCount = 3;
  Level(0)->SaveContext();
  Level(1)->record().locked = false;
  Level(1)->SaveContext();
  auto* title = scene::Scene::CurrentScene()->GetComponent<MainSceneHandler>();
  ASSERT_TRUE(Tap(title->playButton->gameObject(), title->gameObject()));
  ASSERT_TRUE(Current(LevelSceneHandler::kSceneName));
  AnswerEntryPopups("map-entry");
  ASSERT_NE(Map(), nullptr);
  Shot("map");

  // A level chosen on the map, looked at and put back; the map's store; then the next day.
  LevelHandler* first = LevelButton(0);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Tap(first->gameObject(), Map()->gameObject()));
  ASSERT_TRUE(Shown(ReadyPopupHandler::kName));
  EXPECT_EQ(scene::Scene::CurrentPopup()->GetComponent<ReadyPopupHandler>()->level, Level(0));
  Shot("map-ready1");
  ASSERT_TRUE(TapIn(ReadyPopupHandler::kName, "body/BtnClose"));
  ASSERT_TRUE(Gone(ReadyPopupHandler::kName));
  ASSERT_TRUE(TapOnScreen("btnStore"));
  ASSERT_TRUE(Shown(shop::StorePopupHandler::kName));
  Shot("map-store");
  ASSERT_TRUE(TapIn(shop::StorePopupHandler::kName, "CloseButton"));
  ASSERT_TRUE(Gone(shop::StorePopupHandler::kName));
  ASSERT_TRUE(TapOnScreen("btnAchievement"));
  ASSERT_TRUE(Shown(AchievementPopupHandler::kName));
  Shot("map-achievements");
  ASSERT_TRUE(TapIn(AchievementPopupHandler::kName, "body/BtnClose"));
  ASSERT_TRUE(Gone(AchievementPopupHandler::kName));

  // The player has come far since (the records say level 36 is open) and plays on the
  // next day: level 2 from the map, paused and left, and the map greets the new day.
  for (int i = 0; i < 36; ++i) {
    Level(i)->record().locked = false;
    if (i < 35) Level(i)->record().isClear = true, Level(i)->record().starCount = std::max(1, Level(i)->record().starCount);
    Level(i)->SaveContext();
  }
  now_ = now_.AddDays(1);
  t().clock().SetUtcNow(now_.ToTimePoint());
  LevelHandler* second = LevelButton(1);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(Tap(second->gameObject(), Map()->gameObject()));
  ASSERT_TRUE(Shown(ReadyPopupHandler::kName));
  ASSERT_TRUE(TapIn(ReadyPopupHandler::kName, "body/BtnPlay"));
  ASSERT_TRUE(Current(MainSceneHandler::kPlayScene));
  ASSERT_TRUE(t().RunUntil([this] { return !Play()->puzzleCtrl->touchBlocker; }, 10));
  ASSERT_TRUE(TapOnScreen("BtnPause"));
  ASSERT_TRUE(Shown("PausePopup"));
  Shot("pause");
  ASSERT_TRUE(TapIn("PausePopup", "bg/BtnClose"));
  ASSERT_TRUE(Current(LevelSceneHandler::kSceneName));
  const std::vector<std::string> nextDay = AnswerEntryPopups("day2");
  EXPECT_NE(std::find(nextDay.begin(), nextDay.end(), "DailyPopup"), nextDay.end()) << "the new day's reward is offered";
  Shot("map-day2");

  // The duel, open since level 36, played to its end and left.
  ASSERT_TRUE(Map()->btnDailyPuzzle->activeInHierarchy()) << "the duel button is open";
  ASSERT_TRUE(Tap(Map()->btnDailyPuzzle.get(), Map()->gameObject()));
  ASSERT_TRUE(Shown("MatchReadyPopup"));
  Shot("duel-ready");
  ASSERT_TRUE(TapIn("MatchReadyPopup", "body/levels/btnLevel1"));
  ASSERT_TRUE(Current(MatchPlaySceneHandler::kSceneName));
  auto* duel = scene::Scene::CurrentScene()->GetComponent<MatchPlaySceneHandler>();
  ASSERT_NE(duel, nullptr);
  t().RunFor(1);
  Shot("duel");
  MatchPuzzleCtrl& ctrl = *duel->puzzleCtrl;
  for (int frames = 0; frames < 60 * 400 && !ctrl.IsEnded(); ++frames) {
    if (scene::Scene::IsPopupOpen() && !scene::Scene::IsPopupShowing() && frames % 30 == 0) {
      if (auto step = ScriptedPlayer::TutorialTap()) engine::test::TapWorld(t(), *step);  // the first duel's lesson
    } else if (!ctrl.touchBlocker && !scene::Scene::IsPopupOpen()) {
      const board::BlockList* largest = nullptr;
      for (const board::BlockList& group : ctrl.hintBlocksList)
        if (!group.empty() && (!largest || group.size() > largest->size())) largest = &group;
      if (largest) engine::test::TapWorld(t(), largest->front()->transform().position(), scene::Scene::GetCamera(duel->gameObject()));
    }
    t().Step();
  }
  ASSERT_TRUE(ctrl.IsEnded()) << "the duel ends; " << TopPopup() << " " << ctrl.touchBlocker;
  ASSERT_TRUE(t().RunUntil([] { return scene::Scene::IsPopupOpen("MatchClearPopup") || scene::Scene::IsPopupOpen("MatchFailPopup"); }, 20));
  const std::string end = scene::Scene::IsPopupOpen("MatchClearPopup") ? "MatchClearPopup" : "MatchFailPopup";
  ASSERT_TRUE(Shown(end));
  Shot("duel-end");
  ASSERT_TRUE(TapIn(end, "body/BtnClose"));
  ASSERT_TRUE(Current(LevelSceneHandler::kSceneName, 20));
  // Back from the duel the map offers the duel again first; declined, it is not offered twice.
  const std::vector<std::string> back = AnswerEntryPopups("duel-back");
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back.front(), "MatchReadyPopup");
  EXPECT_EQ(std::count(back.begin(), back.end(), "MatchReadyPopup"), 1);

  // The back key on the map asks whether to quit; no keeps the game.
  engine::test::PressKey(t(), engine::Key::Escape);
  ASSERT_TRUE(Shown("ExitPopup"));
  Shot("exit");
  ASSERT_TRUE(TapIn("ExitPopup", "bg/BtnClose"));
  ASSERT_TRUE(Gone("ExitPopup"));
  EXPECT_TRUE(GameLaunch::IsCurrent(LevelSceneHandler::kSceneName));

  // What the second start must find.
  const int coins = store::Wallet::GetItemCount("jewelcoin");
  EXPECT_EQ(LevelSceneHandler::LastLevel, 2) << "this run's map knows the level last played";
  const std::string rewardTime = engine::Prefs::GetString("REWARD_TIME", "");
  const std::string rewardStart = engine::Prefs::GetString("REWARD_START", "");
  ASSERT_FALSE(rewardTime.empty());
  EveryTextFound();
  // The player picks another language before leaving.
  const std::string next = language_ == "EN" ? "JP" : language_ == "JP" ? "KR" : "EN";
  Speak(next);

  // The program started again on the same folder, the same day.
  LevelSceneHandler::LastLevel = 1;  // a new process knows nothing but what was stored
  const size_t inboxAsked = backend_ ? InboxRequests() : 0;
  Launch();
  g->Start(LoadingHandler::kSceneName);
  ASSERT_TRUE(Current(MainSceneHandler::kName)) << "no terms window the second time";
  if (backend_) {
    // The same account logs in again; its sync keeps what the device holds, and the
    // inbox, empty now, offers nothing.
    ASSERT_TRUE(Served([&] { return InboxAsked(inboxAsked); })) << "the second start's log-in reaction ends";
    t().RunFor(1);
    EXPECT_EQ(account::VantorHelper::UserId().value_or(""), account_);
    EXPECT_FALSE(sdk::native::AlertSheet::IsShown());
    EXPECT_EQ(backend_->gifts.Received(account_).size(), 1u);
  }
  EXPECT_EQ(engine::Prefs::GetString(scene::LocaleManager::LanguageKey, ""), next);
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coins);
  EXPECT_EQ(engine::Prefs::GetString("REWARD_TIME", ""), rewardTime);
  EXPECT_EQ(engine::Prefs::GetString("REWARD_START", ""), rewardStart);
  for (int i = 0; i < 35; ++i) EXPECT_TRUE(Level(i)->record().isClear) << i;
  EXPECT_FALSE(Level(35)->record().locked);
  Shot("restart-title");
  title = scene::Scene::CurrentScene()->GetComponent<MainSceneHandler>();
  ASSERT_TRUE(Tap(title->playButton->gameObject(), title->gameObject()));
  ASSERT_TRUE(Current(LevelSceneHandler::kSceneName));
  EXPECT_EQ(LevelSceneHandler::LastLevel, 35) << "the map opens at the last open level, 36";
  AnswerEntryPopups("restart");
  Shot("restart-map");
  EXPECT_NE(LevelButton(35), nullptr) << "level 36's button is on screen";
  EveryTextFound();
  NoPopupOnAnExcludedDay();
}

// The screens on which the scaled window once spent seconds and gigabytes a frame, drawn
// in that window: each test fails on a frame longer, or a peak of memory higher, than
// any the game needs.
class ScaledWindowTest : public GameWalkTest {
 protected:
  int DrawsEvery() const override { return 1; }
  void TearDown() override {
    GameWalkTest::TearDown();
    if (IsSkipped()) return;
    const double longest = g ? g->longestWindowFrame() : 0;
    RecordProperty("longest_frame_ms", std::to_string(static_cast<int>(longest * 1000)));
    EXPECT_LE(longest, kLongestFrameSeconds) << "a frame in the window took seconds";
  }
  void TapPlayOnTheTitle() {
    auto* title = scene::Scene::CurrentScene()->GetComponent<MainSceneHandler>();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(Tap(title->playButton->gameObject(), title->gameObject()));
  }
};

// A first start accepts the terms, closes the title's popups and opens level 1; the game
// is closed and started again, and play is pressed on the title once more.
TEST_P(ScaledWindowTest, PlayOnTheTitleOfTheSecondStartAfterTheFirstOpenedLevel1) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(FirstLaunchThroughTheTerms());
  AnswerEntryPopups("title");
  ASSERT_NO_FATAL_FAILURE(TapPlayOnTheTitle());
  ASSERT_TRUE(Current(MainSceneHandler::kPlayScene));
  t().RunFor(1);

  Launch();
  g->Start(LoadingHandler::kSceneName);
  ASSERT_TRUE(Current(MainSceneHandler::kName)) << "no terms window the second time";
  AnswerEntryPopups("restart");
  ASSERT_NO_FATAL_FAILURE(TapPlayOnTheTitle());
  ASSERT_TRUE(t().RunUntil([] { return !GameLaunch::IsCurrent(MainSceneHandler::kName) && !scene::Scene::IsSceneChanging(); }, 10));
  t().RunFor(2);
  EXPECT_TRUE(GameLaunch::IsCurrent(MainSceneHandler::kPlayScene) || GameLaunch::IsCurrent(LevelSceneHandler::kSceneName))
      << "play leads on from the title";
}

// The weekend sale's notice opened on the title on a Saturday, looked at and closed.
TEST_P(ScaledWindowTest, TheWeekendSaleOnTheTitle) {
  now_ = kFirstDay.AddDays(3);
  ASSERT_EQ(now_.DayOfWeek(), foundation::DayOfWeek::Saturday);
  Launch();
  g->Start(LoadingHandler::kSceneName);
  ASSERT_TRUE(Current(MainSceneHandler::kName));
  AnswerEntryPopups("title");
  ASSERT_TRUE(scene::Scene::ShowPopup(shop::WeekendSalePopupHandler::kName));
  ASSERT_TRUE(Shown(shop::WeekendSalePopupHandler::kName));
  t().RunFor(1);
  EXPECT_EQ(AnswerTop("sale"), shop::WeekendSalePopupHandler::kName);
  ASSERT_TRUE(Gone(shop::WeekendSalePopupHandler::kName));
  t().RunFor(1);
}

std::string WalkName(const ::testing::TestParamInfo<Walk>& info) { return info.param.language; }
INSTANTIATE_TEST_SUITE_P(Languages, GameWalkTest, ::testing::Values(Walk{"EN", false}, Walk{"JP", false}, Walk{"KR", false}),
                         WalkName);
INSTANTIATE_TEST_SUITE_P(Peers, GameWalkTest, ::testing::Values(Walk{"EN", true}), WalkName);
// The walk once more with every frame drawn in the scaled window as well.
INSTANTIATE_TEST_SUITE_P(ScaledWindow, GameWalkTest, ::testing::Values(Walk{"EN", false, true}), WalkName);
INSTANTIATE_TEST_SUITE_P(ScaledWindow, ScaledWindowTest, ::testing::Values(Walk{"EN", false, true}), WalkName);

}  // namespace
}  // namespace game
