// The game-services module: automatic sign-in across starts, the player statistics after
// an explicit sign-in, the id lookups and the platform screens.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/InputScript.h"
#include "sdk/gameservices/PlayGamesScreen.h"
#include "src/account/SocialGooglePlayGamesHelper.h"
#include "src/account/tests/GameServicesFixture.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/platform/Profile.h"

namespace accounttest {
namespace {

using account::SocialPlatformInstance;

int PlayerStatEvents() {
  int n = 0;
  for (const auto& e : analytics::AnalyticsHelper::Recorded()) n += e.name == "PLAYER_STAT";
  return n;
}

TEST_F(GameServicesTest, AutomaticSignInFollowsTheLastAnswer) {
  Start();
  EXPECT_FALSE(engine::Prefs::HasKey("AutoSocialAuth"));
  EXPECT_EQ(games().calls().Count("Authenticate"), 0u) << "first start: no sign-in";
  SignIn(true);
  EXPECT_EQ(engine::Prefs::GetInt("AutoSocialAuth"), 1);

  struct Step {
    const char* name;
    bool answer;          // what the automatic sign-in hears
    bool signsIn;         // the start tries at all
    int storedAfter;
  } steps[] = {
      {"after a success the next start signs in", false, true, 0},
      {"after a failed automatic sign-in the next start does not", false, false, 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    games().calls().Clear();
    if (s.signsIn) games().authAnswers().Push(s.answer);
    Start();
    EXPECT_EQ(games().calls().Count("Authenticate"), s.signsIn ? 1u : 0u);
    EXPECT_EQ(engine::Prefs::GetInt("AutoSocialAuth"), s.storedAfter);
  }
  SignIn(false);
  EXPECT_EQ(engine::Prefs::GetInt("AutoSocialAuth"), 0) << "an explicit failure turns it off too";
  SignIn(true);
  social->UnAuthenticate();
  EXPECT_EQ(engine::Prefs::GetInt("AutoSocialAuth"), 0) << "even with the mock helper";
}

TEST_F(GameServicesTest, OnlyAnExplicitSignInSendsThePlayerStatisticsAFrameLater) {
  SocialPlatformInstance::SetSocialThirdPartyHelper(std::make_shared<account::SocialGooglePlayGamesHelper>());
  engine::Prefs::SetInt("AutoSocialAuth", 1);
  Start();
  EXPECT_EQ(games().calls().Count("Authenticate"), 1u);
  EXPECT_TRUE(games().activated());
  ASSERT_TRUE(games().configuration());
  EXPECT_TRUE(games().configuration()->enableSavedGames);
  t->RunFrames(3);
  EXPECT_EQ(games().calls().Count("GetPlayerStats"), 0u) << "the automatic sign-in sends none";

  sdk::gameservices::StatsAnswer stats;
  stats.stats = {true, 12.5f, 0.25f, 3, 2, 40, 0.5f, 0.75f};
  games().statsAnswers().Push(stats);
  games().authAnswers().Push(true);
  std::vector<bool> got;
  social->Authenticate([&](bool ok) { got.push_back(ok); });
  ASSERT_TRUE(t->RunUntil([&] { return !got.empty(); }));
  EXPECT_EQ(games().calls().Count("GetPlayerStats"), 0u) << "not in the answer's frame";
  t->RunFrames(3);
  EXPECT_EQ(games().calls().Count("GetPlayerStats"), 1u);
  EXPECT_EQ(PlayerStatEvents(), 1);
  EXPECT_TRUE(t->log().Contains("SocialPlatformContext.SendPlayerStatData : 12.5|0.25|3|2|40|0.5|0.75"));
  auto events = analytics::AnalyticsHelper::Recorded();
  EXPECT_EQ(events.back().values, (std::vector<std::string>{"g-player-0001", "12.5|0.25|3|2|40|0.5|0.75"}));

  const std::pair<const char*, sdk::gameservices::StatsAnswer> failures[] = {
      {"status above 0", {1, {}}}, {"invalid record", {0, {false}}}};
  for (const auto& [name, answer] : failures) {
    SCOPED_TRACE(name);
    t->log().Clear();
    games().statsAnswers().Push(answer);
    SignIn(true);
    t->RunFrames(3);
    EXPECT_TRUE(t->log().Contains("SocialPlatformContext.SendPlayerStatData : Fail"));
    EXPECT_EQ(PlayerStatEvents(), 1);
  }
  games().statsAnswers().Push({-1, {}});  // cached success
  SignIn(true);
  t->RunFrames(3);
  EXPECT_EQ(PlayerStatEvents(), 2);
}

TEST_F(GameServicesTest, GameIdsMapToPlatformKeys) {
  Start();
  EXPECT_EQ(social->GetSocialKey("shared.id"), "CgkAch-shared") << "the achievement first";
  EXPECT_EQ(social->GetSocialKey("lb.levels"), "CgkLb-levels");
  EXPECT_EQ(social->GetSocialKey("unknown"), "");
  EXPECT_EQ(social->ToGooglePlayGamesID("CgkLb-shared"), "shared.id");
  EXPECT_EQ(social->ToGooglePlayGamesID("nothing"), "");
  ASSERT_EQ(social->GetLeaderboards().size(), 3u);
  EXPECT_EQ(social->GetBoardIndexByID("lb.levels"), 2);
  EXPECT_EQ(social->GetBoardIndexByID("unknown"), 0);
  EXPECT_EQ(social->GetBoardByID("lb.levels")->title, "Levels");
  EXPECT_EQ(social->GetBoardByID("unknown"), nullptr);
  EXPECT_EQ(social->GetBoardByIndex(-1), nullptr);
  EXPECT_EQ(social->GetBoardByIndex(3), nullptr);
  EXPECT_EQ(social->GetBoardByIndex(0)->id, "lb.stars");
  ASSERT_EQ(social->GetAchievementDescription().size(), 2u);
  EXPECT_EQ(social->GetAchievementDescription("ach.star")->points, 10);
  EXPECT_EQ(social->GetAchievementDescription("lb.stars"), nullptr);
}

TEST_F(GameServicesTest, TheScreensListWhatWasReportedAndTheBackKeyClosesThem) {
  Start();
  SignIn(true);
  games().ReportProgress("CgkAch-star", 50, nullptr);
  games().ReportScore(1234, "CgkLb-stars", nullptr);
  t->RunFrames(2);
  struct Case {
    const char* name;
    void (SocialPlatformInstance::*show)();
    const char* row;
  } cases[] = {{"achievements", &SocialPlatformInstance::ShowAchievementsUI, "CgkAch-star  50%"},
               {"leaderboards", &SocialPlatformInstance::ShowLeaderboardUI, "CgkLb-stars  1234"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    (social.get()->*c.show)();
    t->RunFrames(1);
    engine::Object* screen = engine::Object::Find(sdk::gameservices::PlayGames::kScreenObject);
    ASSERT_NE(screen, nullptr);
    bool listed = false;
    for (auto* text : screen->GetComponentsInChildren<engine::TextMesh>(false)) listed |= text->text == c.row;
    EXPECT_TRUE(listed);
    engine::test::PressKey(*t, engine::Key::Escape);
    t->RunFrames(2);
    EXPECT_FALSE(sdk::gameservices::PlayGamesScreen::IsOpen());
  }
}

TEST_F(GameServicesTest, ThePluginsDebugLogFollowsTheProfile) {
  account::InitializeGooglePlayGames::Subscribe();
  platform::Profile::OnCompleteSetUserLv().Raise();
  EXPECT_EQ(games().debugLog(), platform::Profile::IsLogLocal());
  EXPECT_EQ(games().calls().Count("SetDebugLogEnabled"), 1u);
  platform::Profile::OnCompleteSetUserLv().Clear();
}

}  // namespace
}  // namespace accounttest
