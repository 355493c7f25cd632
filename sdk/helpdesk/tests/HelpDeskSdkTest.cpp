#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/testing/TestApp.h"
#include "sdk/helpdesk/HelpDeskSdk.h"

namespace sdk::helpdesk {
namespace {

using engine::RuntimePlatform;

TEST(HelpDeskSdkTest, InstanceInstallAndScreensAsScripted) {
  struct Case {
    const char* name;
    RuntimePlatform platform;
    Availability availability;
    bool installFails;
    bool instance;
    std::optional<Screen> openAfterShow;
  } cases[] = {
      {"desktop has none", RuntimePlatform::LinuxPlayer, Availability::ByPlatform, false, false, std::nullopt},
      {"editor has none", RuntimePlatform::LinuxEditor, Availability::ByPlatform, false, false, std::nullopt},
      {"android", RuntimePlatform::Android, Availability::ByPlatform, false, true, Screen::Faqs},
      {"ios", RuntimePlatform::IPhonePlayer, Availability::ByPlatform, false, true, Screen::Faqs},
      {"forced on a desktop", RuntimePlatform::LinuxPlayer, Availability::Always, false, true, Screen::Faqs},
      {"phone build without it", RuntimePlatform::Android, Availability::Never, false, false, std::nullopt},
      {"install fails", RuntimePlatform::Android, Availability::ByPlatform, true, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TestApp t;
    engine::Application::SetPlatform(c.platform);
    HelpDeskSdk sdk;
    sdk.SetAvailability(c.availability);
    if (c.installFails) sdk.FailNext("Install");
    HelpDeskSdk* instance = sdk.Instance();
    EXPECT_EQ(instance != nullptr, c.instance);
    if (instance) {
      auto install = [&] { instance->Install("key-123", "support.example", "app-9", {{"enableLogging", "YES"}}); };
      if (c.installFails)
        EXPECT_THROW(install(), SdkError);
      else
        install();
      EXPECT_EQ(sdk.installation().has_value(), !c.installFails);
      EXPECT_EQ(sdk.calls().Last("Install")->args,
                (std::vector<std::string>{"key-123", "support.example", "app-9", "{enableLogging=YES}"}));
    }
    sdk.ShowFaqs();
    EXPECT_EQ(sdk.openScreen(), c.openAfterShow);
    EXPECT_EQ(t.log().Count("asked before install"), c.openAfterShow ? 0 : 1);
    EXPECT_FALSE(t.log().Contains("key-123"));
  }
}

TEST(HelpDeskSdkTest, LeavingAScreenIsReportedOnTheWorkerThread) {
  engine::test::TestApp t;
  engine::Application::SetPlatform(RuntimePlatform::Android);
  HelpDeskSdk sdk;  // the worker is its default delivery
  HelpDeskSdk* instance = sdk.Instance();
  ASSERT_NE(instance, nullptr);
  instance->Install("k", "d", "a", {});
  instance->RegisterDeviceToken("tok");
  instance->UpdateMetadata({{"vid", "abc"}, {"agreed_ad_targeting_time", ""}});
  instance->ShowConversation();
  std::vector<Screen> closed;
  std::thread::id where;
  sdk.ScreenClosed().Subscribe([&](Screen s) {
    where = std::this_thread::get_id();
    closed.push_back(s);
  });
  EXPECT_TRUE(sdk.ClosePlayerScreen());
  EXPECT_FALSE(sdk.ClosePlayerScreen());
  ASSERT_TRUE(sdk.reports().WaitIdle());
  EXPECT_EQ(closed, std::vector<Screen>{Screen::Conversation});
  EXPECT_NE(where, std::this_thread::get_id());
  EXPECT_EQ(where, sdk.reports().WorkerThreadId());
  EXPECT_EQ(sdk.deviceToken(), "tok");
  EXPECT_EQ(sdk.calls().Last("UpdateMetadata")->args, std::vector<std::string>{"{agreed_ad_targeting_time=, vid=abc}"});
}

}  // namespace
}  // namespace sdk::helpdesk
