#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/DebuggerInitializer.h"
#include "src/platform/NativeInterface.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"

namespace {

using platform::DebuggerInitializer;
using platform::NativeInterface;
using platform::Platform;
using platform::Profile;
using SvcPlatform::Diagnostics::Debugger;
using SvcPlatform::Diagnostics::LogLevel;

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = NativeInterface::StandIn();
    Profile::ResetForTesting();
    Debugger::ResetForTesting();
  }
  void TearDown() override {
    NativeInterface::SetStandIn(saved);
    Profile::ResetForTesting();
    Debugger::ResetForTesting();
  }
  void SetLocale(const std::string& cc) {
    auto d = NativeInterface::StandIn();
    d.localeId = cc;
    NativeInterface::SetStandIn(d);
  }
  platform::StandInDevice saved;
  engine::test::TestApp t;
};

TEST_F(PlatformTest, ConsentRegionIsAnExactUpperCaseMatch) {
  const std::pair<const char*, bool> cases[] = {{"GB", true}, {"gb", false}, {"CH", false}, {"DE", true},
                                                {"BR", true}, {"KR", false}, {"", false},    {"GBR", false}};
  for (auto [cc, inRegion] : cases) {
    EXPECT_EQ(Platform::IsNeedTargetingAdsAgree(std::string(cc)), inRegion) << cc;
    EXPECT_EQ(Platform::IsEU(std::string(cc)), inRegion) << cc;
  }
  SetLocale("FR");
  EXPECT_TRUE(Platform::IsNeedTargetingAdsAgree());
  SetLocale("US");
  EXPECT_FALSE(Platform::IsNeedTargetingAdsAgree());
}

TEST_F(PlatformTest, ForwardingIsBlockedOnlyInTheRegionBeforeTheTermsAreAgreed) {
  struct Case {
    const char* cc;
    std::optional<const char*> tos;
    bool blocked;
  };
  const Case cases[] = {{"US", std::nullopt, false}, {"DE", std::nullopt, true}, {"DE", "no", true},
                        {"DE", "yes", false},        {"US", "no", false}};
  for (const auto& c : cases) {
    SetLocale(c.cc);
    engine::Prefs::DeleteKey("TOS_Agreed");
    if (c.tos) engine::Prefs::SetString("TOS_Agreed", *c.tos);
    DebuggerInitializer init;
    EXPECT_EQ(init.IsDebuggerBlocked(), c.blocked) << c.cc << " " << (c.tos ? *c.tos : "-");
    bool onWorker = !c.blocked;
    std::thread([&] { onWorker = init.IsDebuggerBlocked(); }).join();
    EXPECT_EQ(onWorker, c.blocked);
  }
}

TEST_F(PlatformTest, InitializeWritesTheStartUpTableAsCompactJson) {
  DebuggerInitializer().Initialize();
  EXPECT_TRUE(t.log().Contains(
      "{\"app_id\":\"com.ninefold.game\",\"app_ver\":\"0.1.0\",\"device_model\":\"unknown\",\"store_type\":\"LinuxStandAlone\"}"));
}

TEST_F(PlatformTest, VendorIdIsReadOnceAndAnEmptyOneWarnsOnce) {
  auto d = NativeInterface::StandIn();
  d.vendorIdentifier = "";
  NativeInterface::SetStandIn(d);
  EXPECT_EQ(Profile::VID(), "");
  d.vendorIdentifier = "abc";
  NativeInterface::SetStandIn(d);
  EXPECT_EQ(Profile::VID(), "");  // no second attempt
  EXPECT_EQ(t.log().Count("Profile.VID not found"), 1);
  Profile::ResetForTesting();
  EXPECT_EQ(Profile::VID(), "abc");
}

TEST_F(PlatformTest, SetPrefixStoresAndRaisesItsEvent) {
  int raised = 0;
  Profile::OnSetPrefix().Subscribe([&] { ++raised; });
  Profile::SetPrefix(".MASTER");
  EXPECT_EQ(Profile::Prefix(), ".MASTER");
  EXPECT_EQ(Profile::GetPrefix(), ".MASTER");
  EXPECT_EQ(raised, 1);
}

TEST_F(PlatformTest, UserLevelSwitchesLocalLogging) {
  Debugger::SetEnableLocalLog(false);
  Profile::SetUserLv(Profile::DEFAULT_USER_LV | Profile::LOG_LOCAL);
  EXPECT_TRUE(Profile::IsLogLocal());
  EXPECT_TRUE(Debugger::EnableLocalLog());
  EXPECT_EQ(Debugger::CurrentLogLevel(), LogLevel::Verbose);
  Profile::SetUserLv(Profile::DEFAULT_USER_LV);
  EXPECT_FALSE(Debugger::EnableLocalLog());
  EXPECT_EQ(Debugger::CurrentLogLevel(), LogLevel::Info);
  Profile::SetUserLv(0);
  EXPECT_EQ(Profile::UserLv(), Profile::DEFAULT_USER_LV);
  EXPECT_TRUE(t.log().Contains("Profile.SetUserLv out of range set to default : 0"));
}

TEST_F(PlatformTest, NoOtherMusicOnThisBuild) { EXPECT_FALSE(NativeInterface::IsMusicPlaying()); }

}  // namespace
