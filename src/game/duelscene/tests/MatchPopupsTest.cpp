// The duel's four popups as their openers show them: the ready popup by the day's wins
// and its countdown, the clear popup's reward after the third win, the fail popup's
// retry, the lock popup; and the share bar's angle.
#include <chrono>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "src/game/duel/MatchDayRule.h"
#include "src/game/duelscene/popups/DailyPuzzleLockPopupHandler.h"
#include "src/game/duelscene/popups/MatchClearPopupHandler.h"
#include "src/game/duelscene/popups/MatchFailPopupHandler.h"
#include "src/game/duelscene/popups/MatchReadyPopupHandler.h"
#include "src/game/duelscene/tests/DuelSceneFixture.h"
#include "src/scene/LocaleManager.h"
#include "src/store/Wallet.h"

namespace game::test {
namespace {

// The day is stored along with the count, since the count is worth something only on its own day;
// daysAgo 1 makes it yesterday's and therefore stale.
void StoreWins(int32_t wins, int daysAgo = 0) {
  engine::Prefs::SetString(MatchDayRule::kTimeKey, MatchDayRule::DateText(MatchDayRule::Today().AddDays(-daysAgo)));
  engine::Prefs::SetInt(MatchDayRule::kClearLevelKey, wins);
}

// Spends everything held and then gains the amount, so the balance is exact whatever earlier cases
// paid out.
void SetCoins(int32_t coins) {
  store::Wallet::Use("jewelcoin", store::Wallet::GetItemCount("jewelcoin"));
  store::Wallet::Gain("jewelcoin", coins);
}

TEST_F(DuelSceneTest, TheReadyPopupOffersOnlyTheNextDuelOfTheDay) {
  struct Case {
    int32_t stored;
    int daysAgo;
    int32_t wins;  // as the popup reads them
  };
  // The last case stores three wins from yesterday, which must read as 0.
  const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {3, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " stored " + std::to_string(c.daysAgo) + " days ago");
    StoreWins(c.stored, c.daysAgo);
    ASSERT_TRUE(Open("MatchReadyPopup"));
    auto* p = Popup<MatchReadyPopupHandler>("MatchReadyPopup");
    EXPECT_EQ(p->clearLevel, c.wins);
    EXPECT_EQ(MatchDayRule::ClearLevel(), c.wins) << "a stale count is reset before the buttons are set";
    for (int32_t k = 0; k < 3; ++k) {
      // With 1 win, buttons 0 and 1 are lit and 2 is not, but only 0 carries the check: the lit
      // one without a check is the next duel.
      EXPECT_EQ(p->btnLevels[k]->spriteName, k <= c.wins ? "btn_level-on" : "btn_level-off") << k;
      EXPECT_EQ(p->btnChecks[k]->activeSelf(), k < c.wins) << k;
    }
    const bool allWon = c.wins >= 3;
    EXPECT_EQ(p->levels->activeSelf(), !allWon);
    EXPECT_EQ(p->timer->activeSelf(), !allWon);
    EXPECT_EQ(p->btnTime->activeSelf(), allWon);
    EXPECT_FLOAT_EQ(p->bg2->transform().localPosition().y, allWon ? 0.5f : 0);
    // Each win adds half: 0, 0.5 and 1 for none, one and two wins; the third would give 1.5 and is
    // capped at 1.
    EXPECT_FLOAT_EQ(p->progressFill, std::min(1.0f, 0.5f * static_cast<float>(c.wins)));
    // Every other level button stays silent; the next one starts it.
    const auto press = [p](int32_t k) {
      if (k == 0) p->OnClickLevel1();
      else if (k == 1) p->OnClickLevel2();
      else p->OnClickLevel3();
    };
    // With three wins no index matches, so all three buttons are pressed and none may close the
    // popup.
    for (int32_t k = 0; k < 3; ++k)
      if (k != c.wins) press(k);
    g.t().RunFrames(2);
    EXPECT_TRUE(scene::Scene::IsPopupOpen("MatchReadyPopup"));
    if (allWon) p->OnClickClose();
    else press(c.wins);
    ASSERT_TRUE(Closed());
    // The pointer form of any_cast gives null for another type, so a wrong result fails here
    // instead of throwing below.
    ASSERT_TRUE(result && std::any_cast<bool>(&*result));
    EXPECT_EQ(std::any_cast<bool>(*result), !allWon);
  }
}

// The clock is put 30 seconds before a whole multiple of 86400 seconds, so the count starts at
// 00:00:30 where local time has no offset from UTC.
TEST_F(DuelSceneTest, TheReadyPopupCountsDownToMidnight) {
  using namespace std::chrono;
  // 23:59:30 local time.
  g.t().clock().SetUtcNow(engine::Clock::TimePoint(seconds(1798675200 + 86400 - 30)));
  StoreWins(3);
  ASSERT_TRUE(Open("MatchReadyPopup"));
  auto* p = Popup<MatchReadyPopupHandler>("MatchReadyPopup");
  EXPECT_EQ(p->timeText->text, "00:00:30 " + scene::LocaleManager::GetString("m_left"));
  EXPECT_EQ(p->timeText2->text, "00:00:30");
  // A little over five seconds, so the fifth tick has surely happened: 30 - 5 leaves 25.
  g.t().RunFor(5.05);
  EXPECT_EQ(p->timeText2->text, "00:00:25");
  // A language change keeps the count going in the new language.
  SetLanguage("JP");
  EXPECT_EQ(p->timeText->text, p->timeText2->text + " " + scene::LocaleManager::GetString("m_left"));
  EXPECT_NE(scene::LocaleManager::GetString("m_left"), "left");
  SetLanguage("EN");
  scene::Scene::Escape();
  ASSERT_TRUE(Closed());
  EXPECT_FALSE(std::any_cast<bool>(*result));
}

TEST_F(DuelSceneTest, TheClearPopupPaysTheThirdWinsRewardOnceAndOnlyByGet) {
  EXPECT_EQ(MatchClearPopupHandler::RewardIndexOf(1), 0);
  // Each pair stands on both sides of a border, giving the bands 1-20, 21-40, 41-50, 51-90 and
  // 91-100.
  const std::pair<int32_t, int32_t> bounds[] = {{20, 0}, {21, 1}, {40, 1}, {41, 2}, {50, 2},
                                                {51, 3}, {90, 3}, {91, 4}, {100, 4}};
  for (auto [draw, index] : bounds) EXPECT_EQ(MatchClearPopupHandler::RewardIndexOf(draw), index) << draw;

  struct Case {
    const char* name;
    int32_t wins;
    bool get;  // else closed by the back key
    int32_t shuffles, coins;
  };
  const Case cases[] = {
      {"third win, Get", 3, true, 1, 7},
      {"third win, back key", 3, false, 0, 0},
      {"second win", 2, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCoins(12345);
    // Shuffles are compared by difference, as the first case adds one that stays in the wallet.
    const int32_t shuffles = store::Wallet::GetItemCount("item_shuffle");
    ASSERT_TRUE(Open("MatchClearPopup", c.wins));
    auto* p = Popup<MatchClearPopupHandler>("MatchClearPopup");
    EXPECT_EQ(p->coincount->text, "12,345");
    const bool reward = c.wins >= 3;
    EXPECT_EQ(p->btnGet->activeSelf(), reward);
    EXPECT_EQ(p->itemInfo->activeSelf(), reward);
    EXPECT_EQ(p->bgReward->activeSelf(), reward);
    EXPECT_EQ(p->btnNext->activeSelf(), !reward);
    EXPECT_EQ(p->bgNonReward->activeSelf(), !reward);
    if (reward) {
      // A fixed draw replaces the popup's own, so the payout is known: 45 lies in 41-50, index 2,
      // a shuffle and 7 coins.
      p->SetReward(45);
      EXPECT_EQ(p->rewardItem->spriteName, "shuffler");
      EXPECT_EQ(p->rewardCoinText->text, "x 7");
    }
    if (c.get) {
      p->OnClickGet();
      // The second click must pay nothing more. After a second win Get neither pays nor closes, so
      // Done does the closing.
      p->OnClickGet();
      if (!reward) p->OnClickDone();
    } else {
      scene::Scene::Escape();
    }
    ASSERT_TRUE(Closed());
    // A click after the close must pay nothing either, which also covers the reward given up by
    // the back key.
    p->OnClickGet();
    EXPECT_EQ(store::Wallet::GetItemCount("item_shuffle") - shuffles, c.shuffles);
    EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin") - 12345, c.coins);
  }
  SetCoins(0);
  ASSERT_TRUE(Open("MatchClearPopup", 1));
  EXPECT_EQ(Popup<MatchClearPopupHandler>("MatchClearPopup")->coincount->text, "0");
  // The popup is still open, so the text has to change without being opened again.
  store::Wallet::Gain("jewelcoin", 1500);
  EXPECT_EQ(Popup<MatchClearPopupHandler>("MatchClearPopup")->coincount->text, "1,500") << "the coins follow the wallet";
}

TEST_F(DuelSceneTest, TheFailAndLockPopupsCloseAsTheirButtonsSay) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas capture nothing and get the fixture as
    // their argument.
    void (*act)(DuelSceneTest&);
    bool retry;
  };
  const Case cases[] = {
      {"retry", [](DuelSceneTest& t) { t.Popup<MatchFailPopupHandler>("MatchFailPopup")->OnClickRetry(); }, true},
      {"close", [](DuelSceneTest& t) { t.Popup<MatchFailPopupHandler>("MatchFailPopup")->OnClickClose(); }, false},
      {"back key", [](DuelSceneTest&) { scene::Scene::Escape(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open("MatchFailPopup"));
    c.act(*this);
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(result && std::any_cast<bool>(&*result));
    EXPECT_EQ(std::any_cast<bool>(*result), c.retry);
  }
  for (bool byKey : {false, true}) {
    ASSERT_TRUE(Open("DailyPuzzleLockPopup"));
    if (byKey) scene::Scene::Escape();
    else Popup<DailyPuzzleLockPopupHandler>("DailyPuzzleLockPopup")->OnClickClose();
    ASSERT_TRUE(Closed()) << byKey;
  }
}

// The angle is -180 times the first count over the sum: 60 and 20 give -180 * 60 / 80 = -135. A
// zero sum or a negative first count gives 0.
TEST_F(DuelSceneTest, TheShareBarTurnsWithThePlayersShare) {
  const struct {
    int32_t joy, mevil;
    float angle;
  } cases[] = {{40, 40, -90}, {0, 80, 0}, {80, 0, -180}, {60, 20, -135}, {0, 0, 0}, {-3, 5, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MatchPuzzleProgress::Angle(c.joy, c.mevil), c.angle) << c.joy << "/" << c.mevil;

  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  MatchPuzzleProgress& bar = *scene->progress;
  bar.Init(40, 40);
  EXPECT_FLOAT_EQ(bar.CurrentAngle(), -90);
  bar.SetProgress(80, 0);
  g.t().RunFor(0.15);
  // The turn covers 90 degrees in about 0.3 seconds, so 8 degrees of tolerance allow for roughly a
  // frame and a half at 60 frames a second.
  EXPECT_NEAR(bar.CurrentAngle(), -135, 8) << "half way, linearly";
  g.t().RunFor(0.25);
  EXPECT_FLOAT_EQ(bar.CurrentAngle(), -180);
  bar.SetProgress(0, 80);
  // Two frames put the turn under way, so that Init has a running tween to cut off.
  g.t().RunFrames(2);
  bar.Init(20, 60);
  EXPECT_FLOAT_EQ(bar.CurrentAngle(), -45) << "a new duel's bar stands at once";
  // Longer than a whole turn, so a tween that survived Init would have moved the bar by now.
  g.t().RunFor(0.4);
  EXPECT_FLOAT_EQ(bar.CurrentAngle(), -45) << "the old turn does not come back";
}

}  // namespace
}  // namespace game::test
