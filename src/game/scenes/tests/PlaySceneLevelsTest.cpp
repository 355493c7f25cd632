// The shipped levels played the way a player plays them: taps land on the screen and reach
// the board through the camera, and the end-of-level popups lead on to the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/input/Key.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "src/board/core/Coordinate.h"
#include "src/foundation/data/DataContainer.h"
#include "src/game/autoplay/ScriptedPlayer.h"
#include "src/game/autoplay/StandalonePlay.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/ClearPopupHandler.h"
#include "src/game/scenes/popups/ClearRibbonPopupHandler.h"
#include "src/game/scenes/popups/ReadyPopupHandler.h"
#include "src/platform/Profile.h"
#include "src/scene/Scene.h"

namespace game {
namespace {

using board::BlockHandler;

// The play scene on its own, entered with level 1.
class PlaySceneLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play = StartStandalonePlay();
    ASSERT_NE(play, nullptr);
    t.RunFrames(2);
  }
  void TearDown() override { foundation::DataContainer<Data::Root>::ResetForTesting(); }

  board::PuzzleCtrl& Ctrl() { return *play->puzzleCtrl.get(); }
  bool Ended() const { return play->clearResult || play->failResult; }
  const std::string& Title() const { return play->levelTitle->text; }
  void StartLevel(size_t index) { play->StartLevel((*Root::Data()->levelData)[index]); }
  // A turn ends with the board open again, or with the level over (it stays locked then).
  // The winning turn goes on with the bonus: every move left becomes an item that fires
  // with its own fall, one at a time, so with many moves left it runs well past an
  // ordinary turn. Once the win is announced it is given time by the moves still left.
  bool Settle() {
    const bool turnOver =
        t.RunUntil([&] { return !Ctrl().touchBlocker || Ended() || play->isPrevClear; }, 20);
    if (!turnOver || Ended() || !play->isPrevClear) return turnOver;
    return t.RunUntil([&] { return Ended(); }, 20 + 3.0 * std::max(0, Ctrl().touchLimit));
  }

  // Taps through the screen until the level is won or lost; false when it never ends.
  bool PlayLevel(int maxTaps = 80) {
    for (int i = 0; i < maxTaps; ++i) {
      if (!Settle()) {
        std::string dump;
        board::BlockGrid& g = *Ctrl().grid.get();
        for (int y = 8; y >= 0; --y) {
          for (int x = 0; x < 9; ++x) {
            BlockHandler* b = g.blocks(x, y).get();
            board::LayerHandler* l = g.layers(x, y).get();
            dump += !l ? " .  " : !b ? " _" + std::to_string(l->info.layerType) + " " :
                    (std::to_string(b->info.blockType) + ":" + std::to_string(b->info.detailType) + (b->moveType != board::MoveDirectionType::NONE ? "M" : b->status == board::BlockStatus::DESTROY ? "D" : " ") + std::to_string(l->info.layerType));
          }
          dump += "\n";
        }
        ADD_FAILURE() << "the board never settled after tap " << i << "\n" << dump;
        return false;
      }
      if (Ended()) return true;
      // A tutorial step is played through its overlay, as a player follows it.
      t.RunFrames(2);
      t.RunUntil([] { return !scene::Scene::IsPopupShowing(); }, 3);
      if (auto step = ScriptedPlayer::TutorialTap()) {
        engine::test::TapWorld(t, *step);
        t.RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5);
        continue;
      }
      BlockHandler* b = ScriptedPlayer(Ctrl()).Choose();
      if (!b) ADD_FAILURE() << "nothing to tap at tap " << i;
      if (!b) return t.RunUntil([&] { return Ended(); }, 10);
      engine::test::TapWorld(t, b->transform().position());
    }
    return false;
  }

  // The popups of a won level answered as a player moving on: Next on the clear popup,
  // Play on the next level's ready popup, any other (an introduction, the rate prompt)
  // closed. Nothing when the game has no clear popup.
  void MoveOn() {
    for (int i = 0; i < 8; ++i) {
      t.RunUntil([] { return scene::Scene::IsPopupOpen() && !scene::Scene::IsPopupShowing() &&
                             !scene::Scene::IsPopupClosing(); }, 8);
      engine::Object* top = scene::Scene::CurrentPopup();
      if (!top) return;
      if (auto* clear = top->GetComponent<ClearPopupHandler>()) clear->OnClickNext();
      else if (auto* ready = top->GetComponent<ReadyPopupHandler>()) ready->OnClickPlay();
      else if (top->name() == ClearRibbonPopupHandler::kName)  // closes itself
        t.RunUntil([] { return !scene::Scene::IsPopupOpen(ClearRibbonPopupHandler::kName); }, 10);
      else scene::Scene::ClosePopup(top->name(), std::any());
      t.RunUntil([] { return !scene::Scene::IsPopupClosing(); }, 5);
      if (top->GetComponent<ReadyPopupHandler>()) return;
    }
  }
  // The popups of a lost level answered as a player who gives up: no continue, no retry.
  void GiveUp() {
    for (int i = 0; i < 6 && scene::Scene::IsPopupOpen(); ++i) {
      t.RunUntil([] { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }, 5);
      if (engine::Object* top = scene::Scene::CurrentPopup()) scene::Scene::ClosePopup(top->name(), false);
      t.RunUntil([] { return !scene::Scene::IsPopupClosing(); }, 5);
    }
  }

  engine::test::TestApp t;
  PlaySceneHandler* play = nullptr;
};

TEST_F(PlaySceneLevelsTest, TapsThroughTheScreenWinTheFirstLevelAndItsPopupsLeadIntoTheNext) {
  EXPECT_EQ(Title(), "Level 1");
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(play->clearResult) << "the first level is an easy win";
  EXPECT_GE(play->clearResult->star, 1);
  t.RunFor(1);
  EXPECT_TRUE(scene::Scene::IsPopupOpen(ClearRibbonPopupHandler::kName)) << "the clear's popups lead on";
  MoveOn();
  ASSERT_TRUE(t.RunUntil([&] { return Title() == "Level 2"; }, 10))
      << Title() << " " << (scene::Scene::CurrentPopup() ? scene::Scene::CurrentPopup()->name() : "none");
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Ended());
}

// Where the program has no level editor, a developer's E keeps the level going, its stage open.
TEST_F(PlaySceneLevelsTest, ADevelopersKeyEWithoutTheEditorKeepsTheLevelGoing) {
  platform::Profile::SetUserLv(platform::Profile::ENABLE_CHEAT | 1024);
  ASSERT_TRUE(t.RunUntil([&] { return !Ctrl().touchBlocker; }, 10));
  t.RunFor(0.5);
  engine::test::PressKey(t, engine::Key::E);
  t.RunFrames(3);
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV);
  EXPECT_EQ(scene::Scene::CurrentScene(), play->gameObject());
  EXPECT_TRUE(PlaySceneHandler::isProgressLevel) << "the stage is still open";
  EXPECT_FALSE(t.log().Contains("scene not found"));
}

// The shipped levels in slices, each its own test, so that every one stays short under the
// sanitizers; a slice starts where a player skipping ahead would.
constexpr int kLevelSlices = 10;
class ShippedLevelsTest : public PlaySceneLevelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelsTest, EveryShippedLevelEndsWhenPlayed) {
  auto data = Root::Data();
  ASSERT_TRUE(data && data->levelData);
  const size_t count = data->levelData->size();
  size_t from = count * static_cast<size_t>(GetParam()) / kLevelSlices;
  size_t to = count * static_cast<size_t>(GetParam() + 1) / kLevelSlices;
  // A slice plays a run of a few levels from its start (the last slice: up to the last
  // level), so that the test time does not grow with the set.
  constexpr size_t kRun = 8;
  if (to - from > kRun) {
    if (GetParam() + 1 == kLevelSlices) from = to - kRun;
    else to = from + kRun;
  }
  if (from > 0) {
    // The first level's opening popups (its ribbon, its first tutorial step) put aside.
    t.RunFor(0.5);
    GiveUp();
    StartLevel(from);
    ASSERT_TRUE(t.RunUntil([&] { return Title() == "Level " + std::to_string(from + 1); }, 10));
  }
  int won = 0;
  std::string report;
  for (size_t level = from; level < to; ++level) {
    ASSERT_TRUE(PlayLevel(120)) << "level " << level + 1 << " never ended";
    const bool isWon = play->clearResult.has_value();
    won += isWon;
    report += "level " + std::to_string(level + 1) + (isWon ? " won" : " lost");
    if (!isWon) {
      report += " (end " + std::to_string(static_cast<int>(play->failResult->gameOver)) + ", missions";
      for (auto& m : Ctrl().missions)
        if (m && m->gameObject()->activeSelf()) report += " " + std::to_string(m->RemainCount());
      report += ")";
    }
    report += "\n";
    // Move on whatever happened: a won level through its popups, a lost one as a player
    // choosing the next level on the map would.
    if (isWon) MoveOn();
    if (!isWon) {
      GiveUp();
      EXPECT_FALSE(scene::Scene::IsPopupOpen()) << "level " << level + 1 << ": the failure's popups closed";
      if (level + 1 < count) StartLevel(level + 1);
    }
    ASSERT_TRUE(t.RunUntil([&] { return Title() == "Level " + std::to_string(level + 2) || level + 1 == count; }, 10));
  }
  std::printf("%s", report.c_str());
  // The first slice holds the tutorial levels, which a player following the steps wins.
  if (GetParam() == 0) {
    EXPECT_GT(won, 0) << report;
  }
}

INSTANTIATE_TEST_SUITE_P(Slices, ShippedLevelsTest, ::testing::Range(0, kLevelSlices));

// The first start on a Korean device: the play scene is entered through the scene
// director and its texts come from the game's table in Korean.
TEST(PlaySceneStartTest, AKoreanDeviceEntersThePlaySceneInKorean) {
  engine::test::TestApp t;
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
  PlaySceneHandler* play = StartStandalonePlay();
  ASSERT_NE(play, nullptr);
  t.RunFrames(2);
  EXPECT_EQ(engine::Prefs::GetString("SET_LANGUAGE"), "KR");
  EXPECT_EQ(scene::Scene::CurrentScene(), play->gameObject());
  EXPECT_TRUE(scene::Scene::EnableAndroidEscapeEvent());
  EXPECT_EQ(play->levelTitle->text, "레벨 1");
  EXPECT_TRUE(play->puzzleCtrl->grid) << "the level started on entering";
  EXPECT_FALSE(t.log().Contains("no level was chosen"));
  foundation::DataContainer<Data::Root>::ResetForTesting();
}

}  // namespace
}  // namespace game
