// The duel screen as a player meets it: the first duel behind its ribbon and tutorial, the
// turns-left flash, the item bar and the item store, the controller's events heard only
// while the screen is entered, the back key and the pause menu, a loss and its retry, a
// win with its count, popup and upload, and whole duels played by tapping the largest group.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "src/analytics/AnalyticsHelper.h"
#include "engine/tween/Tween.h"
#include "src/account/MirrowenHelper.h"
#include "src/game/duel/MatchDayRule.h"
#include "src/game/duel/MatchLayout.h"
#include "src/game/duelscene/popups/MatchClearPopupHandler.h"
#include "src/game/duelscene/popups/MatchFailPopupHandler.h"
#include "src/game/duelscene/tests/DuelSceneFixture.h"
#include "src/game/scenes/Root.h"
#include "src/store/Wallet.h"

namespace game::test {
namespace {

using board::UseItem;

// The calls are flattened into one list in order, so a key "gamedata" with index -1 reads
// "gamedata@-1" and the borders between calls are lost.
std::vector<std::string> UploadKeys() {
  std::vector<std::string> keys;
  for (const auto& call : account::MirrowenHelper::RequestedUploads())
    for (const auto& p : call) keys.push_back(p.dataConverterKey + "@" + std::to_string(p.index));
  return keys;
}

TEST_F(DuelSceneTest, TheFirstDuelOpensOnLevelOneBehindTheRibbonThenItsTutorial) {
  ASSERT_TRUE(MatchDayRule::IsTutorialPending());
  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  auto data = Root::Data();
  EXPECT_EQ(scene->currentLevel, data->levelData->front()) << "the tutorial duel lends level 1's board";
  EXPECT_TRUE(scene::Scene::IsPopupOpen("TurnRibbonPopup"));
  EXPECT_EQ(StageEvents(), std::vector<std::string>{"start:DailyPuzzle_0"});
  EXPECT_TRUE(MatchPlaySceneHandler::isProgressLevel);
  // The bar stands at the dealt share at once.
  const float share = MatchPuzzleProgress::Angle(ctrl().GetNoneCount(), ctrl().GetJamCount());
  EXPECT_FLOAT_EQ(scene->progress->CurrentAngle(), share);
  // The angle runs from 0 with no share down to -180 with all of it, so below 0 means the deal
  // already gave the player some cells.
  EXPECT_LT(share, 0);

  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen("TutorialPopup"); }, 6));
  EXPECT_FALSE(MatchDayRule::IsTutorialPending()) << "the key turns once the ribbon has closed";
  ASSERT_TRUE(Settled());
  g.t().RunFor(0.3);
  EXPECT_TRUE(Picture("duel-tutorial"));
  // Other tests write this same value before Enter to start a duel without the tutorial.
  EXPECT_EQ(engine::Prefs::GetString(MatchDayRule::kTutorialKey, ""), "SHOW");
}

// A level whose board cells are `cells` (x, y); the rest off the board.
std::shared_ptr<Data::LevelData> LevelOf(const std::vector<std::pair<int, int>>& cells) {
  // Cells are stored column by column at y + 9 * x: (3, 3) is index 30 and (3, 4) is 31, while (4,
  // 3) would be 39. All 81 start as EMPTY and only the listed ones become NONE, so coordinates
  // must stay within 0 to 8.
  auto level = std::make_shared<Data::LevelData>();
  level->key = "levelData.duelscene";
  level->touchLimit = 20;
  std::vector<Data::LayerInfo> layers(81, Data::LayerInfo(static_cast<int32_t>(board::LayerType::EMPTY)));
  for (auto [x, y] : cells) layers[static_cast<size_t>(y + 9 * x)] = Data::LayerInfo(static_cast<int32_t>(board::LayerType::NONE));
  level->layerInfo = layers;
  level->blockInfo = std::vector<Data::BlockInfo>(81);
  level->directionInfo = std::vector<Data::DirectionInfo>(81);
  return level;
}

// Both cases share one game: the first enters the scene, the second calls Init on the same
// handler, as a new duel in a standing scene does. The level list is swapped in place through the
// shared data, so the shipped list is copied first and put back at the end.
TEST_F(DuelSceneTest, OnlyALayoutThatCanHoldAMoveIsDrawnAndWithoutOneTheDuelGoesBackToTheMap) {
  auto data = Root::Data();
  const auto shipped = *data->levelData;
  const auto scattered = LevelOf({{0, 0}, {2, 2}, {4, 4}});  // no two cells touch
  // (3, 3) and (3, 4) touch, which is enough for a move; (6, 6) stands alone.
  const auto pair = LevelOf({{3, 3}, {3, 4}, {6, 6}});
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Data::LevelData>> levels;
    std::shared_ptr<Data::LevelData> drawn;  // none: back to the map
  };
  const Case cases[] = {
      {"the tutorial's level 1 cannot: a drawn one", {scattered, pair}, pair},
      {"no level can", {scattered}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *data->levelData = c.levels;
    // The first case's tutorial turns the key to SHOW, so it is set back each time and level 1 is
    // asked for first again.
    engine::Prefs::SetString(MatchDayRule::kTutorialKey, "NONE");
    // Events pile up over the cases: the first leaves a start and an end, so the second begins at
    // 2 and must stay there.
    const auto before = StageEvents().size();
    const bool entered = scene_ != nullptr;
    MatchPlaySceneHandler* scene = entered ? scene_ : Enter();
    ASSERT_NE(scene, nullptr);
    if (entered) scene->Init();
    EXPECT_EQ(scene->currentLevel, c.drawn);
    g.t().RunFrames(3);
    if (c.drawn) {
      EXPECT_EQ(StageEvents().size(), before + 1);
      EXPECT_TRUE(PlayersTurn());
      // The first duel's tutorial stands over the board; skipped, the stage ends as lost.
      ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen("TutorialPopup"); }, 6));
      scene::Scene::Escape();
      ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
      // Raising the controller's event ends the stage at once, without playing the duel out.
      ctrl().onPuzzleFail.Raise();
      ASSERT_TRUE(Shown("MatchFailPopup"));
      // False declines the retry, so the popup does not start another stage before the next case.
      scene::Scene::ClosePopup("MatchFailPopup", std::any(false));
    } else {
      EXPECT_TRUE(g.t().log().Contains("no level can lend the duel its board"));
      EXPECT_TRUE(g.t().log().Contains("LevelScene"));
      EXPECT_EQ(StageEvents().size(), before) << "no stage starts";
    }
    ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 10));
  }
  *data->levelData = shipped;
}

TEST_F(DuelSceneTest, TheTurnsLeftFlashStartsAtThreeAndStopsAboveIt) {
  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  struct Step {
    int32_t count;
    bool flashing;
  };
  // The count goes back up to 4 to see a running flash stop, then jumps straight to 2, which must
  // start it again although 3 was never passed.
  const Step steps[] = {{5, false}, {4, false}, {3, true}, {2, true}, {1, true}, {4, false}, {2, false}};
  for (const Step& s : steps) {
    scene->OnRemainCount(s.count);
    // One frame passes so that the tween's state is up to date when it is asked for.
    g.t().RunFrames(1);
    EXPECT_EQ(engine::tween::IsTweening(scene::AnimateColorChange::TweenId), s.flashing) << s.count;
    EXPECT_EQ(scene->remainCount->text, std::to_string(s.count));
  }
}

// The column item is emptied and two drills are gained, so the one bar shows both states: a plus
// on green for nothing held, a count on blue for something held. The steps build on each other,
// from the store to arming, disarming and firing, so their order matters.
TEST_F(DuelSceneTest, AnItemButtonArmsWhatTheWalletHoldsAndOpensTheStoreForWhatItLacks) {
  engine::Prefs::SetString(MatchDayRule::kTutorialKey, "SHOW");
  store::Wallet::Use("item_col", store::Wallet::GetItemCount("item_col"));
  // Two gained and one fired leave the 1 that is waited for at the end.
  store::Wallet::Gain("item_drill", 2);
  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(PlayersTurn());
  // The turn can already be the player's while a ribbon still stands, so both waits are needed
  // before the item bar is used.
  ASSERT_TRUE(Calm());
  const auto& col = scene->items[MatchPlaySceneHandler::kCol];
  EXPECT_TRUE(col.plus->activeSelf());
  EXPECT_FALSE(col.count->gameObject()->activeSelf());
  EXPECT_EQ(col.countBg->spriteName, "btn_green_xs");

  // No column item: the store opens for it; one bought there shows when it closes, unarmed.
  scene->OnClickItem(UseItem::COL);
  ASSERT_TRUE(Shown("ItemStorePopup"));
  store::Wallet::Gain("item_col", 1);
  scene::Scene::Escape();
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  EXPECT_EQ(col.count->text, "1");
  EXPECT_TRUE(col.count->gameObject()->activeSelf());
  EXPECT_FALSE(col.plus->activeSelf());
  EXPECT_EQ(col.countBg->spriteName, "btn_blue_xs");
  EXPECT_EQ(ctrl().useItem, UseItem::NONE);
  EXPECT_FALSE(col.check->activeSelf());
  EXPECT_FALSE(scene->itemBlackBg->activeSelf());

  // A held item arms with its mark and backdrop; a second tap disarms.
  const auto& drill = scene->items[MatchPlaySceneHandler::kDrill];
  scene->OnClickItem(UseItem::DRILL);
  EXPECT_EQ(ctrl().useItem, UseItem::DRILL);
  EXPECT_TRUE(drill.check->activeSelf());
  EXPECT_TRUE(scene->itemBlackBg->activeSelf());
  scene->OnClickItem(UseItem::DRILL);
  EXPECT_EQ(ctrl().useItem, UseItem::NONE);
  EXPECT_FALSE(drill.check->activeSelf());

  // Fired on a block: the wallet pays one and the bar shows no item armed.
  scene->OnClickItem(UseItem::DRILL);
  // An armed drill needs only a block to hit; the hint groups are a ready source of blocks that
  // are on the board.
  const board::BlockList& group = ctrl().hintBlocksList.front();
  ASSERT_TRUE(engine::test::TapWorld(g.t(), group.front()->transform().position(),
                                     scene::Scene::GetCamera(scene->gameObject())));
  ASSERT_TRUE(g.t().RunUntil([&] { return store::Wallet::GetItemCount("item_drill") == 1; }, 5));
  EXPECT_EQ(drill.count->text, "1");
  EXPECT_FALSE(drill.check->activeSelf());
  // Each Use_Item event overwrites the flag, so the last one recorded decides.
  bool logged = false;
  for (const auto& e : analytics::AnalyticsHelper::Recorded())
    if (e.name == "Use_Item") logged = e.values == std::vector<std::string>{"DRILL", "Level_Match"};
  EXPECT_TRUE(logged);
}

// Subscriptions are counted by their effect on the wallet: one event must cost exactly one drill
// however often the scene was entered. A listener left over from the first visit would make the
// last event cost two, leaving held - 3 instead of held - 2.
TEST_F(DuelSceneTest, TheControllersEventsReachTheSceneOnceAndNotAfterItIsLeft) {
  engine::Prefs::SetString(MatchDayRule::kTutorialKey, "SHOW");
  store::Wallet::Gain("item_drill", 3);
  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(PlayersTurn());
  ASSERT_TRUE(Calm());
  // Later counts are compared with this one, so what the wallet held at the start does not matter.
  const int32_t held = store::Wallet::GetItemCount("item_drill");
  // The event is raised by hand, so no block is hit and only the scene's own reaction is measured.
  const auto fire = [this] { ctrl().onUseItem.Raise(UseItem::DRILL, true); };

  fire();
  EXPECT_EQ(store::Wallet::GetItemCount("item_drill"), held - 1) << "a fired item is paid once";
  scene->OnLeaveScene();
  fire();
  // Raised while the scene is left; the text must not take the 7.
  ctrl().onRemainCount.Raise(7);
  EXPECT_EQ(store::Wallet::GetItemCount("item_drill"), held - 1) << "a scene left hears nothing";
  EXPECT_NE(scene->remainCount->text, "7");
  scene->OnEnterScene({});
  fire();
  EXPECT_EQ(store::Wallet::GetItemCount("item_drill"), held - 2) << "entered again, it listens once";
}

// The test first has to reach the opponent's wait, which takes an unknown number of moves, as a
// move does not have to end the turn. It then tries the back key and an application pause, both of
// which must open nothing, and tries the key again on the player's turn.
TEST_F(DuelSceneTest, TheBackKeyWaitsOutTheOpponentAndPausesOnThePlayersTurn) {
  engine::Prefs::SetString(MatchDayRule::kTutorialKey, "SHOW");
  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(PlayersTurn());
  ASSERT_TRUE(Calm());
  std::vector<bool> ribbons;
  // The event carries true for the player's turn and false for the opponent's, so the first false
  // in the list marks the handover.
  const int token = ctrl().onTurnRibbon.Subscribe([&](bool mine) { ribbons.push_back(mine); });
  // Plain moves until one hands the turn over.
  for (int moves = 0; moves < 10 && std::find(ribbons.begin(), ribbons.end(), false) == ribbons.end(); ++moves) {
    ASSERT_TRUE(PlayersTurn());
    ASSERT_TRUE(TapLargestGroup());
    // The wait ends on the handover or when touches open again, which means the player has another
    // move and the loop goes round.
    g.t().RunUntil([&] { return std::find(ribbons.begin(), ribbons.end(), false) != ribbons.end() || !ctrl().touchBlocker; }, 10);
  }
  // The listener refers to the local list, so it is removed before the list goes out of scope.
  ctrl().onTurnRibbon.Unsubscribe(token);
  ASSERT_FALSE(ctrl().IsEnded());
  ASSERT_TRUE(ctrl().touchBlocker) << "the opponent waits";
  // The opponent's ribbon stands through most of the wait: the key reaches the scene after it.
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  // Checked again because waiting for the ribbon took time, and the key would prove nothing if the
  // turn had already come back.
  ASSERT_TRUE(ctrl().touchBlocker && !ctrl().IsEnded()) << "still the opponent's wait or move";
  scene::Scene::Escape();
  scene->OnApplicationPause(true);
  g.t().RunFrames(3);
  EXPECT_FALSE(scene::Scene::IsPopupOpen("PausePopup"));

  ASSERT_TRUE(PlayersTurn());
  ASSERT_FALSE(ctrl().IsEnded());
  // With the ribbon still up, the key would go to the popup instead of the scene.
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5)) << "the player's ribbon goes";
  scene::Scene::Escape();
  EXPECT_TRUE(Shown("PausePopup"));
}

TEST_F(DuelSceneTest, LeavingThroughPauseEndsTheStageAsLostAndKeepsTheWins) {
  engine::Prefs::SetString(MatchDayRule::kTutorialKey, "SHOW");
  engine::Prefs::SetInt(MatchDayRule::kClearLevelKey, 1);
  MatchDayRule::CheckClearLevel();
  // Written a second time because CheckClearLevel resets a count that belongs to another day; now
  // the day is current and the 1 stands.
  engine::Prefs::SetInt(MatchDayRule::kClearLevelKey, 1);
  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(PlayersTurn());
  ASSERT_TRUE(Calm());
  scene->OnClickPause();
  ASSERT_TRUE(Shown("PausePopup"));
  // False is the answer for leaving the duel.
  ASSERT_TRUE(scene::Scene::ClosePopup("PausePopup", false));
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  g.t().RunFrames(3);
  EXPECT_TRUE(g.t().log().Contains("LevelScene")) << "the level map is asked for";
  // The stage name carries the day's wins, here 1, and the end event repeats the name of its
  // start.
  EXPECT_EQ(StageEvents(), (std::vector<std::string>{"start:DailyPuzzle_1", "end:DailyPuzzle_1"}));
  EXPECT_FALSE(MatchPlaySceneHandler::isProgressLevel);
  EXPECT_EQ(MatchDayRule::ClearLevel(), 1);
  // Uploads are asked for on a win; a duel that was left asks for none.
  EXPECT_TRUE(UploadKeys().empty());
}

// The tutorial is left pending so that the first duel uses level 1. By the retry it has been
// shown, so the layout is drawn from the levels instead, while the stage keeps the name
// DailyPuzzle_0 because a loss adds no win.
TEST_F(DuelSceneTest, ALossOffersARetryThatStartsANewStageOfTheSameNameOnANewLayout) {
  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  auto data = Root::Data();
  ASSERT_TRUE(PlayersTurn());
  ASSERT_EQ(scene->currentLevel, data->levelData->front());
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen("TutorialPopup"); }, 6));
  scene::Scene::Escape();  // the tutorial skipped
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));

  ctrl().onPuzzleFail.Raise();
  ASSERT_TRUE(Shown("MatchFailPopup"));
  EXPECT_EQ(StageEvents(), (std::vector<std::string>{"start:DailyPuzzle_0", "end:DailyPuzzle_0"}));
  Popup<MatchFailPopupHandler>("MatchFailPopup")->OnClickRetry();
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen("MatchFailPopup"); }, 5));
  EXPECT_EQ(StageEvents(), (std::vector<std::string>{"start:DailyPuzzle_0", "end:DailyPuzzle_0", "start:DailyPuzzle_0"}));
  EXPECT_NE(scene->currentLevel, data->levelData->front()) << "a retry draws its layout";
  // Any drawn level will do as long as two of its cells touch, since a board without that holds no
  // move.
  EXPECT_TRUE(MatchLayout::HasNeighbouringCells(*scene->currentLevel));
  EXPECT_TRUE(scene::Scene::IsPopupOpen("TurnRibbonPopup"));
  EXPECT_EQ(MatchDayRule::ClearLevel(), 0);
  ASSERT_TRUE(PlayersTurn());
  EXPECT_FALSE(ctrl().IsEnded());

  // Leaving after the next loss goes to the map.
  ctrl().onPuzzleFail.Raise();
  ASSERT_TRUE(Shown("MatchFailPopup"));
  Popup<MatchFailPopupHandler>("MatchFailPopup")->OnClickClose();
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  g.t().RunFrames(3);
  EXPECT_TRUE(g.t().log().Contains("LevelScene"));
}

// CheckClearLevel runs first so that the count belongs to today and starts from 0. The count, the
// uploads and the end event are all checked straight after the raise with no frame in between, so
// the scene must handle the win inside the event and not wait for the popup.
TEST_F(DuelSceneTest, AWinCountsForTheDayQueuesTheClearPopupAndAsksForTheUpload) {
  engine::Prefs::SetString(MatchDayRule::kTutorialKey, "SHOW");
  MatchDayRule::CheckClearLevel();
  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(PlayersTurn());
  ASSERT_TRUE(Calm());
  ctrl().onPuzzleClear.Raise();
  EXPECT_EQ(MatchDayRule::ClearLevel(), 1);
  EXPECT_EQ(UploadKeys(), (std::vector<std::string>{"gamedata@-1", "walletdata@-1", "leveldata@-1"}));
  // The end event still says 0 although the count is already 1: the stage is named by the wins at
  // its start.
  EXPECT_EQ(StageEvents(), (std::vector<std::string>{"start:DailyPuzzle_0", "end:DailyPuzzle_0"}));
  ASSERT_TRUE(Shown("MatchClearPopup"));
  auto* popup = Popup<MatchClearPopupHandler>("MatchClearPopup");
  EXPECT_EQ(popup->clearLevel, 1);
  popup->OnClickDone();
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  g.t().RunFrames(3);
  EXPECT_TRUE(g.t().log().Contains("LevelScene"));
  // Closing the popup must not end the stage a second time.
  EXPECT_EQ(StageEvents().size(), 2u);
}

// The second seed is played only if the first duel is lost, as the loop stops at a win. The
// opponent and the board run by themselves; the test only taps when it may and steps one frame at
// a time.
TEST_F(DuelSceneTest, WholeDuelsTappingTheLargestGroupEndInABoundedTime) {
  engine::Prefs::SetString(MatchDayRule::kTutorialKey, "SHOW");
  for (uint32_t seed : {7u, 21u}) {
    SCOPED_TRACE(seed);
    // Seeded before the board is dealt, so that a failing duel can be played again the same way.
    engine::Random::InitState(seed);
    MatchPlaySceneHandler* scene = scene_ ? scene_ : Enter();
    ASSERT_NE(scene, nullptr);
    if (seed != 7u) scene->Init();
    // Taken before the duel, because a win raises the count at once and the comparison below tells
    // win from loss by it.
    const int32_t wins = MatchDayRule::ClearLevel();
    int frames = 0;
    // 24000 steps, a bound that turns a duel that never ends into a failure instead of a hang.
    constexpr int kLimit = 60 * 400;
    for (; frames < kLimit && !ctrl().IsEnded(); ++frames) {
      // Skipping frames with a popup up keeps taps from landing on a ribbon instead of the board.
      if (!ctrl().touchBlocker && !scene::Scene::IsPopupOpen()) TapLargestGroup();
      g.t().Step();
    }
    ASSERT_TRUE(ctrl().IsEnded()) << "after " << frames << " frames";
    scene->OnEscape();  // an ended duel has nothing to pause
    const bool won = MatchDayRule::ClearLevel() == wins + 1;
    EXPECT_TRUE(Shown(won ? "MatchClearPopup" : "MatchFailPopup"));
    if (won) {
      EXPECT_GT(ctrl().GetNoneCount(), ctrl().GetJamCount());
    }
    scene::Scene::ClosePopup(won ? "MatchClearPopup" : "MatchFailPopup", std::any(false));
    ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
    g.t().RunFrames(3);
    EXPECT_FALSE(scene::Scene::IsPopupOpen("PausePopup"));
    // rfind with position 0 can match only at the start, so this asks whether the last event is an
    // end.
    EXPECT_EQ(StageEvents().back().rfind("end:", 0), 0u) << "the stage ended once";
    if (won) break;
  }
}

}  // namespace
}  // namespace game::test
