#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "sdk/helpdesk/HelpDeskSdk.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/Help.h"
#include "src/platform/HelpDeskManager.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using platform::Help;
using platform::HelpDeskManager;
using sdk::helpdesk::HelpDeskSdk;
using Map = std::map<std::string, std::string>;

class HelpDeskTest : public PlatformTest {
 protected:
  HelpDeskTest() {
    Device();
    HelpDeskSdk::Shared().Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    platform::ConfigurationTable table;
    table.helpshift_apikey = "api-key";
    table.helpshift_domain = "ninefold.helpdesk.example";
    table.helpshift_appid = "ninefold_app";
    platform::PlatformContext::SetConfigurationTable(table);
  }
  ~HelpDeskTest() override { HelpDeskSdk::Shared().Reset(); }
  static HelpDeskSdk& Sdk() { return HelpDeskSdk::Shared(); }
};

TEST_F(HelpDeskTest, WhatArrivesBeforeInitialisationReachesTheSdkDuringIt) {
  Help::ShowHelp();  // nothing bound yet: nothing happens
  HelpDeskManager manager;
  Help::SetCustomMetaData("userid", "login-7");
  platform::FirebaseInitializer::OnTokenReceived().Raise(nullptr, "push-token");
  EXPECT_FALSE(Sdk().installation().has_value());
  manager.Initialize();
  ASSERT_TRUE(Sdk().installation().has_value());
  EXPECT_EQ(Sdk().installation()->apiKey, "api-key");
  EXPECT_EQ(Sdk().installation()->domainName, "ninefold.helpdesk.example");
  EXPECT_EQ(Sdk().installation()->appId, "ninefold_app");
  EXPECT_EQ(Sdk().deviceToken(), "push-token");

  Help::SetCustomMetaData("userid", "login-8");
  Help::SetCustomMetaData("vid", "not-the-device");
  Help::ShowHelp();
  EXPECT_EQ(Sdk().openScreen(), sdk::helpdesk::Screen::Faqs);
  EXPECT_EQ(Sdk().metadata(), (Map{{"vid", platform::Profile::VID()}, {"agreed_ad_targeting_time", ""}, {"userid", "login-7"}}))
      << "the first value of a key is kept; the fixed entries keep theirs";

  platform::FirebaseInitializer::OnTokenReceived().Raise(nullptr, "newer-token");
  EXPECT_EQ(Sdk().deviceToken(), "newer-token");
  platform::Platform::SetIsTargetingAdsAgreed(true);
  Sdk().ClosePlayerScreen();
  Help::ShowContact();
  EXPECT_EQ(Sdk().openScreen(), sdk::helpdesk::Screen::Conversation);
  EXPECT_EQ(Sdk().metadata().at("agreed_ad_targeting_time"), platform::Platform::GetTargetingAdsAgreedTime());
}

TEST_F(HelpDeskTest, TheSdkLogsOnlyWhileLocalLoggingIsOn) {
  for (bool local : {false, true}) {
    Sdk().Reset();
    SvcPlatform::Diagnostics::Debugger::SetEnableLocalLog(local);
    HelpDeskManager manager;
    manager.Initialize();
    ASSERT_TRUE(Sdk().installation().has_value());
    EXPECT_EQ(Sdk().installation()->config, (Map{{"enableLogging", local ? "YES" : "NO"}}));
  }
}

TEST_F(HelpDeskTest, ReturningFromASupportScreenRaisesNoResumeEvent) {
  platform::ApplicationEventHelper::Initialize();
  auto context = std::make_shared<platform::PlatformContext>();
  context->Initialize();
  HelpDeskManager manager;
  manager.Initialize();
  int resumes = 0;
  platform::Platform::OnEnterFromApplicationPause().Subscribe([&] { ++resumes; });
  Help::ShowHelp();
  t.app().SetPaused(true);
  Sdk().ClosePlayerScreen();
  t.app().SetPaused(false);
  EXPECT_EQ(resumes, 0);
  t.app().SetPaused(true);
  t.app().SetPaused(false);
  EXPECT_EQ(resumes, 1) << "a later return is a new visit";
}

TEST_F(HelpDeskTest, OffAPhoneThereIsNoSdkAndNoScreenOpens) {
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  HelpDeskManager manager;
  manager.Initialize();
  EXPECT_TRUE(t.log().Contains("help desk SDK is not initialized"));
  platform::FirebaseInitializer::OnTokenReceived().Raise(nullptr, "kept");
  EXPECT_EQ(manager.receivedToken(), "kept");
  Help::ShowHelp();
  EXPECT_FALSE(Sdk().installation().has_value());
  EXPECT_EQ(Sdk().openScreen(), std::nullopt);
}

}  // namespace
}  // namespace platformtest
