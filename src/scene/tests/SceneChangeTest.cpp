// Scene changes: the order of handler messages, events and transition halves, the settings
// save at each entry, the history, Back, and changes asked for while one runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/scene/tests/SceneFixture.h"
#include "src/scene/tests/FakeAds.h"

namespace scenetest {
namespace {

using scene::Scene;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class SceneChangeTest : public DirectorTest {};

TEST_F(SceneChangeTest, ChangeToABAOrdersMessagesEventsAndHalvesAndSavesAtEveryEntry) {
  Scene::ChangeTo("A");
  // The first change has no out-half and enters at once, inside the call.
  EXPECT_THAT(j.Take(), ElementsAre("A:DoDataExchange", "A:OnEnterScene s0", "scene:WillEnter s1", "Fade in locked"));
  EXPECT_TRUE(Scene::IsSceneChanging());
  EXPECT_TRUE(Scene::IsLocked());
  t.RunFor(0.6);
  EXPECT_THAT(j.Take(), ElementsAre("Fade in end", "A:OnDidEnterScene", "scene:DidEnter"));
  EXPECT_FALSE(Scene::IsSceneChanging());
  EXPECT_FALSE(Scene::IsLocked());
  EXPECT_TRUE(Scene::History().empty());

  const std::vector<std::string> leaveThenEnter[] = {
      {"A:OnWillLeaveScene", "scene:WillLeave", "Fade out locked", "Fade out end", "A:OnLeaveScene",
       "scene:DidLeave", "B:DoDataExchange", "B:OnEnterScene s1", "scene:WillEnter s2", "Fade in locked",
       "Fade in end", "B:OnDidEnterScene", "scene:DidEnter"},
      {"B:OnWillLeaveScene", "scene:WillLeave", "Fade out locked", "Fade out end", "B:OnLeaveScene",
       "scene:DidLeave", "A:DoDataExchange", "A:OnEnterScene s2", "scene:WillEnter s3", "Fade in locked",
       "Fade in end", "A:OnDidEnterScene", "scene:DidEnter"},
  };
  const char* targets[] = {"B", "A"};
  for (int i = 0; i < 2; ++i) {
    Scene::ChangeTo(targets[i]);
    t.RunFor(0.3);
    EXPECT_TRUE(Scene::IsLocked()) << "the out-half holds the lock";
    EXPECT_TRUE(members.at(i == 0 ? "A" : "B")->activeSelf()) << "the old scene stays until its out-half ends";
    t.RunFor(0.9);
    EXPECT_THAT(j.Take(), ElementsAreArray(leaveThenEnter[i])) << "change to " << targets[i];
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_EQ(Scene::CurrentScene(), members.at(targets[i]));
  }
  EXPECT_THAT(Scene::History(), ElementsAre("A", "B"));
  EXPECT_FALSE(members.at("B")->activeSelf());
  EXPECT_EQ(Saves(), 3);
}

TEST_F(SceneChangeTest, EachHalfTakesHalfTheChangeTime) {
  Scene::SetSceneChangeTime(0.4f);
  Scene::ChangeTo("A");
  t.RunFor(0.15);
  EXPECT_TRUE(Scene::IsSceneChanging());
  t.RunFor(0.1);
  EXPECT_FALSE(Scene::IsSceneChanging());
}

TEST_F(SceneChangeTest, ChangeTimeAtOrBelowZeroIsZeroAndTheChangeEndsInsideTheCall) {
  for (float given : {-1.0f, 0.0f}) {
    Scene::SetSceneChangeTime(given);
    EXPECT_EQ(Scene::SceneChangeTime(), 0.0f) << given;
  }
  Scene::ChangeTo("A");
  Scene::ChangeTo("B");
  EXPECT_EQ(Scene::CurrentScene(), members.at("B"));
  EXPECT_FALSE(Scene::IsSceneChanging());
}

TEST_F(SceneChangeTest, AChangeToTheSceneShownRunsInFullAndIsRecorded) {
  EnterFirst("A");
  Scene::ChangeTo("A");
  t.RunFrames(2);
  EXPECT_THAT(j.Take(), ElementsAre("A:OnWillLeaveScene", "scene:WillLeave", "Fade out locked", "Fade out end",
                                    "A:OnLeaveScene", "scene:DidLeave", "A:DoDataExchange", "A:OnEnterScene s1",
                                    "scene:WillEnter s2", "Fade in locked", "Fade in end", "A:OnDidEnterScene",
                                    "scene:DidEnter"));
  EXPECT_THAT(Scene::History(), ElementsAre("A"));
}

TEST_F(SceneChangeTest, OnEnterSceneGetsTheParameterOrTheSceneItself) {
  EnterFirst("A");
  Scene::ChangeTo("B", std::any(42));
  Scene::ChangeTo("A");
  t.RunFrames(3);
  auto* b = Handler<RecordingScene>("B");
  ASSERT_EQ(b->params.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(b->params[0]), 42);
  auto* a = Handler<RecordingScene>("A");
  ASSERT_EQ(a->params.size(), 2u);
  EXPECT_EQ(std::any_cast<engine::Object*>(a->params[1]), members.at("A"));
}

TEST_F(SceneChangeTest, HistoryKeepsTheTenNewestAndBackWalksThemNewestFirst) {
  AddMember<RecordingScene>(sceneRoot, "D", 0);
  EnterFirst("A");
  // Twelve changes leave twelve scenes; the two oldest fall out.
  const char* order[] = {"B", "C", "D", "A", "B", "C", "D", "A", "B", "C", "D", "A"};
  for (const char* name : order) Scene::ChangeTo(name);
  t.RunFrames(30);
  EXPECT_THAT(Scene::History(), ElementsAre("C", "D", "A", "B", "C", "D", "A", "B", "C", "D"));
  EXPECT_EQ(Scene::CurrentScene(), members.at("A"));

  std::vector<std::string> visited;
  while (Scene::Back()) {
    t.RunFrames(2);
    visited.push_back(Scene::CurrentScene()->name());
  }
  EXPECT_THAT(visited, ElementsAre("D", "C", "B", "A", "D", "C", "B", "A", "D", "C"));
  EXPECT_TRUE(Scene::History().empty()) << "going back records nothing";
  Scene::ChangeTo("B");
  t.RunFrames(2);
  EXPECT_THAT(Scene::History(), ElementsAre("C")) << "the next change records again";
}

TEST_F(SceneChangeTest, GoingBackDoesNotMarkAChangeButItsEnterClearsTheMark) {
  EnterFirst("A");
  Scene::ChangeTo("B");
  t.RunFrames(2);
  Scene::SetSceneChangeTime(1);
  ASSERT_FALSE(Scene::IsSceneChanging());
  ASSERT_TRUE(Scene::Back());
  t.RunFor(0.25);
  EXPECT_FALSE(Scene::IsSceneChanging()) << "in the middle of the out-half";
  Scene::SetIsSceneChanging(true);
  t.RunFor(1.5);
  EXPECT_EQ(Scene::CurrentScene(), members.at("A"));
  EXPECT_FALSE(Scene::IsSceneChanging());
}

TEST_F(SceneChangeTest, BackOnAnEmptyHistoryDoesNothing) {
  EnterFirst("A");
  EXPECT_FALSE(Scene::Back());
  t.RunFrames(2);
  EXPECT_TRUE(j.Take().empty());
}

TEST_F(SceneChangeTest, AChangeAskedForWhileOneRunsWaitsForItsEnd) {
  Scene::ChangeTo("A");
  Scene::ChangeTo("B");  // the first change is still in its in-half
  t.RunFor(0.6);
  EXPECT_EQ(Scene::CurrentScene(), members.at("A"));
  EXPECT_TRUE(Scene::IsSceneChanging()) << "still changing: B waits";
  t.RunFor(1.2);
  std::vector<std::string> lines = j.Take();
  auto at = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
  EXPECT_LT(at("A:OnDidEnterScene"), at("A:OnWillLeaveScene"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "scene:DidEnter"), 2);
  EXPECT_EQ(Scene::CurrentScene(), members.at("B"));
  EXPECT_FALSE(Scene::IsSceneChanging());
  EXPECT_FALSE(Scene::IsLocked());
  EXPECT_THAT(Scene::History(), ElementsAre("A"));
}

TEST_F(SceneChangeTest, QueuedChangesRunInTheOrderAsked) {
  EnterFirst("A");
  Scene::SetSceneChangeTime(1);
  Scene::ChangeTo("B");
  Scene::ChangeTo("C");
  Scene::ChangeTo("A");
  t.RunFor(4);
  std::vector<std::string> turns;
  for (const std::string& line : j.Take())
    if (line.ends_with(":OnDidEnterScene") || line.ends_with(":OnWillLeaveScene")) turns.push_back(line);
  EXPECT_THAT(turns, ElementsAre("A:OnWillLeaveScene", "B:OnDidEnterScene", "B:OnWillLeaveScene", "C:OnDidEnterScene",
                                 "C:OnWillLeaveScene", "A:OnDidEnterScene"));
  EXPECT_THAT(Scene::History(), ElementsAre("A", "B", "C"));
  EXPECT_EQ(Scene::CurrentScene(), members.at("A"));
}

TEST_F(SceneChangeTest, AnUnknownSceneIsRefusedAndChangesNothing) {
  EnterFirst("A");
  Scene::ChangeTo("Nowhere");
  t.RunFrames(2);
  EXPECT_TRUE(t.log().Contains("'Nowhere'_scene_not_found."));
  EXPECT_FALSE(Scene::IsSceneChanging());
  EXPECT_EQ(Scene::CurrentScene(), members.at("A"));
  EXPECT_TRUE(j.Take().empty());
}

TEST_F(SceneChangeTest, DiscoveryCachesMembersDeactivatesThemAndSetsThePopupBaseDepth) {
  members.at("A")->transform().Find("cam")->gameObject()->GetComponent<engine::Camera>()->depth = 3.5f;
  members.at("O")->transform().Find("cam")->gameObject()->GetComponent<engine::Camera>()->depth = 6.2f;
  Scene::Init();
  EXPECT_EQ(Scene::sceneCache().size(), 3u);
  EXPECT_EQ(Scene::popupCache().size(), 4u);
  EXPECT_EQ(Scene::overlayCache().size(), 1u);
  for (const char* name : {"A", "B", "C", "P", "O"}) EXPECT_FALSE(members.at(name)->activeSelf()) << name;
  EXPECT_EQ(Scene::popupBaseDepth(), 7.0f);
}

TEST_F(SceneChangeTest, AMemberWithoutAHandlerIsReportedAndCachedAllTheSame) {
  engine::Object::Create("Bare", sceneRoot);
  Scene::Init();
  EXPECT_TRUE(t.log().Contains("Cant_found_handler_-_Bare"));
  EXPECT_EQ(Scene::sceneCache().count("Bare"), 1u);
}

TEST_F(SceneChangeTest, ASceneEnteredWhileAPopupIsCurrentKeepsItsCurtainOn) {
  EnterFirst("A");
  EXPECT_FALSE(CurtainOn("A")) << "entered with no popup: uncovered";
  Scene::ShowPopup("P");
  Scene::ChangeTo("B");
  Scene::ChangeTo("A");
  t.RunFrames(2);
  EXPECT_TRUE(CurtainOn("A")) << "left with its curtain on, entered under the popup";
  Scene::ClosePopup("P");
  EXPECT_FALSE(CurtainOn("A"));
}

// Which transition a change gets: the interstitial one only for a player who has not
// paid, when an interstitial is due on entering the target or else on leaving the current.
TEST_F(SceneChangeTest, TheInterstitialTransitionReplacesTheFadeOnlyWhenAnAdvertisementIsDue) {
  struct Case {
    bool rich;
    bool enterB;  // allowed for entering B
    bool leaveA;  // allowed for leaving A
    const char* expected;
    const char* zone;
    bool isEnter;
  } cases[] = {
      {false, false, false, "Fade", "", false},          {false, true, false, "Interstitial", "B", true},
      {false, false, true, "Interstitial", "A", false},  {false, true, true, "Interstitial", "B", true},
      {true, true, true, "Fade", "", false},
  };
  EnterFirst("A");
  scene::test::FakeAds ads;
  for (const Case& c : cases) {
    ads.rich = c.rich;
    ads.interstitialGate = [&c](const std::string& zone, bool isEnter) {
      return (zone == "B" && isEnter && c.enterB) || (zone == "A" && !isEnter && c.leaveA);
    };
    auto chosen = Scene::CreateTransition("B", true);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Name(), c.expected) << c.rich << c.enterB << c.leaveA;
    if (std::string(c.expected) == "Interstitial") {
      EXPECT_EQ(transitions.at("Interstitial")->zone, c.zone);
      EXPECT_EQ(transitions.at("Interstitial")->enter, c.isEnter);
      EXPECT_FALSE(chosen->needLock);
    }
  }
}

TEST_F(SceneChangeTest, ANonLockingTransitionRunsTheChangeWithoutTheLock) {
  EnterFirst("A");
  scene::test::FakeAds ads;
  ads.interstitialGate = [](const std::string& zone, bool isEnter) { return zone == "B" && isEnter; };
  Scene::ChangeTo("B");
  EXPECT_FALSE(Scene::IsLocked());
  EXPECT_THAT(j.Take(), ElementsAre("A:OnWillLeaveScene", "scene:WillLeave", "Interstitial out unlocked",
                                    "Interstitial out end", "A:OnLeaveScene", "scene:DidLeave", "B:DoDataExchange",
                                    "B:OnEnterScene s1", "scene:WillEnter s2", "Interstitial in unlocked",
                                    "Interstitial in end", "B:OnDidEnterScene", "scene:DidEnter"));
}

TEST_F(SceneChangeTest, WithoutAnInstalledMakerTheDirectorUsesItsOwnFade) {
  Scene::SetTransitionMaker(nullptr);
  Scene::ChangeTo("A");
  EXPECT_EQ(Scene::TransitionName(), "Fade");
  t.RunFor(0.6);
  Scene::ChangeTo("B");
  t.RunFor(1.1);
  EXPECT_EQ(Scene::CurrentScene(), members.at("B"));
  EXPECT_FALSE(Scene::IsLocked());
}

TEST_F(SceneChangeTest, TransitionNameSelectsATableEntryAndRefusesAnUnknownOne) {
  Scene::SetTransitionName("Delay");
  EXPECT_EQ(Scene::TransitionName(), "Delay");
  Scene::SetTransitionName("Wipe");
  EXPECT_EQ(Scene::TransitionName(), "Delay");
}

}  // namespace
}  // namespace scenetest
