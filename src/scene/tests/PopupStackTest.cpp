// The popup stack: shows, queues, closes with results, camera depths, curtains, the
// interstitial before a popup, and overlays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/scene/tests/SceneFixture.h"
#include "src/scene/tests/FakeAds.h"

namespace scenetest {
namespace {

using scene::Scene;
using ::testing::ElementsAre;

class PopupStackTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    EnterFirst("A");
  }
  scene::PopupCallback Closed(const std::string& name) {
    return [this, name](const std::any& result) {
      std::string text = "null";
      if (auto* n = std::any_cast<int>(&result)) text = std::to_string(*n);
      j.Add(name + ":closed " + text);
    };
  }
};

TEST_F(PopupStackTest, AnAnimatedPopupRefusesToCloseUntilItsShowEndsThenHandsItsResultToItsOpener) {
  Animate("P", 0.25);
  ASSERT_TRUE(Scene::ShowPopup("P", {}, Closed("P")));
  Scene::QueuePopup("Q", {}, Closed("Q"));
  Scene::QueuePopup("R", {}, Closed("R"));
  EXPECT_THAT(Scene::PopupStack(), ElementsAre(std::make_pair(std::string("P"), 2)));
  EXPECT_FALSE(Scene::IsPopupOpen("Q"));

  EXPECT_FALSE(Scene::ClosePopup("P", 7));
  EXPECT_TRUE(t.log().Contains("Scene.ClosePopup : Another popup is showing."));
  t.RunFor(0.1);
  EXPECT_FALSE(Scene::ClosePopup("P", 7)) << "still showing";
  t.RunFor(0.2);
  EXPECT_FALSE(Scene::IsPopupShowing());
  j.Take();

  ASSERT_TRUE(Scene::ClosePopup("P", 7));
  // P stands aside for Q at once; Q shows only after P's own callback has run.
  EXPECT_EQ(Scene::CurrentPopup(), members.at("Q"));
  EXPECT_TRUE(Scene::IsPopupOpen("Q"));
  EXPECT_FALSE(members.at("Q")->activeSelf());
  t.RunFor(0.3);
  EXPECT_THAT(j.Take(), ElementsAre("P:OnWillLeavePopup", "P:hide begin", "popup:WillLeave", "P:hide end",
                                    "P:OnLeavePopup", "popup:DidLeave", "P:closed 7", "Q:DoDataExchange",
                                    "Q:OnEnterPopup", "Q:OnDidEnterPopup", "popup:DidEnter"))
      << "a popup shown from a queue publishes no will-enter";
  EXPECT_EQ(Cam("Q")->depth, Scene::popupBaseDepth()) << "Q takes P's place, above the scene";
  EXPECT_THAT(Scene::PopupStack(), ElementsAre(std::make_pair(std::string("Q"), 1)));

  ASSERT_TRUE(Scene::ClosePopup("Q"));
  EXPECT_THAT(j.Take(), ElementsAre("Q:OnWillLeavePopup", "Q:OnLeavePopup", "popup:DidLeave", "Q:closed null",
                                    "R:DoDataExchange", "R:OnEnterPopup", "R:OnDidEnterPopup", "popup:DidEnter",
                                    "popup:WillLeave"));
  EXPECT_EQ(Scene::CurrentPopup(), members.at("R"));
  ASSERT_TRUE(Scene::ClosePopup("R"));
  EXPECT_FALSE(Scene::IsPopupOpen());
  EXPECT_TRUE(Scene::PopupStack().empty());
}

TEST_F(PopupStackTest, AnUnanimatedPopupRunsItsWholeShowInsideShowPopup) {
  ASSERT_TRUE(Scene::ShowPopup("P"));
  EXPECT_THAT(j.Take(), ElementsAre("P:DoDataExchange", "P:OnEnterPopup", "P:OnDidEnterPopup", "popup:DidEnter",
                                    "popup:WillEnter"));
  auto* p = Handler<RecordingPopup>("P");
  ASSERT_EQ(p->params.size(), 1u);
  EXPECT_EQ(std::any_cast<engine::Object*>(p->params[0]), members.at("P")) << "no parameter: the popup itself";
}

TEST_F(PopupStackTest, AnAnimatedPopupPublishesWillEnterBeforeItsAnimationEnds) {
  Animate("P", 0.1);
  Scene::ShowPopup("P", std::any(5));
  EXPECT_THAT(j.Take(), ElementsAre("P:DoDataExchange", "P:OnEnterPopup", "P:show begin", "popup:WillEnter"));
  t.RunFor(0.15);
  EXPECT_THAT(j.Take(), ElementsAre("P:show end", "P:OnDidEnterPopup", "popup:DidEnter"));
  EXPECT_EQ(std::any_cast<int>(Handler<RecordingPopup>("P")->params[0]), 5);
}

TEST_F(PopupStackTest, QueueingOnAnEmptyStackShowsAtOnce) {
  Scene::QueuePopup("P");
  EXPECT_EQ(Scene::CurrentPopup(), members.at("P"));
  EXPECT_THAT(j.Take(), ElementsAre("P:DoDataExchange", "P:OnEnterPopup", "P:OnDidEnterPopup", "popup:DidEnter",
                                    "popup:WillEnter"));
}

TEST_F(PopupStackTest, AShownPopupStandsAboveWhileTheQueueWaitsBehindItsOwner) {
  Scene::ShowPopup("P");
  Scene::QueuePopup("Q");
  Scene::ShowPopup("S", {}, Closed("S"));
  EXPECT_EQ(Cam("P")->depth, Scene::popupBaseDepth());
  EXPECT_EQ(Cam("S")->depth, Scene::popupBaseDepth() + 1);
  EXPECT_THAT(Scene::PopupStack(), ElementsAre(std::make_pair(std::string("S"), 0), std::make_pair(std::string("P"), 1)));
  ASSERT_TRUE(Scene::ClosePopup("S"));
  EXPECT_EQ(Scene::CurrentPopup(), members.at("P"));
  EXPECT_FALSE(members.at("Q")->activeSelf()) << "Q waits for P itself";
  ASSERT_TRUE(Scene::ClosePopup("P"));
  EXPECT_EQ(Scene::CurrentPopup(), members.at("Q"));
  EXPECT_TRUE(members.at("Q")->activeSelf());
}

// Closing under any name but the current popup's would hand the result to the wrong
// opener: it is refused and nothing closes.
TEST_F(PopupStackTest, ACloseNamingAnotherPopupIsRefused) {
  Scene::ShowPopup("P", {}, Closed("P"));
  Scene::ShowPopup("S", {}, Closed("S"));
  j.Take();
  for (const char* name : {"P", "Q", "Nowhere"}) {
    EXPECT_FALSE(Scene::ClosePopup(name, 1)) << name;
    t.RunFrames(2);
    EXPECT_TRUE(j.Take().empty()) << name;
    EXPECT_EQ(Scene::CurrentPopup(), members.at("S")) << name;
    EXPECT_TRUE(members.at("S")->activeSelf()) << name;
  }
  EXPECT_TRUE(t.log().Contains("'P'_is_not_current_popup._Current_is_S"));
  EXPECT_TRUE(t.log().Contains("'Nowhere'_is_not_exist."));
  EXPECT_TRUE(Scene::ClosePopup("S", 2));
  EXPECT_THAT(j.Take(), ::testing::Contains("S:closed 2"));
}

TEST_F(PopupStackTest, CloseWithoutAPopupOrDuringACloseIsRefused) {
  EXPECT_FALSE(Scene::ClosePopup("P"));
  Animate("P", 0.2);
  Scene::ShowPopup("P");
  Scene::ShowPopup("S");
  t.RunFor(0.3);
  ASSERT_TRUE(Scene::ClosePopup("S"));
  ASSERT_TRUE(Scene::ClosePopup("P"));  // S had no hide animation: its close is over
  EXPECT_TRUE(Scene::IsPopupClosing());
  Scene::ShowPopup("Q");
  EXPECT_FALSE(Scene::ClosePopup("Q"));
  EXPECT_TRUE(t.log().Contains("Scene.ClosePopup : Another popup is closing."));
  t.RunFor(0.3);
  EXPECT_FALSE(Scene::IsPopupClosing());
  EXPECT_TRUE(Scene::ClosePopup("Q"));
}

TEST_F(PopupStackTest, UnknownPopupsAreReportedAndNothingShows) {
  EXPECT_FALSE(Scene::ShowPopup("Nowhere"));
  Scene::QueuePopup("Nowhere");
  EXPECT_TRUE(t.log().Contains("'Nowhere'_popup_not_found."));
  EXPECT_FALSE(Scene::IsPopupOpen());
}

TEST_F(PopupStackTest, CurtainsCoverWhatLiesBelowThePopupOnTop) {
  Scene::ShowOverlay("O");
  EXPECT_FALSE(CurtainOn("A"));
  EXPECT_FALSE(CurtainOn("O"));
  Scene::ShowPopup("P");
  EXPECT_TRUE(CurtainOn("A"));
  EXPECT_TRUE(CurtainOn("O"));
  EXPECT_FALSE(CurtainOn("P"));
  Scene::ShowPopup("S");
  EXPECT_TRUE(CurtainOn("P"));
  EXPECT_FALSE(CurtainOn("S"));
  Scene::ClosePopup("S");
  EXPECT_FALSE(CurtainOn("P"));
  EXPECT_TRUE(CurtainOn("A"));
  Scene::ClosePopup("P");
  EXPECT_FALSE(CurtainOn("A"));
  EXPECT_FALSE(CurtainOn("O"));
}

TEST_F(PopupStackTest, SwitchingACurtainSizesItToTheViewAndTellsTheMember) {
  engine::Camera* cam = Cam("A");
  cam->orthographicSize = 5;
  Scene::SetCurtain(members.at("A"), true);
  auto* box = members.at("A")->transform().Find("curtain")->gameObject()->GetComponent<engine::BoxCollider>();
  EXPECT_FLOAT_EQ(box->size.y, 12.0f);
  EXPECT_FLOAT_EQ(box->size.x, 12.0f * cam->aspect());
  EXPECT_FLOAT_EQ(box->size.z, 1.2f);
}

TEST_F(PopupStackTest, AMemberWithoutCurtainOrCameraIsReportedAndSkipped) {
  auto* bare = engine::Object::Create("Bare", popupRoot);
  bare->AddComponent<RecordingPopup>();
  ASSERT_TRUE(Scene::RegistPopup(bare));
  EXPECT_TRUE(Scene::ShowPopup("Bare"));
  EXPECT_TRUE(t.log().Contains("popupCamera_is_null"));
  EXPECT_TRUE(t.log().Contains("curtain_is_null"));
  EXPECT_TRUE(Scene::ClosePopup("Bare"));
  EXPECT_FALSE(bare->activeSelf());
}

TEST_F(PopupStackTest, AnInterstitialOnEnteringComesFirstAndSkipsTheShowAnimation) {
  Animate("P", 0.2);
  scene::test::FakeAds ads;
  ads.closeAfterFrames = 5;
  ads.interstitialGate = [](const std::string& zone, bool isEnter) { return zone == "P" && isEnter; };
  Scene::ShowPopup("P");
  EXPECT_THAT(j.Take(), ElementsAre("popup:WillEnter"));
  EXPECT_FALSE(members.at("P")->activeSelf());
  t.RunFrames(6);
  EXPECT_THAT(j.Take(), ElementsAre("P:DoDataExchange", "P:OnEnterPopup", "P:OnDidEnterPopup", "popup:DidEnter"));
  ASSERT_EQ(ads.shown.size(), 1u);
  EXPECT_EQ(ads.shown[0].zone, "P");
}

TEST_F(PopupStackTest, AnInterstitialOnLeavingSkipsTheHideAnimationAndTheResultFollowsIt) {
  Animate("P", 0.2);
  Scene::ShowPopup("P", {}, Closed("P"));
  t.RunFor(0.3);
  scene::test::FakeAds ads;
  ads.interstitialGate = [](const std::string& zone, bool isEnter) { return zone == "P" && !isEnter; };
  j.Take();
  ASSERT_TRUE(Scene::ClosePopup("P", 3));
  EXPECT_THAT(j.Take(), ElementsAre("popup:WillLeave"));
  t.RunFrames(2);
  EXPECT_THAT(j.Take(), ElementsAre("P:OnWillLeavePopup", "P:OnLeavePopup", "popup:DidLeave", "P:closed 3"));
}

TEST_F(PopupStackTest, APayerNeverWaitsForAnInterstitial) {
  scene::test::FakeAds ads;
  ads.interstitialGate = [](const std::string&, bool) { return true; };
  ads.rich = true;
  Scene::ShowPopup("P");
  EXPECT_TRUE(members.at("P")->activeSelf());
  EXPECT_TRUE(ads.shown.empty());
}

TEST_F(PopupStackTest, DiscardingQueuesAndTheStackNamesWhatIsLost) {
  Scene::ShowPopup("P");
  Scene::QueuePopup("Q");
  Scene::QueuePopup("R");
  Scene::ShowPopup("S");
  Scene::ClearQueuePopup();
  EXPECT_TRUE(t.log().Contains("Deleted_Queue_Popup!_Q_R"));
  EXPECT_THAT(Scene::PopupStack(), ElementsAre(std::make_pair(std::string("S"), 0), std::make_pair(std::string("P"), 0)));
  Scene::ClearPopupStack();
  EXPECT_TRUE(t.log().Contains("UnClosed_Popup!_S_P"));
  EXPECT_TRUE(Scene::PopupStack().empty());
}

TEST_F(PopupStackTest, ANameCanBeRegisteredOnce) {
  auto* extra = engine::Object::Create("Extra");
  EXPECT_TRUE(Scene::RegistPopup(extra));
  EXPECT_FALSE(extra->activeSelf());
  EXPECT_FALSE(Scene::RegistPopup(engine::Object::Create("Extra")));
  EXPECT_TRUE(t.log().Contains("'Extra' is already registered."));
}

TEST_F(PopupStackTest, OverlaysShowWithTheirParameterAndCloseBehindTheirCurtain) {
  Scene::ShowOverlay("O");
  EXPECT_TRUE(members.at("O")->activeSelf());
  EXPECT_FALSE(CurtainOn("O"));
  Scene::CloseOverlay("O");
  EXPECT_FALSE(members.at("O")->activeSelf());
  EXPECT_TRUE(CurtainOn("O"));
  EXPECT_THAT(j.Take(), ElementsAre("O:DoDataExchange", "O:OnEnterUIOveray", "O:OnLeaveUIOveray"));
  EXPECT_EQ(std::any_cast<engine::Object*>(Handler<RecordingOverlay>("O")->params[0]), members.at("O"));
  Scene::ShowOverlay("Nowhere");
  Scene::CloseOverlay("Nowhere");
  EXPECT_EQ(t.log().Count("'Nowhere'_overlay_not_found."), 2);
}

TEST_F(PopupStackTest, TheTopOverlayCameraIsTheDeepestAboveZero) {
  EXPECT_EQ(Scene::TopOverlayCamera(), nullptr);
  Scene::ShowOverlay("O");
  EXPECT_EQ(Scene::TopOverlayCamera(), nullptr) << "depth 0 does not count";
  Cam("O")->depth = 4;
  EXPECT_EQ(Scene::TopOverlayCamera(), Cam("O"));
}

}  // namespace
}  // namespace scenetest
