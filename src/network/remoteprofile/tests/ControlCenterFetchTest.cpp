// When the remote profile is fetched and what a reply and a launch link do to the
// profile's user-level word.
#include <gtest/gtest.h>

#include "src/network/remoteprofile/tests/ControlCenterFixture.h"

namespace SvcModule::Network::testing {
namespace {

using platform::Profile;

TEST_F(ControlCenterTest, TheEndOfTheStartUpChainFetchesTheWordAndAResumeFetchesAgain) {
  FakeStore store;
  profile.SetUserLv(vid, 1031);
  StartUp();
  ASSERT_TRUE(Fetched(1));
  EXPECT_EQ(Profile::UserLv(), 1031);
  ASSERT_TRUE(ControlCenter::data());
  EXPECT_EQ(ControlCenter::data()->protocolVer, "2.1");
  EXPECT_EQ(*profile.cipher().Decrypt(*profile.requests().All()[0].Param("data")),
            "protocolVer=2.1&vid=" + vid);

  profile.SetUserLv(vid, 1026);
  PauseAndResume();
  ASSERT_TRUE(Fetched(2));
  EXPECT_EQ(Profile::UserLv(), 1026);

  // One fetch at a time: a resume while one is under way asks nothing more.
  profile.controls().HangNext(1);
  PauseAndResume();
  ASSERT_TRUE(StepUntil(t, [&] { return Requests() == 3; }, 1.0 / 60));
  PauseAndResume();
  t.RunFrames(5);
  EXPECT_TRUE(ControlCenter::isDataDownLoading());
  EXPECT_EQ(Requests(), 3u);
}

TEST_F(ControlCenterTest, WithoutNetworkOrWithABrokenReplyTheWordStaysAsItWas) {
  FakeStore store;
  profile.SetUserLv(vid, 1031);
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  StartUp();
  t.RunFrames(5);
  EXPECT_EQ(Requests(), 0u);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  Profile::SetUserLv(1025);
  profile.controls().GarbleNext(1);
  PauseAndResume();
  ASSERT_TRUE(Fetched(1));
  profile.controls().FailNext(1, 500);
  PauseAndResume();
  ASSERT_TRUE(Fetched(2));
  EXPECT_EQ(Profile::UserLv(), 1025);
}

TEST_F(ControlCenterTest, ADeviceInAConsentCountryAsksNothingAndGetsTheDefaultWordAtEveryStartAndResume) {
  FakeStore store;
  sdk::native::DeviceFacts facts;
  facts.country = "DE";
  sdk::native::Android::SetFacts(facts);
  engine::Prefs::SetInt("Profile.userLv", 1031);
  StartUp();
  t.RunFrames(3);
  EXPECT_EQ(Profile::UserLv(), Profile::DEFAULT_USER_LV);
  Profile::SetUserLv(1031);
  PauseAndResume();
  t.RunFrames(3);
  EXPECT_EQ(Profile::UserLv(), Profile::DEFAULT_USER_LV);
  EXPECT_EQ(engine::Prefs::GetInt("Profile.userLv"), Profile::DEFAULT_USER_LV);
  EXPECT_EQ(Requests(), 0u);
}

TEST_F(ControlCenterTest, ALaunchLinkSetsTheWordOnlyOnADeviceTheServiceMadeADevelopers) {
  const int32_t developer = Profile::DEFAULT_USER_LV | Profile::ENABLE_CHEAT;
  struct Case {
    const char* name;
    int32_t stored;  // the stored word; 0: none
    const char* link;
    int32_t expect;
    const char* why;  // what the one refusal line at the default level says; null: none
  } cases[] = {
      {"a developer device", developer, "ninefold-tledu://set?UserLv=1073742848", 1073742848, nullptr},
      {"an ordinary device", 1024, "ninefold-tledu://set?UserLv=1073742848", 1024, "developer devices only"},
      {"a fresh install", 0, "ninefold-tledu://set?UserLv=1073742848", 1024, "developer devices only"},
      {"no number", developer, "ninefold-tledu://set?UserLv=lots", developer, "UserLv is refused: it is not a number"},
      {"an empty number", developer, "ninefold-tledu://set?UserLv=", developer, "UserLv is refused: it is not a number"},
      {"beyond 32 bits", developer, "ninefold-tledu://set?UserLv=4294967296", developer, "UserLv is refused: it is not a number"},
      {"another app's link", developer, "otherapp-tledu://set?UserLv=1073742848", developer,
       "scheme \"otherapp-tledu\" is another app's"},
      {"a malformed query", developer, "ninefold-tledu://set?UserLv=1 024", developer, "not a well-formed link"},
      {"no UserLv", developer, "ninefold-tledu://set?Other=1", developer, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TestApp app(Options());
    // The player's level: the developer's own log lines are off.
    SvcPlatform::Diagnostics::Debugger::SetEnableLocalLog(false);
    engine::Application::SetAbsoluteURL(c.link);
    if (c.stored) engine::Prefs::SetInt("Profile.userLv", c.stored);
    ControlCenter::Hook();
    EXPECT_EQ(app.log().Count("refused"), c.why ? 1 : 0);
    if (c.why) {
      EXPECT_EQ(app.log().Count(c.why), 1);
      EXPECT_EQ(app.log().Count("1073742848"), 0) << "the query stays out of the log";
    }
    // Start-up step 5 takes up the stored word, which the link has replaced.
    Profile::Init().Forget();
    EXPECT_EQ(Profile::UserLv(), c.expect);
  }
}

}  // namespace
}  // namespace SvcModule::Network::testing
