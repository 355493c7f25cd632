#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/Profile.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using foundation::DateTime;
using foundation::DateTimeKind;
using platform::Profile;
using SvcPlatform::Diagnostics::Debugger;
using SvcPlatform::Diagnostics::LogLevel;

class ProfileTest : public PlatformTest {
 protected:
  ProfileTest() { Device(); }
};

TEST_F(ProfileTest, TheUserLevelWordSetsExactlyItsFlags) {
  struct Case {
    int32_t set;
    int32_t stored;
    bool superUser, echoInput, logLocal, cheat, whale;
    float adFrequency;
  };
  const Case cases[] = {
      {0, 1024, false, false, false, false, false, 1.0f},
      {-5, 1024, false, false, false, false, false, 1.0f},
      {Profile::SUPERUSER | Profile::ECHO_INPUT, Profile::SUPERUSER | Profile::ECHO_INPUT, true, true, false, false, false, 0},
      {3072, 3072, false, false, false, false, false, 3.0f},
      {Profile::LOG_LOCAL | Profile::ENABLE_CHEAT | Profile::IAP_WHALE | 1024, 0, false, false, true, true, true, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    int raised = 0;
    int token = Profile::OnCompleteSetUserLv().Subscribe([&] { ++raised; });
    Profile::SetUserLv(c.set);
    Profile::OnCompleteSetUserLv().Unsubscribe(token);
    const int32_t expected = c.stored ? c.stored : c.set;
    EXPECT_EQ(Profile::UserLv(), expected);
    EXPECT_EQ(engine::Prefs::GetInt("Profile.userLv", 0), expected);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Profile::IsSuperUser(), c.superUser);
    EXPECT_EQ(Profile::IsEchoInput(), c.echoInput);
    EXPECT_EQ(Profile::IsLogLocal(), c.logLocal);
    EXPECT_EQ(Debugger::EnableLocalLog(), c.logLocal) << "local logging follows the word";
    EXPECT_EQ(Profile::IsEnableCheat(), c.cheat);
    EXPECT_EQ(Profile::IsIapWhale(), c.whale);
    EXPECT_FALSE(Profile::IsBigMouth());
    EXPECT_FALSE(Profile::IsLogRemote());
    EXPECT_FLOAT_EQ(Profile::AdFrequency(), c.adFrequency);
  }
  EXPECT_EQ(t.log().Count("Profile.SetUserLv out of range set to default : "), 2);
  Profile::SetUserLv(1024);
  EXPECT_EQ(Profile::ToString(), "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) IW(False) FQ(1)");
}

TEST_F(ProfileTest, TheInstallTimeIsStoredEscapedAndReadsBackInTheNextProcess) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  t.app().Service<engine::PrefsService>().SetStore(store);
  const DateTime install(2024, 3, 15, 14, 5, 9, DateTimeKind::Utc);
  Profile::SetInstallTime(install);
  EXPECT_EQ(engine::Prefs::GetString("InstallTime", ""), "2024-03-15+14%3a05%3a09+GMT");
  EXPECT_EQ(Profile::InstallTimeStr(), "2024-03-15+14%3a05%3a09+GMT");

  engine::test::TestApp next;
  next.app().Service<engine::PrefsService>().SetStore(store);
  EXPECT_EQ(Profile::InstallTime(), install);
  engine::Prefs::SetString("InstallTime", "yesterday");
  Profile::ResetForTesting();
  EXPECT_EQ(Profile::InstallTime(), DateTime::UtcNow()) << "an unreadable time is replaced by now";
  EXPECT_TRUE(next.log().Contains("Profile.InstallTime parse Error : yesterday"));
}

TEST_F(ProfileTest, AnUpdateIsAVersionChangeForItsWholeProcessOnly) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  store->committed["CurrentVersion"] = std::string("1.2");
  store->committed["InstallVersion"] = std::string("1.0");
  for (int start = 0; start < 2; ++start) {
    engine::test::TestApp app;  // its version is 0.1.0, read as "the update"
    app.app().Service<engine::PrefsService>().SetStore(store);
    Profile::Init().Forget();
    EXPECT_EQ(Profile::OldVersion(), start == 0 ? "1.2" : "0.1.0");
    EXPECT_EQ(Profile::IsVersionChanged(), start == 0);
    EXPECT_EQ(engine::Prefs::GetString("CurrentVersion", ""), "0.1.0");
    engine::Prefs::SetString("CurrentVersion", "0.1.0");
    EXPECT_EQ(Profile::IsVersionChanged(), start == 0) << "the old version is read once per process";
    engine::Prefs::Save();
  }
}

TEST_F(ProfileTest, DailySessionTimeAddsUpWithinAUtcDayAndRestartsOnTheNext) {
  Profile::Init().Forget();
  t.RunFor(5);
  const float first = Profile::DailySessionTime();
  EXPECT_NEAR(first, 5, 0.05);
  t.RunFor(10);
  EXPECT_NEAR(Profile::DailySessionTime(), first + 10, 0.05);
  t.clock().SetUtcNow(t.clock().UtcNow() + std::chrono::hours(24));
  Profile::UpdateSessionStartTime();
  t.RunFor(2);
  EXPECT_NEAR(Profile::DailySessionTime(), 2, 0.05) << "a new day starts from the session's own time";
  t.RunFor(10);
  EXPECT_NEAR(Profile::DailySessionTime(), 12, 0.05);
}

TEST_F(ProfileTest, TheFrameRateHistoryKeepsTheLatest120Samples) {
  EXPECT_EQ(Profile::FPS(), 0);
  for (int i = 1; i <= 121; ++i) Profile::UpdateFPSHistory(static_cast<float>(i));
  EXPECT_EQ(Profile::FPSHistorySize(), 120u);
  EXPECT_FLOAT_EQ(Profile::FPS(), (2.0f + 121.0f) / 2.0f) << "the first sample went";
}

TEST_F(ProfileTest, IdsAndPrefixes) {
  Device().vendor = "";
  EXPECT_EQ(Profile::VID(), "");
  Device().vendor = "abc";
  EXPECT_EQ(Profile::VID(), "") << "no second attempt";
  EXPECT_EQ(t.log().Count("Profile.VID not found"), 1);
  Profile::ResetForTesting();
  EXPECT_EQ(Profile::VID(), "abc");

  const std::string uuid = Profile::UUID();
  EXPECT_EQ(uuid.size(), 36u + 5u);
  EXPECT_EQ(uuid.substr(36), "_GUID");
  EXPECT_EQ(Profile::UUID(), uuid);

  int raised = 0;
  Profile::OnSetPrefix().Subscribe([&] { ++raised; });
  Profile::SetPrefix(".MASTER");
  EXPECT_EQ(Profile::GetPrefix(), ".MASTER");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Profile::InstallPrefix(), ".MASTER") << "the install version is running, so its prefix is stored";
  engine::Prefs::SetString("InstallVersion", "0.0.9");
  Profile::ResetForTesting();
  Profile::SetPrefix(".NEXT");
  EXPECT_EQ(Profile::InstallPrefix(), ".MASTER") << "after an update the install's prefix stays";

  Profile::AuthorizeEduUser("");
  EXPECT_FALSE(Profile::IsEduUser());
  Profile::AuthorizeEduUser("class-7");
  EXPECT_TRUE(Profile::IsEduUser());
}

}  // namespace
}  // namespace platformtest
