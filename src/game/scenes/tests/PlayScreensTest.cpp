// The play screens as a player meets them in the running game: level 1 played through its
// tutorial overlay, the item bar, the pause menu, the continue and fail popups, the ready
// popup and ribbon, the exit and notice popups, and the free-offer flags.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/game/autoplay/ScriptedPlayer.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/MainSceneHandler.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/game/scenes/popups/ContinuePopupHandler.h"
#include "src/game/scenes/popups/ExitPopupHandler.h"
#include "src/game/scenes/popups/FailPopupHandler.h"
#include "src/game/scenes/popups/HavingFunPopupHandler.h"
#include "src/game/scenes/popups/ItemUnlockPopupHandler.h"
#include "src/game/scenes/popups/PausePopupHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/popups/ReadyPopupHandler.h"
#include "src/game/scenes/popups/ReadyRibbonPopupHandler.h"
#include "src/game/scenes/popups/RewardOffer.h"
#include "src/game/scenes/popups/TurnRibbonPopupHandler.h"
#include "src/game/scenes/popups/UIUX.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/game/scenes/tutorial/TutorialPopupHandler.h"
#include "src/scene/LocaleManager.h"
#include "src/platform/Profile.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

using test::GameLaunch;

// Where the pictures of the screens are left for a person to look at.
std::string PictureFolder() {
  // An existing folder is no error for create_directories, so every picture can ask again; a
  // folder that cannot be made throws std::filesystem::filesystem_error.
  const std::filesystem::path folder = std::filesystem::path(NINEFOLD_BINARY_DIR) / "screens";
  std::filesystem::create_directories(folder);
  return folder.string();
}

// Each test gets its own launched game in `g`. The usual cycle is Open, which clears the last
// answer and waits for the popup to settle, then a press on the handler, then Closed, and after
// that Result. Closed and Result speak of the popup last passed to Open, so popups the game opens
// by itself must be watched through IsPopupOpen.
class PlayScreensTest : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body but TearDown still runs, so teardown must not count
  // on the title having been reached.
  void SetUp() override {
    ASSERT_TRUE(g.StartToTitle());
    data = Root::Data();
    RewardOffer::Reset();  // each test says what the rewarded-video helper answers
  }
  // The renderer is built on the app inside `g`. Members are destroyed in reverse order of
  // declaration, so `g` would go before `renderer`; dropping the renderer by hand keeps it from
  // outliving its app.
  void TearDown() override {
    renderer.reset();
    RewardOffer::Reset();
    // The tutorial table lives for the process: what this play handed out is handed out again.
    for (int32_t level = 0; level < 800; ++level) TutorialInfo::TutorialInit(level);
  }

  // Looks the handler up by object name below the popup root, whether or not the popup is open;
  // several tests fetch it before the first Open and keep the pointer across openings. Gives null
  // when the root, the child or the component is not found.
  template <class H>
  H* Popup(const char* name) {
    engine::Object* root = engine::Object::Find(scene::Scene::kPopupWndName);
    engine::Transform* t = root ? root->transform().Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<H>() : nullptr;
  }
  // Opens `name` with `param`; the result it closes with lands in `result`.
  bool Open(const std::string& name, std::any param = {}) {
    // Both are cleared before the popup is shown, or an answer left by the previous popup would
    // satisfy Closed() at once.
    result.reset();
    closed = false;
    // The callback writes into the fixture, so a popup that closes with an empty any still leaves
    // `result` engaged. That is how "closed without an answer" differs from "not closed yet".
    if (!scene::Scene::ShowPopup(name, std::move(param), [this](const std::any& r) {
          result = r;
          closed = true;
        }))
      return false;
    // True means shown and finished opening; a popup that is refused or still moving after 5 s of
    // play gives false, which callers assert on.
    return Settled();
  }
  // Waits for both directions, since a popup may open while another is still going away. It says
  // nothing about which popup is open afterwards.
  bool Settled() {
    return g.t().RunUntil([] { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }, 5);
  }
  // Waits for the answer and also for the closing to finish, so that the next Open does not start
  // while this popup is still leaving.
  bool Closed() { return g.t().RunUntil([this] { return closed && !scene::Scene::IsPopupClosing(); }, 5); }
  template <class T>
  T Result() {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so no
    // answer, an empty answer and an answer of another type all come back as T{}. A false from
    // Result<bool>() therefore means "not a yes", and the tests assert Closed() first.
    const T* v = result ? std::any_cast<T>(&*result) : nullptr;
    return v ? *v : T{};
  }
  // The title's button, tapped through the screen, into level 1.
  PlaySceneHandler* EnterLevelOne() {
    engine::Object* title = scene::Scene::CurrentScene();
    auto* handler = title ? title->GetComponent<MainSceneHandler>() : nullptr;
    if (!handler) return nullptr;
    // The tap's own result is not looked at: arriving in PlayScene within 5 s is the proof that it
    // hit the button. Each failure on the way returns null, which the tests assert on.
    engine::test::TapWorld(g.t(), handler->playButton->transform().position(), scene::Scene::GetCamera(title));
    if (!g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5)) return nullptr;
    return scene::Scene::CurrentScene()->GetComponent<PlaySceneHandler>();
  }
  bool Picture(const std::string& name) {
    // Made at the first picture and reused, so a test that takes none never builds a renderer.
    // Callers ignore the returned bool, so a picture that fails to be written does not fail a
    // test.
    if (!renderer) renderer = std::make_unique<engine::HeadlessRenderer>(g.t().app());
    return engine::App::Current().Screenshot(PictureFolder() + "/" + name + ".png");
  }
  std::unique_ptr<engine::HeadlessRenderer> renderer;
  // Whether `act` played the click: heard, or asked for where the sound is not built.
  bool ClickHeard(const std::function<void()>& act) {
    // A click still sounding from an earlier press would be taken for a new one by the IsPlaying
    // check below.
    SvcModule::TLSound::TLSoundHelper::Stop("button_click");
    // The log keeps growing through the test, so the count before the press is the base: with 3
    // requests logged already, the press must make it 4 or more to be seen as asked for.
    const int asked = g.t().log().Count("button_click");
    act();
    const bool askedFor = g.t().log().Count("button_click") > asked;
    return askedFor || SvcModule::TLSound::TLSoundHelper::IsPlaying("button_click");
  }
  // Adds up the differences of red, green and blue and leaves alpha out, so a change in
  // transparency alone counts as the same colour. A red that moved by 0.002 is already far above
  // the 0.0001 limit.
  static bool SameColor(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 1e-4f;
  }

  GameLaunch g;
  std::shared_ptr<Data::Root> data;
  // Empty while nothing has closed since the last Open; engaged with an empty any when the popup
  // closed without an answer; otherwise holding the answer in the popup's own type.
  std::optional<std::any> result;
  bool closed = false;
};

// Follows the whole path of a first play: title button, ribbon, two tutorial steps, a turn on the
// board, then pause twice, once resumed by the back key and once left through Close.
TEST_F(PlayScreensTest, LevelOneIsPlayedThroughItsTutorialThenPausedAndLeft) {
  PlaySceneHandler* play = EnterLevelOne();
  ASSERT_NE(play, nullptr);
  board::PuzzleCtrl& ctrl = *play->puzzleCtrl;
  // The ribbon comes first and closes itself; then the first step stands over the board.
  EXPECT_TRUE(scene::Scene::IsPopupOpen(ReadyRibbonPopupHandler::kName));
  // Long enough for the ribbon to be on screen for the picture, yet before it closes itself.
  g.t().RunFor(0.6);
  Picture("play-ribbon");
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(TutorialPopupHandler::kName); }, 5));
  ASSERT_TRUE(Settled());
  // The same pointer serves both tutorial steps: the overlay closes between them and is filled
  // again, so its fields must be read anew after each opening.
  auto* overlay = Popup<TutorialPopupHandler>(TutorialPopupHandler::kName);
  ASSERT_NE(overlay, nullptr);
  // Fatal, because the first mask is indexed below.
  ASSERT_EQ(overlay->tutorialMasks.size(), 2u) << "level 1's pair of jewels";
  EXPECT_EQ(overlay->message->text, scene::LocaleManager::GetString("m_tutorial_1_0_0"));
  // This step moves on by a tap on a mask, so there is no next button, while skipping stays
  // possible.
  EXPECT_FALSE(overlay->nextBtn->activeSelf());
  EXPECT_TRUE(overlay->skipBtn->activeSelf());
  g.t().RunFor(0.3);
  Picture("play-tutorial-1");

  // The mask's tap reaches the controller as a tutorial tap: the turn plays.
  const int32_t moves = play->remainMoves;
  // Tapped through the screen and not by calling the controller, so the mask's place, the input
  // and the hand-over to the board are all covered. The moves were read beforehand because the
  // turn takes one away.
  ASSERT_TRUE(engine::test::TapWorld(g.t(), overlay->tutorialMasks[0]->transform().position()));
  ASSERT_TRUE(g.t().RunUntil([&] { return play->touchCount == 1; }, 5));
  EXPECT_EQ(play->remainMoves, moves - 1);

  // The second step points at the missions and waits for its button.
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(TutorialPopupHandler::kName); }, 10));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(overlay->itemMasks.size(), 1u);
  // The reverse of the first step: nothing on the board has to be tapped, so the button is what
  // carries the player on.
  EXPECT_TRUE(overlay->nextBtn->activeSelf());
  EXPECT_EQ(overlay->btnText->text, "OK");
  ASSERT_TRUE(engine::test::TapWorld(g.t(), overlay->nextBtn->transform().position()));
  // Closing the overlay is not enough: pause presses are ignored while touchBlocker is set, so the
  // pause below has to wait for the board to be free.
  ASSERT_TRUE(g.t().RunUntil([&] { return !scene::Scene::IsPopupOpen() && !ctrl.touchBlocker; }, 10));
  Picture("play-scene");

  // Pause: the back key resumes; Close leaves the level for the map with a failure counted.
  play->OnEscape();
  ASSERT_TRUE(Settled());
  ASSERT_TRUE(scene::Scene::IsPopupOpen(PausePopupHandler::kName));
  Picture("popup-pause");
  scene::Scene::Escape();
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  EXPECT_TRUE(GameLaunch::IsCurrent("PlayScene")) << "the back key resumed";
  play->OnClickPause();
  ASSERT_TRUE(Settled());
  // Read while the popup is still open, since Close adds the failure; comparing with this value
  // keeps the check independent of earlier failures. Resuming through the back key came before it
  // and is not part of the difference.
  const int32_t failures = data->currentLevel->record().failCount;
  Popup<PausePopupHandler>(PausePopupHandler::kName)->OnClickClose();
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  EXPECT_EQ(data->currentLevel->record().failCount, failures + 1);
  // Looks for the request in the log and does not wait for the map to become the current scene.
  EXPECT_TRUE(g.t().log().Contains("LevelScene")) << "the level map is asked for";
  // Placed at the end so that it covers the texts looked up by every screen this play went
  // through.
  EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
}

TEST_F(PlayScreensTest, ASkippedTutorialSilencesTheRestOfThePlayAndTheSecondLevelShowsTwentyFourMasks) {
  PlaySceneHandler* play = EnterLevelOne();
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(TutorialPopupHandler::kName); }, 5));
  ASSERT_TRUE(Settled());
  scene::Scene::Escape();  // the back key ends the batch as skipped
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  EXPECT_TRUE(play->isSkip);
  // Lets the scripted player choose a block that can be played, so the test does not depend on a
  // fixed cell of level 1. Null would mean it found no move.
  board::BlockHandler* b = ScriptedPlayer(*play->puzzleCtrl).Choose();
  ASSERT_NE(b, nullptr);
  engine::test::TapWorld(g.t(), b->transform().position());
  ASSERT_TRUE(g.t().RunUntil([&] { return play->touchCount == 1 && !play->puzzleCtrl->touchBlocker; }, 10));
  // A popup that should not come cannot be waited for, so a few frames are run to give a wrong one
  // the chance to appear.
  g.t().RunFrames(5);
  EXPECT_FALSE(scene::Scene::IsPopupOpen(TutorialPopupHandler::kName)) << "the move-1 step stays silent";

  // Level 2's third step covers the 24 cells under water.
  auto& levels = *data->levelData;
  std::vector<TutorialInfo::Tutorial*> steps;
  // Steps are handed out once, so the table is reset before they are collected and again after the
  // loop; without the second reset StartLevel would find none left to show. Levels count from 0
  // here: 1 is level 2.
  TutorialInfo::TutorialInit(1);
  // Walks turns 0 to 2 and keeps the pointers in order, so steps[2] is the third step of the
  // level. The size is asserted before that index is used.
  for (int32_t turn = 0; turn < 3; ++turn)
    for (TutorialInfo::Tutorial* s : TutorialInfo::GetTutorials(1, turn)) steps.push_back(s);
  TutorialInfo::TutorialInit(1);
  ASSERT_EQ(steps.size(), 3u);
  data->currentLevel = levels[1];
  play->StartLevel(levels[1]);
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(TutorialPopupHandler::kName); }, 5));
  ASSERT_TRUE(Settled());
  g.t().RunFor(0.3);
  Picture("play-tutorial-2");
  // Closes the level's own first step with an answer shaped like the popup's: a cell and the skip
  // flag. Passing true silences the remaining steps, so none of them gets in the way of the step
  // opened by hand below.
  scene::Scene::ClosePopup(TutorialPopupHandler::kName, std::vector<std::any>{std::any(foundation::Point{-100, -100}),
                                                                             std::any(true)});
  ASSERT_TRUE(Settled());
  // The list is positional and each any must hold exactly the type the popup unpacks; that is why
  // the number is written int32_t{0}.
  ASSERT_TRUE(Open(TutorialPopupHandler::kName, std::vector<std::any>{std::any(steps[2]),
                                                                      std::any(engine::Vec3{0, 0, 0}),
                                                                      std::any(std::vector<foundation::Point>{}),
                                                                      std::any(int32_t{0})}));
  auto* overlay = Popup<TutorialPopupHandler>(TutorialPopupHandler::kName);
  EXPECT_EQ(overlay->tutorialMasks.size(), 24u);
  EXPECT_TRUE(overlay->nextBtn->activeSelf()) << "a BUTTON step";
  overlay->OnClickNext();
  ASSERT_TRUE(Closed());
  // Result returns by value; binding it to a const reference keeps the temporary alive to the end
  // of the test. An answer of another type would give an empty vector, which the size check stops
  // before values[1] is read.
  const auto& values = Result<std::vector<std::any>>();
  ASSERT_EQ(values.size(), 2u);
  EXPECT_FALSE(std::any_cast<bool>(values[1])) << "the next button never skips";
}

TEST_F(PlayScreensTest, ItemButtonsArmDisarmOpenTheStoreAndSpendOnUse) {
  PlaySceneHandler* play = EnterLevelOne();
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(TutorialPopupHandler::kName); }, 5));
  ASSERT_TRUE(Settled());
  scene::Scene::Escape();  // skip the tutorial
  // Item buttons do nothing while touchBlocker is set, so the presses below would be lost if the
  // test went on as soon as the overlay closed.
  ASSERT_TRUE(g.t().RunUntil([&] { return !scene::Scene::IsPopupOpen() && !play->puzzleCtrl->touchBlocker; }, 10));
  board::PuzzleCtrl& ctrl = *play->puzzleCtrl;
  const int32_t drills = store::Wallet::GetItemCount("item_drill");
  // Gaining the difference sets an exact count whatever the player owns: with 3 drills the gain is
  // 2 - 3 = -1, with none it is 2. The same trick is used for coins and boosters further down.
  store::Wallet::Gain("item_drill", 2 - drills, "test");
  store::Wallet::Gain("item_col", 1 - store::Wallet::GetItemCount("item_col"), "test");
  data->tutorialdata->record().isUnlockHammer = true;
  data->tutorialdata->record().isUnlockFirerocketCol = true;
  // The unlock flags and the wallet were changed behind the screen's back, so lock state and
  // counts are refreshed by hand before the buttons are read.
  play->SetItemActive();
  play->SetItemCount();
  const auto& drill = play->items[PlaySceneHandler::kDrill];
  EXPECT_TRUE(drill.button->activeSelf());
  EXPECT_FALSE(drill.lock->activeSelf());
  EXPECT_EQ(drill.count->text, "2");
  // Blue stands for an item in stock; at 0 the same background turns green and the plus is shown,
  // as checked for the col below.
  EXPECT_EQ(drill.countBg->spriteName, "btn_blue_xs");

  play->OnClickItemDrill();
  EXPECT_EQ(ctrl.useItem, board::UseItem::DRILL);
  EXPECT_TRUE(drill.check->activeSelf());
  EXPECT_TRUE(play->itemBlackBg->activeSelf());
  // Pressing another item while one is armed does not switch to it: the first press disarms the
  // drill, and it takes a second press to arm the col.
  play->OnClickItemCol();
  EXPECT_EQ(ctrl.useItem, board::UseItem::NONE) << "a second press of any item disarms";
  EXPECT_FALSE(play->itemBlackBg->activeSelf());
  play->OnClickItemCol();
  EXPECT_EQ(ctrl.useItem, board::UseItem::COL);
  Picture("play-item-armed");

  // A col on the board: one item_col, the count refreshed, and the event.
  ctrl.TutorialTouch(foundation::Point{3, 3});
  // Lets the use get under way first; if touchBlocker were still clear, the wait below would end
  // before anything had happened.
  g.t().RunFrames(2);
  ASSERT_TRUE(g.t().RunUntil([&] { return !ctrl.touchBlocker; }, 10));
  EXPECT_EQ(store::Wallet::GetItemCount("item_col"), 0);
  EXPECT_EQ(ctrl.useItem, board::UseItem::NONE);
  const auto& col = play->items[PlaySceneHandler::kCol];
  EXPECT_TRUE(col.plus->activeSelf());
  EXPECT_EQ(col.countBg->spriteName, "btn_green_xs");
  bool sent = false;
  // The events of the whole run are searched, and emptiness is tested before values[0] so that an
  // event without values is passed over.
  for (const auto& e : analytics::AnalyticsHelper::Recorded())
    if (e.name == "Use_Item" && !e.values.empty() && e.values[0] == "COL") sent = true;
  EXPECT_TRUE(sent);

  // Without one the store is asked for; nothing is armed.
  play->OnClickItemCol();
  EXPECT_EQ(ctrl.useItem, board::UseItem::NONE);
  EXPECT_TRUE(g.t().log().Contains("'ItemStorePopup'"));

  // While a turn runs, buttons and pause are ignored.
  ctrl.touchBlocker = true;
  play->OnClickItemDrill();
  play->OnClickPause();
  EXPECT_EQ(ctrl.useItem, board::UseItem::NONE);
  // Gives a pause popup that was wrongly asked for the frames it needs to show up before its
  // absence is checked.
  g.t().RunFrames(3);
  EXPECT_FALSE(scene::Scene::IsPopupOpen(PausePopupHandler::kName));
  ctrl.touchBlocker = false;
}

TEST_F(PlayScreensTest, TheMovesTextWarnsOnceAtFiveAndAContinueStopsTheFlash) {
  PlaySceneHandler* play = EnterLevelOne();
  ASSERT_NE(play, nullptr);
  for (int32_t n : {7, 6}) play->OnRemainCount(n);
  // A flash is told from a steady text by two samples 0.4 s apart: equal means still, different
  // means flashing. The 0.4 s must not be a whole flash period, or both samples would match while
  // the text flashes.
  const engine::Color still = play->remainCount->color();
  g.t().RunFor(0.4);
  EXPECT_TRUE(SameColor(play->remainCount->color(), still)) << "no flash above 5";
  for (int32_t n : {5, 4}) play->OnRemainCount(n);
  EXPECT_EQ(play->remainCount->text, "4");
  const engine::Color flashed = play->remainCount->color();
  g.t().RunFor(0.4);
  EXPECT_FALSE(SameColor(play->remainCount->color(), flashed)) << "still flashing at 4";
  // Goes back above the limit of 5, as the moves do after a continue, and the colour must then
  // hold still from the first sample on.
  play->OnRemainCount(10);
  const engine::Color stopped = play->remainCount->color();
  g.t().RunFor(0.4);
  EXPECT_TRUE(SameColor(play->remainCount->color(), stopped)) << "a continue to 10 stops it";
}

TEST_F(PlayScreensTest, TheContinuePopupPricesOffersAndGivesUp) {
  auto* h = Popup<ContinuePopupHandler>(ContinuePopupHandler::kName);
  ASSERT_NE(h, nullptr);
  platform::Profile::SetInstallVersion("1.3.0");  // not a free-continue user
  // The continue count against its price: 30 coins, 10 more for each earlier continue, held at 50.
  // Count 1 gives 30 + 10 = 40, count 2 gives 50, and count 7 would give 100 but stays at 50.
  const std::pair<int32_t, int32_t> prices[] = {{0, 30}, {1, 40}, {2, 50}, {7, 50}};
  for (auto [count, price] : prices) {
    ASSERT_TRUE(Open(ContinuePopupHandler::kName, std::vector<std::any>{std::any(count), std::any(board::GameOver::TOUCHLIMIT)}));
    EXPECT_EQ(h->price->text, std::to_string(price)) << count;
    scene::Scene::Escape();
    ASSERT_TRUE(Closed());
    EXPECT_FALSE(Result<bool>()) << "the back key gives up";
  }
  // Giving up with the back key goes straight out; it is the No button, pressed further down, that
  // asks for the bundle.
  EXPECT_FALSE(scene::Scene::IsPopupOpen("DontGiveUpBundlePopup"));

  // The video on the first failure only, with the taller background.
  RewardOffer::Bind([](const std::string&) { return true; }, [](const std::string&, std::function<void(bool)> done) { done(true); });
  const std::pair<int32_t, float> videos[] = {{0, 480}, {1, 360}};
  for (auto [count, height] : videos) {
    ASSERT_TRUE(Open(ContinuePopupHandler::kName, std::vector<std::any>{std::any(count), std::any(board::GameOver::TIMEBOMB)}));
    EXPECT_EQ(h->btnVideoAds->activeSelf(), count == 0);
    // The background's size is in units of 50: a height of 480 is a size.y of 9.6 with the video
    // button, and 360 is 7.2 without it.
    EXPECT_NEAR(h->bg->size.y * 50, height, 1e-3);
    EXPECT_EQ(h->text1->text, scene::LocaleManager::GetString("m_tntbomb_message"));
    EXPECT_TRUE(h->iconBomb->activeSelf());
    if (count == 0) Picture("popup-continue");
    scene::Scene::Escape();
    ASSERT_TRUE(Closed());
  }

  // 29 coins open the coin store and spend nothing; 30 pay and continue.
  store::Wallet::Gain("jewelcoin", 29 - store::Wallet::GetItemCount("jewelcoin"), "test");
  ASSERT_TRUE(Open(ContinuePopupHandler::kName, std::vector<std::any>{std::any(int32_t{0}), std::any(board::GameOver::TOUCHLIMIT)}));
  EXPECT_EQ(h->coinCount->text, "29");
  h->OnClickOK();
  // One coin short of the price of 30: the press must leave both the coins and the open popup as
  // they were, so the player can come back from the store and press again.
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 29);
  EXPECT_TRUE(scene::Scene::IsPopupOpen(ContinuePopupHandler::kName));
  // The thirtieth coin arrives while the popup is open, so the next press has to go by the
  // wallet's present count and not by the 29 read on opening. It pays 30 and leaves 0.
  store::Wallet::Gain("jewelcoin", 1, "test");
  h->OnClickOK();
  ASSERT_TRUE(Closed());
  EXPECT_TRUE(Result<bool>());
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 0);

  // No: the give-up bundle while it was never shown; else the popup gives up.
  ASSERT_TRUE(Open(ContinuePopupHandler::kName, std::vector<std::any>{std::any(int32_t{1}), std::any(board::GameOver::TOUCHLIMIT)}));
  h->OnClickNo();
  EXPECT_TRUE(g.t().log().Contains("'DontGiveUpBundlePopup'")) << "the bundle is asked for";
  EXPECT_TRUE(scene::Scene::IsPopupOpen(ContinuePopupHandler::kName));
  // With the shown flag set and both times written as now, the bundle is no longer offered, and
  // the same press that kept the popup open a moment ago closes it with a no. All three must be in
  // place before the press.
  engine::Prefs::SetInt("DONTGIVEUP1_ALREADY_SHOWN", 1);
  DateTimeCustomExtension::SetDateTime("DONTGIVEUP_CLOSE_TIME", CustomCalendar::Now());
  DateTimeCustomExtension::SetDateTime("DONTGIVEUP2_BUY_TIME", CustomCalendar::Now());
  h->OnClickNo();
  ASSERT_TRUE(Closed());
  EXPECT_FALSE(Result<bool>());
}

TEST_F(PlayScreensTest, AFreeContinueUserGetsTheFreeContinueAndTheFreeItemOnce) {
  platform::Profile::SetInstallVersion("1.4.0");
  ASSERT_TRUE(UIUX::isDontGiveUpUser());
  auto* cont = Popup<ContinuePopupHandler>(ContinuePopupHandler::kName);
  // The first showing uses the free continue up although the back key turned it down: the second
  // pass must offer the coin button instead.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Open(ContinuePopupHandler::kName, std::vector<std::any>{std::any(int32_t{0}), std::any(board::GameOver::TOUCHLIMIT)}));
    EXPECT_EQ(cont->freeContinueButton->activeSelf(), i == 0);
    EXPECT_EQ(cont->coinContinueButton->activeSelf(), i != 0);
    scene::Scene::Escape();
    ASSERT_TRUE(Closed());
  }
  EXPECT_EQ(UIUX::watchedFreeContinuePopup(), UIUX::kShown);

  // The first fail popup opens the gift above it: level 3 gives 70 coins.
  auto level = (*data->levelData)[2];
  const int32_t coins = store::Wallet::GetItemCount("jewelcoin");
  // The opening returns once everything has settled, and by then the gift already stands above the
  // fail popup. The callback belongs to the fail popup, so the gift's closing is watched by name
  // and Closed() is kept for the retry.
  ASSERT_TRUE(Open(FailPopupHandler::kName, std::vector<std::any>{std::any(level), std::any(std::vector<bool>{true, false})}));
  ASSERT_TRUE(scene::Scene::IsPopupOpen("FreeItemPopup"));
  auto* gift = Popup<FreeItemPopupHandler>(FreeItemPopupHandler::kName);
  // Choice 3 is the coins; the boosters are the choices below 3, as the level 10 check at the end
  // relies on.
  EXPECT_EQ(gift->choosenItem, 3);
  Picture("popup-free-item");
  gift->OnClickClaim();
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen("FreeItemPopup"); }, 5));
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coins + 70);
  auto* fail = Popup<FailPopupHandler>(FailPopupHandler::kName);
  EXPECT_EQ(fail->levelText->text, "Level 3");
  Picture("popup-fail");
  fail->OnClickRetry();
  ASSERT_TRUE(Closed());
  EXPECT_TRUE(Result<bool>());
  ASSERT_TRUE(Open(FailPopupHandler::kName, std::vector<std::any>{std::any(level), std::any(std::vector<bool>{})}));
  EXPECT_FALSE(scene::Scene::IsPopupOpen("FreeItemPopup")) << "once per install";
  scene::Scene::Escape();
  ASSERT_TRUE(Closed());
  EXPECT_FALSE(Result<bool>());

  // At level 10 the gift is three of one booster.
  UIUX::SetGotFreeReadyItem(0);
  // The flag was cleared just above so that the gift is offered a second time in this test. Index
  // 9 is level 10.
  ASSERT_TRUE(Open(FailPopupHandler::kName, std::vector<std::any>{std::any((*data->levelData)[9]), std::any(std::vector<bool>{})}));
  EXPECT_LT(gift->choosenItem, 3);
  EXPECT_EQ(FreeItemPopupHandler::Gift(gift->choosenItem).second, 3);
}

TEST_F(PlayScreensTest, ThePauseSwitchesAndTheExitAnswers) {
  auto* pause = Popup<PausePopupHandler>(PausePopupHandler::kName);
  ASSERT_TRUE(Open(PausePopupHandler::kName));
  EXPECT_EQ(pause->sfx->spriteName, "icon_sfx_on");
  // The click follows the setting as it stands after the switch: going off is silent, going on is
  // heard.
  EXPECT_FALSE(ClickHeard([&] { pause->OnClickSettingSfx(); })) << "turning effects off plays no click";
  EXPECT_FALSE(data->options->record().sfx);
  EXPECT_EQ(pause->sfx->spriteName, "icon_sfx_off");
  EXPECT_TRUE(ClickHeard([&] { pause->OnClickSettingSfx(); })) << "turning them on does";
  pause->OnClickSettingBgm();
  EXPECT_FALSE(data->options->record().bgm);
  EXPECT_EQ(pause->bgm->spriteName, "icon_bgm_off");
  pause->OnClickResume();
  ASSERT_TRUE(Closed());
  EXPECT_TRUE(Result<bool>());

  auto* exit = Popup<ExitPopupHandler>(ExitPopupHandler::kName);
  ASSERT_TRUE(Open(ExitPopupHandler::kName));
  Picture("popup-exit");
  exit->OnClickOk();
  ASSERT_TRUE(Closed());
  EXPECT_TRUE(Result<bool>());
  // The two ways of saying no, the close button and the back key, must give the same answer.
  for (bool back : {false, true}) {
    ASSERT_TRUE(Open(ExitPopupHandler::kName));
    if (back) scene::Scene::Escape();
    else exit->OnClickClose();
    ASSERT_TRUE(Closed());
    EXPECT_FALSE(Result<bool>());
  }
}

TEST_F(PlayScreensTest, TheReadyPopupChoosesSpendsOnPlayAndTheRibbonClosesItself) {
  auto* ready = Popup<ReadyPopupHandler>(ReadyPopupHandler::kName);
  auto& levels = *data->levelData;
  // Marks the booster tutorial as not yet shown, so that the first opening at level 6 has to bring
  // it and the second one must not.
  data->tutorialdata->record().isShowedTutorial = false;
  // Locked before level 6.
  ASSERT_TRUE(Open(ReadyPopupHandler::kName, levels[4]));
  EXPECT_FALSE(ready->items->activeSelf());
  EXPECT_TRUE(ready->itemLocks->activeSelf());
  EXPECT_FALSE(ready->tutorial->activeSelf());
  ready->OnClickClose();
  ASSERT_TRUE(Closed());
  // Level 6: the booster tutorial once, then open.
  for (int i = 0; i < 2; ++i) {
    // The second pass opens the same level with the same player, so the tutorial can stay away
    // just because the first pass recorded it.
    ASSERT_TRUE(Open(ReadyPopupHandler::kName, levels[5]));
    EXPECT_EQ(ready->tutorial->activeSelf(), i == 0);
    EXPECT_TRUE(ready->items->activeSelf());
    ready->OnClickClose();
    ASSERT_TRUE(Closed());
  }
  store::Wallet::Gain("booster_bomb", 2 - store::Wallet::GetItemCount("booster_bomb"), "test");
  store::Wallet::Gain("booster_pop", -store::Wallet::GetItemCount("booster_pop"), "test");
  // Index 30 is level 31, the first with the video offer; nothing is bound to RewardOffer yet, so
  // the button must stay hidden here and appear after the Bind further down.
  ASSERT_TRUE(Open(ReadyPopupHandler::kName, levels[30]));
  EXPECT_FALSE(ready->btnVideoAds->activeSelf()) << "no video unless allowed";
  EXPECT_EQ(ready->itemCount[2]->text, "+");
  EXPECT_EQ(ready->itemCountBg[2]->spriteName, "btn_green_xs");
  ready->OnClickPop();
  // Slots are fixed: 1 is the bomb and 2 the pop, the same order as in the array returned on play.
  EXPECT_FALSE(ready->useBoosters[2]) << "a booster at 0 opens the store instead";
  EXPECT_TRUE(g.t().log().Contains("'ItemStorePopup'"));
  ready->OnClickBomb();
  EXPECT_TRUE(ready->useBoosters[1]);
  EXPECT_TRUE(ready->itemCheck[1]->activeSelf());
  Picture("popup-ready");
  EXPECT_EQ(store::Wallet::GetItemCount("booster_bomb"), 2) << "spent only on play";
  ready->OnClickPlay();
  ASSERT_TRUE(Closed());
  const auto& values = Result<std::vector<std::any>>();
  ASSERT_EQ(values.size(), 2u);
  EXPECT_TRUE(std::any_cast<bool>(values[0]));
  // The extra parentheses are needed: the comma in std::array<bool, 3> would otherwise split the
  // macro's arguments.
  EXPECT_EQ((std::any_cast<std::array<bool, 3>>(values[1])), (std::array<bool, 3>{false, true, false}));
  EXPECT_EQ(store::Wallet::GetItemCount("booster_bomb"), 1);

  // From level 31 the video offer, when allowed; its booster is free.
  RewardOffer::Bind([](const std::string&) { return true; }, [](const std::string&, std::function<void(bool)> done) { done(true); });
  ASSERT_TRUE(Open(ReadyPopupHandler::kName, levels[30]));
  EXPECT_TRUE(ready->btnVideoAds->activeSelf());
  ready->OnClickVideoAds();
  // Lets the video offer run its course before Get is pressed; the slot it settled on is read
  // after that.
  g.t().RunFor(2.5);
  ready->OnClickGet();
  const int slot = ready->videoItemIndex;
  // Counted before play so that the comparison at the end shows the offered booster being used
  // without one being taken from the wallet.
  const int32_t owned = store::Wallet::GetItemCount(ReadyPopupHandler::BoosterId(static_cast<size_t>(slot)));
  ready->OnClickPlay();
  ASSERT_TRUE(Closed());
  const auto chosen = std::any_cast<std::array<bool, 3>>(Result<std::vector<std::any>>()[1]);
  EXPECT_TRUE(chosen[static_cast<size_t>(slot)]);
  EXPECT_EQ(store::Wallet::GetItemCount(ReadyPopupHandler::BoosterId(static_cast<size_t>(slot))), owned);

  // Mission roots: four missions at 0 and 1, one at 3 and 4.
  for (size_t i = 0; i < levels.size(); ++i) {
    const size_t n = levels[i]->missionInfo ? levels[i]->missionInfo->size() : 0;
    // A level without mission info counts as 0 and is passed over like every size other than 1 and
    // 4.
    if (n != 1 && n != 4) continue;
    ASSERT_TRUE(Open(ReadyPopupHandler::kName, levels[i]));
    // The root shifts left by one unit per mission, x = 4 - n: four missions give 0, one gives 3.
    // The ribbon below uses 5 - n, one unit further right.
    EXPECT_FLOAT_EQ(ready->missionRoot->transform().localPosition().x, 4.0f - static_cast<float>(n));
    ready->OnClickClose();
    ASSERT_TRUE(Closed());
  }
  auto* ribbon = Popup<ReadyRibbonPopupHandler>(ReadyRibbonPopupHandler::kName);
  ASSERT_TRUE(Open(ReadyRibbonPopupHandler::kName, levels[0]));
  EXPECT_FLOAT_EQ(ribbon->missionRoot->transform().localPosition().x,
                  5.0f - static_cast<float>(levels[0]->missionInfo->size()));
  g.t().RunFor(1.5);
  EXPECT_FALSE(closed);
  // Still open at 1.5 s and closed within another 0.6 s, so the ribbon has to close itself between
  // 1.5 and 2.1 s.
  ASSERT_TRUE(g.t().RunUntil([this] { return closed; }, 0.6)) << "about 1.8 s after it shows";
  // The ribbon closes with no answer: `result` is engaged, but the any in it is empty.
  EXPECT_FALSE(result->has_value());
}

TEST_F(PlayScreensTest, TheNoticePopups) {
  auto* unlock = Popup<ItemUnlockPopupHandler>(ItemUnlockPopupHandler::kName);
  ASSERT_TRUE(Open(ItemUnlockPopupHandler::kName, board::UseItem::POP));
  EXPECT_EQ(unlock->icon->spriteName, "compas");
  EXPECT_EQ(unlock->name->text, scene::LocaleManager::GetString("m_magical_compass"));
  EXPECT_EQ(unlock->desc->text, scene::LocaleManager::GetString("m_compas_desc"));
  unlock->OnClickClose();
  ASSERT_TRUE(Closed());

  ASSERT_TRUE(Open(HavingFunPopupHandler::kName));
  scene::Scene::Escape();
  ASSERT_TRUE(Closed());
  EXPECT_EQ(Result<RateType>(), RateType::CLOSE);

  auto* turn = Popup<TurnRibbonPopupHandler>(TurnRibbonPopupHandler::kName);
  // The second pass reuses the same popup object, so it also shows that the ribbon is put back on
  // the left before sliding in; otherwise it would start from where the first pass ended.
  for (bool me : {true, false}) {
    ASSERT_TRUE(Open(TurnRibbonPopupHandler::kName, me));
    EXPECT_EQ(turn->joy->activeSelf(), me);
    EXPECT_EQ(turn->mouse->activeSelf(), !me);
    g.t().RunFrames(1);
    EXPECT_LT(turn->bg->transform().localPosition().x, -10.0f) << "each ribbon slides in from the left";
    scene::Scene::Escape();
    // Two frames give the back key time to take effect if it were not ignored.
    g.t().RunFrames(2);
    EXPECT_TRUE(scene::Scene::IsPopupOpen(TurnRibbonPopupHandler::kName)) << "the back key is ignored";
    ASSERT_TRUE(g.t().RunUntil([this] { return closed; }, 2.5));
  }
}

TEST_F(PlayScreensTest, EveryScreenFindsItsTextsInEachLanguage) {
  auto& levels = *data->levelData;
  const TutorialInfo::TutorialList tutorialStep = TutorialInfo::GetTutorials(5, 0);
  // Undoes the hand-out of the line above, so that level 6 keeps its steps for whoever asks next;
  // the pointers already collected stay in use below.
  TutorialInfo::TutorialInit(5);
  ASSERT_EQ(tutorialStep.size(), 2u);
  // One entry per screen with the parameter its handler unpacks, and {} where it takes none. A new
  // popup joins the language check by being added here.
  const std::vector<std::pair<const char*, std::any>> screens = {
      {PausePopupHandler::kName, {}},
      {ExitPopupHandler::kName, {}},
      {ContinuePopupHandler::kName, std::vector<std::any>{std::any(int32_t{0}), std::any(board::GameOver::TOUCHLIMIT)}},
      {FailPopupHandler::kName, std::vector<std::any>{std::any(levels[9]), std::any(std::vector<bool>{false})}},
      {ReadyPopupHandler::kName, levels[9]},
      {ReadyRibbonPopupHandler::kName, levels[9]},
      {HavingFunPopupHandler::kName, {}},
      {RatePopupHandler::kName, {}},
      {FeedbackPopupHandler::kName, {}},
      {TurnRibbonPopupHandler::kName, true},
      {FreeItemPopupHandler::kName, int32_t{9}},
      {TutorialPopupHandler::kName, std::vector<std::any>{std::any(tutorialStep[0]), std::any(engine::Vec3{0, 0, 0}),
                                                          std::any(std::vector<foundation::Point>{{4, 8}}),
                                                          std::any(int32_t{0})}},
  };
  UIUX::SetGotFreeReadyItem(UIUX::kShown);  // the fail popup alone
  for (const char* language : {"EN", "JP", "KR"}) {
    SCOPED_TRACE(language);
    // The language is stored first and then applied, because ChangeLocaleLanguage takes it from
    // the preferences. Each screen is opened afterwards, so its texts are looked up in the new
    // language.
    engine::Prefs::SetString(scene::LocaleManager::LanguageKey, language);
    scene::LocaleManager::ChangeLocaleLanguage();
    ASSERT_EQ(scene::LocaleManager::language(), language);
    for (const auto& [name, param] : screens) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(Open(name, param));
      // The names are C strings, so one side is made a std::string; comparing the pointers would
      // compare addresses and not text.
      if (name == std::string(PausePopupHandler::kName)) {
        EXPECT_EQ(PopupParts::TextAt(Popup<PausePopupHandler>(name), "bg/Title")->text,
                  scene::LocaleManager::GetString("m_pause"));
      }
      // Pictures are kept for the two popups in JP and KR, four in all, with the language at the
      // end of the name so that they do not overwrite each other.
      if (std::string(language) != "EN" &&
          (name == std::string(ReadyPopupHandler::kName) || name == std::string(TutorialPopupHandler::kName)))
        Picture(std::string(name) + "-" + language);
      // Closed from outside with an empty answer, which works the same way for every entry,
      // including the ribbon that ignores the back key.
      scene::Scene::ClosePopup(name, std::any());
      ASSERT_TRUE(Settled());
    }
    EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
  }
}

TEST(UIUXTest, VersionsQualifyPartByPartAndOldFlagsAreRewritten) {
  // The bound is 1.3.37, compared number by number from the left: 1.3.40 passes since 40 > 37,
  // while 1.2.99 fails at 2 < 3 and its 99 is never reached. A further part does no harm, and a
  // text with an empty or non-numeric part does not qualify.
  const std::pair<const char*, bool> cases[] = {
      {"1.3.37", true}, {"1.3.40", true}, {"1.4.0", true}, {"2.0.0", true}, {"1.3.36", false},
      {"1.2.99", false}, {"1.3.37.1", true}, {"1.3", false}, {"", false}, {"1.3.x", false}, {"1..37", false},
  };
  for (auto [version, qualifies] : cases) EXPECT_EQ(UIUX::Qualifies(version), qualifies) << version;

  // The preferences calls below run inside this app; the version checks above are plain text work
  // and need none.
  engine::test::TestApp t;
  engine::Prefs::SetInt(UIUX::kFreeReadyItemKey, 1);
  UIUX::MigrateFlags();
  EXPECT_EQ(UIUX::gotFreeReadyItem(), UIUX::kShown);
  EXPECT_EQ(UIUX::watchedFreeContinuePopup(), 0) << "a flag never set stays unset";
}

}  // namespace
}  // namespace game
