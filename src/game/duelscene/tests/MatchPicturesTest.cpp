// The duel screen mid-game and each duel popup drawn in English, Japanese and Korean:
// each asks only for texts the table has and draws only glyphs the fonts have; the
// pictures land in the build folder to be looked at.
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "src/game/duel/MatchDayRule.h"
#include "src/game/duelscene/popups/MatchClearPopupHandler.h"
#include "src/game/duelscene/tests/DuelSceneFixture.h"
#include "src/scene/LocaleManager.h"

namespace game::test {
namespace {

class MatchPicturesTest : public DuelSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MatchPicturesTest, TheDuelAndItsPopupsInTheLanguage) {
  const std::string language = GetParam();
  SetLanguage(language.c_str());
  engine::Prefs::SetString(MatchDayRule::kTutorialKey, "SHOW");
  MatchDayRule::CheckClearLevel();
  engine::Prefs::SetInt(MatchDayRule::kClearLevelKey, 1);

  struct Shot {
    const char* popup;
    std::any param;
    const char* file;
  };
  const Shot shots[] = {
      {"DailyPuzzleLockPopup", {}, "lock"}, {"MatchReadyPopup", {}, "ready"},
      {"MatchClearPopup", int32_t{1}, "clear"}, {"MatchClearPopup", int32_t{3}, "clear-reward"},
      {"MatchFailPopup", {}, "fail"},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    ASSERT_TRUE(Open(shot.popup, shot.param));
    if (std::string(shot.file) == "clear-reward") Popup<MatchClearPopupHandler>("MatchClearPopup")->SetReward(45);
    g.t().RunFor(0.35);
    EXPECT_TRUE(Picture(std::string("duel-") + shot.file + "-" + language));
    ASSERT_TRUE(scene::Scene::ClosePopup(shot.popup, std::any(false)));
    ASSERT_TRUE(Closed());
  }
  engine::Prefs::SetInt(MatchDayRule::kClearLevelKey, 3);
  ASSERT_TRUE(Open("MatchReadyPopup"));
  g.t().RunFor(0.35);
  EXPECT_TRUE(Picture("duel-ready-allwon-" + language));
  scene::Scene::Escape();
  ASSERT_TRUE(Closed());

  MatchPlaySceneHandler* scene = Enter();
  ASSERT_NE(scene, nullptr);
  g.t().RunFor(0.8);
  EXPECT_TRUE(Picture("duel-ribbon-" + language));
  ASSERT_TRUE(PlayersTurn());
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  // Mid-game: the player has moved and the opponent's finger points at its choice.
  bool finger = false;
  const int token = ctrl().onOpponentFinger.Subscribe([&](foundation::Point) { finger = true; });
  for (int moves = 0; moves < 6 && !finger && !ctrl().IsEnded(); ++moves) {
    ASSERT_TRUE(PlayersTurn());
    if (ctrl().IsEnded()) break;
    TapLargestGroup();
    g.t().RunUntil([&] { return finger || !ctrl().touchBlocker || ctrl().IsEnded(); }, 10);
  }
  ctrl().onOpponentFinger.Unsubscribe(token);
  g.t().RunFor(0.3);
  EXPECT_TRUE(Picture("duel-midgame-" + language));

  EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
  EXPECT_FALSE(g.t().log().Contains("no font has the glyph"));
  SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchPicturesTest, ::testing::Values("EN", "JP", "KR"));

}  // namespace
}  // namespace game::test
