#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/MainThread.h"
#include "engine/testing/InputScript.h"
#include "sdk/native/AlertSheet.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/platform/native/AndroidExt.h"
#include "src/platform/native/MemoryReporter.h"
#include "src/platform/native/NativeInterface.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using platform::AndroidExt;
using platform::NativeInterface;
using platform::PlatformContext;
using sdk::native::Android;
using sdk::native::DeviceFacts;
using sdk::native::TollaryExt;

// The Android player on a Google store build, talking to the plug-in stand-in.
class AndroidTest : public PlatformTest {
 protected:
  AndroidTest() {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    platform::ConfigurationTable table;
    table.bundle = "com.ninefold.game";
    table.storeType = platform::StoreType::GoogleStore;
    PlatformContext::SetConfigurationTable(table);
    t.Step();  // the task loop knows its thread
  }
  void Facts(const std::function<void(DeviceFacts&)>& edit) {
    DeviceFacts f;
    edit(f);
    Android::SetFacts(f);
  }
  // Lets the plug-in report and the main loop take the report.
  void Deliver() {
    ASSERT_TRUE(sdk::native::ReportThread::WaitIdle());
    t.Step();
  }
};

TEST_F(AndroidTest, CallsThatLeaveTheAppNameTheirRecoverPointFirst) {
  auto context = std::make_shared<PlatformContext>();
  PlatformContext::SetInstance(context.get());
  struct Case {
    const char* name;
    std::function<void()> call;
    std::optional<std::string> point;
  };
  const Case cases[] = {
      {"OpenURL", [] { NativeInterface::OpenURL("https://example.com"); }, "openurl"},
      {"OpenReviewPage with no app id", [] { NativeInterface::OpenReviewPage(""); }, "openReviewPage"},
      {"OpenStore", [] { NativeInterface::OpenStore("com.ninefold.game"); }, std::nullopt},
      {"SystemAlert", [] { NativeInterface::SystemAlert("t", "m", "OK", "No", nullptr); }, "alert"},
      {"ShowWebPage", [] { NativeInterface::ShowWebPage("https://example.com"); }, "webpage"},
      {"ChoosePhotoAlbum", [] { NativeInterface::ChoosePhotoAlbum(nullptr); }, "photoalbum"},
      {"ShowShare", [] { NativeInterface::ShowShare("t", "m"); }, "showshare"},
      {"TakePhoto", [] { NativeInterface::TakePhoto(8, 8, "p.png", nullptr); }, "takephoto"},
      {"SelectAlbum", [] { NativeInterface::SelectAlbum(8, 8, "a.png", nullptr); }, "selectalbum"},
      {"ShowAlert", [] { NativeInterface::ShowAlert("t", "m", "OK", nullptr); }, "showalert"},
      {"HasPermission", [] { NativeInterface::HasPermission("p"); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    context->recoverPoint.reset();
    t.log().Clear();
    c.call();
    EXPECT_EQ(context->recoverPoint, c.point);
    TollaryExt::Reset();
    AndroidExt::alertButtonCanceledEvent();  // frees the alert slot for the next case
  }
  // The review page's recover point is named before its app id is checked.
  context->recoverPoint.reset();
  sdk::native::Bridge::Clear();
  std::optional<std::string> atCheck = "(no check)";
  int hook = engine::Console::AddThreadedHook([&](const std::string& m, const std::string&, engine::LogType) {
    if (m.find("NativeInterface.OpenReviewPage_appid") != std::string::npos) atCheck = context->recoverPoint;
  });
  NativeInterface::OpenReviewPage("");
  engine::Console::RemoveThreadedHook(hook);
  EXPECT_EQ(atCheck, std::optional<std::string>("openReviewPage"));
  EXPECT_EQ(sdk::native::Bridge::Count("tollaryext.OpenStore"), 1u) << "the Google store page comes from the plug-in";
  PlatformContext::SetInstance(nullptr);
}

TEST_F(AndroidTest, TheDeviceIdIsTheFirstValidAdvertisingIdOrAGuidAndTheVidItsMd5) {
  struct Case {
    const char* name;
    std::function<void(DeviceFacts&)> facts;
    std::string stored;  // "DeviceUniqueId" before the call ("" none)
    std::string expect;  // "GUID": a new GUID text
  };
  const Case cases[] = {
      {"the advertising id", [](DeviceFacts& f) { f.advertisingId = "abc"; }, "", "abc"},
      {"the all-zero id", [](DeviceFacts& f) { f.advertisingId = AndroidExt::kZeroAdvertisingId; }, "", "GUID"},
      {"no ad info", [](DeviceFacts& f) { f.hasAdvertisingIdInfo = false; }, "", "GUID"},
      {"a stored GUID survives a later ad id", [](DeviceFacts& f) { f.advertisingId = "abc"; },
       "0f8fad5b-d9cb-469f-a165-70867728950e_GUID", "0f8fad5b-d9cb-469f-a165-70867728950e_GUID"},
      {"a stored all-zero id is replaced", [](DeviceFacts& f) { f.advertisingId = "abc"; }, AndroidExt::kZeroAdvertisingId,
       "abc"},
      {"a stored \"empty\" is replaced", [](DeviceFacts& f) { f.advertisingId = "abc"; }, "empty", "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefs::DeleteAll();
    if (!c.stored.empty()) engine::Prefs::SetString("DeviceUniqueId", c.stored);
    Facts(c.facts);
    const std::string id = AndroidExt::StaticAdvertiserIdentifier();
    if (c.expect == "GUID") {
      ASSERT_EQ(id.size(), 41u);
      EXPECT_EQ(id.substr(36), "_GUID");
      EXPECT_TRUE(t.log().Contains("AndroidExt.AdvertiserIdentifier fail : "));
    } else {
      EXPECT_EQ(id, c.expect);
    }
    EXPECT_EQ(engine::Prefs::GetString("DeviceUniqueId", ""), id);
    EXPECT_EQ(AndroidExt::StaticAdvertiserIdentifier(), id) << "kept";
    EXPECT_EQ(NativeInterface::VendorIdentifier(), AndroidExt::Md5Hex(id));
  }
  EXPECT_EQ(AndroidExt::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  engine::Prefs::DeleteAll();
  Facts([](DeviceFacts& f) { f.advertisingId = "abc"; });
  EXPECT_EQ(platform::Profile::VID(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(AndroidTest, TheFacadesOwnStaticIdAndTheEmptyAdvertiserId) {
  // The facade's implementation answers "empty" for the advertiser id.
  const std::string uuid = platform::Profile::UUID();
  EXPECT_EQ(NativeInterface::AdvertiserIdentifier(), uuid);
  const std::string id = NativeInterface::StaticAdvertiserIdentifier();
  EXPECT_EQ(id.substr(36), "_GUID");
  EXPECT_NE(id, uuid);
  EXPECT_EQ(NativeInterface::StaticAdvertiserIdentifier(), id);
  EXPECT_EQ(engine::Prefs::GetString("DeviceUniqueId", ""), id);
}

TEST_F(AndroidTest, ScreensOfSixInchesOrMoreAreTablets) {
  struct Case {
    int w, h;
    float dpi;
    bool tablet;
  };
  for (const Case& c : {Case{1080, 1920, 480, false}, Case{1600, 2560, 320, true}}) {
    engine::test::TestApp app;
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Facts([&](DeviceFacts& f) {
      f.metrics.widthPixels = c.w;
      f.metrics.heightPixels = c.h;
      f.metrics.xdpi = f.metrics.ydpi = c.dpi;
    });
    EXPECT_EQ(NativeInterface::IsTablet(), c.tablet) << c.w << "x" << c.h;
    EXPECT_EQ(NativeInterface::ScreenDPI(), c.dpi);
  }
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(NativeInterface::IsTablet());
}

TEST_F(AndroidTest, DialogAnswersReachTheirCallbacksOnTheMainThread) {
  struct Case {
    const char* name;
    std::function<void(std::string*)> open;  // writes what the callback heard
    std::function<void()> answer;
    std::string heard;
  };
  const Case cases[] = {
      {"positive button",
       [](std::string* h) { NativeInterface::ShowAlert("t", "m", "OK", "No", [h](bool b) { *h = b ? "true" : "false"; }); },
       [] { TollaryExt::PressButton("OK"); }, "true"},
      {"another button", [](std::string* h) { NativeInterface::ShowAlert("t", "m", "OK", "No", [h](bool b) { *h = b ? "true" : "false"; }); },
       [] { TollaryExt::PressButton("No"); }, "false"},
      {"one-button alert backed out",
       [](std::string* h) { NativeInterface::SystemAlert("t", "m", "OK", "", [h](bool b) { *h = b ? "true" : "false"; }); },
       [] { TollaryExt::Cancel(); }, "false"},
      {"share", [](std::string* h) { NativeInterface::ShowShare("t", "m", [h](bool c) { *h = c ? "canceled" : "shared"; }); },
       [] { TollaryExt::CloseShare(false); }, "shared"},
      {"photo", [](std::string* h) { NativeInterface::TakePhoto(8, 8, "p.png", [h](const std::string& p) { *h = "[" + p + "]"; }); },
       [] { TollaryExt::PickFile("/data/p.png"); }, "[/data/p.png]"},
      {"photo canceled",
       [](std::string* h) { NativeInterface::TakePhoto(8, 8, "p.png", [h](const std::string& p) { *h = "[" + p + "]"; }); },
       [] { TollaryExt::Cancel(); }, "[]"},
      {"album canceled",
       [](std::string* h) { NativeInterface::SelectAlbum(8, 8, "a.png", [h](const std::string& p) { *h = "[" + p + "]"; }); },
       [] { TollaryExt::Cancel(); }, "[]"},
      {"permission", [](std::string* h) { NativeInterface::GrantPermission("p", [h](int g) { *h = std::to_string(g); }); },
       [] { TollaryExt::AnswerPermission(2); }, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string heard = "(nothing)";
    c.open(&heard);
    c.answer();
    ASSERT_TRUE(sdk::native::ReportThread::WaitIdle());
    EXPECT_EQ(heard, "(nothing)") << "nothing runs on the plug-in's thread";
    t.Step();
    EXPECT_EQ(heard, c.heard);
  }
}

// Off the phone the alert is drawn in the window; before, it was never shown nor
// answered, and a caller waiting on it (the gift inbox, holding the screen lock) waited for good.
TEST_F(AndroidTest, OffThePhoneAnAlertIsDrawnAndATapOnItsButtonAnswersIt) {
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  struct Case {
    const char* negative;
    const char* tapped;
    const char* heard;
  } cases[] = {{"", "receive", "true"}, {"No", "No", "false"}, {"No", "OK", "true"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tapped);
    std::string heard = "(nothing)";
    platform::Platform::SystemAlert("Receive Items", "- coin : 100", c.negative[0] ? "OK" : "receive", c.negative,
                                    [&](bool b) { heard = b ? "true" : "false"; });
    t.Step();
    ASSERT_TRUE(sdk::native::AlertSheet::IsShown());
    EXPECT_EQ(sdk::native::AlertSheet::ButtonPoint("No").has_value(), c.negative[0] != 0) << "a one-button alert has one button";
    const std::optional<engine::Vec3> button = sdk::native::AlertSheet::ButtonPoint(c.tapped);
    ASSERT_TRUE(button.has_value());
    ASSERT_TRUE(engine::test::TapWorld(t, *button, sdk::native::AlertSheet::camera()));
    Deliver();
    t.Step();
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(sdk::native::AlertSheet::IsShown());
    EXPECT_FALSE(TollaryExt::OpenDialog().has_value());
  }
  // Answered another way, the drawn alert goes too.
  NativeInterface::ShowAlert("t", "m", "OK", nullptr);
  t.Step();
  ASSERT_TRUE(sdk::native::AlertSheet::IsShown());
  TollaryExt::Cancel();
  t.Step();
  EXPECT_FALSE(sdk::native::AlertSheet::IsShown());
}

TEST_F(AndroidTest, ASecondAlertWhileOneIsOpenIsRefusedWithFalse) {
  std::string first = "(nothing)", second = "(nothing)";
  NativeInterface::ShowAlert("one", "m", "OK", [&](bool b) { first = b ? "true" : "false"; });
  NativeInterface::ShowAlert("two", "m", "OK", [&](bool b) { second = b ? "true" : "false"; });
  EXPECT_EQ(second, "(nothing)") << "answered on the main loop, not inside the call";
  t.Step();
  EXPECT_EQ(second, "false");
  EXPECT_TRUE(t.log().Contains("alertCallBack is not null!! 2nd call is refused"));
  ASSERT_TRUE(TollaryExt::OpenDialog().has_value());
  EXPECT_EQ(TollaryExt::OpenDialog()->title, "one");
  TollaryExt::PressButton("OK");
  Deliver();
  EXPECT_EQ(first, "true");
  // The slot is free again.
  NativeInterface::ShowAlert("three", "m", "OK", nullptr);
  EXPECT_EQ(TollaryExt::OpenDialog()->title, "three");
}

TEST_F(AndroidTest, AnImageShareWithoutTheStoragePermissionFallsBackToATextShare) {
  TollaryExt::SetPermission("android.permission.WRITE_EXTERNAL_STORAGE", 0);
  auto picture = std::make_shared<foundation::Texture2D>(4, 4);
  NativeInterface::ShowShare("t", "m", picture, nullptr);
  EXPECT_EQ(sdk::native::Bridge::Count("tollaryext.showShare"), 1u);
  EXPECT_TRUE(Android::StartedActivities().empty());
  TollaryExt::Reset();
  TollaryExt::SetPermission("android.permission.WRITE_EXTERNAL_STORAGE", 2);
  NativeInterface::ShowShare("t", "m", picture, nullptr);
  ASSERT_EQ(Android::StartedActivities().size(), 1u);
  EXPECT_EQ(Android::StartedActivities()[0].type, "image/*");
  EXPECT_EQ(Android::StartedActivities()[0].extras.at("android.intent.extra.TEXT"), "m");
}

TEST_F(AndroidTest, TheCountryComesFromTheDeviceAndElseFromTheHostsLocale) {
  Facts([](DeviceFacts& f) { f.country = ""; f.language = "de"; });
  EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), "de") << "no country: the language";
  struct Case {
    const char* lang;
    const char* country;
  };
  const char* saved = std::getenv("LANG");
  const std::string keep = saved ? saved : "";
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // A locale that names no country is nobody's country: the language stands in, as on a
  // device without one, so no player is taken for one in Korea.
  const Case cases[] = {
      {"de_DE.UTF-8", "DE"}, {"en_GB", "GB"},     {"ko_KR.UTF-8@x", "KR"}, {"pt-br", "BR"},
      {"C", "en"},           {"C.UTF-8", "en"},   {"POSIX", "en"},         {"ko", "ko"},
      {"ja.UTF-8", "ja"},    {"EN", "en"},        {"", "en"},              {"ko_", "ko"},
      {"ko_KOR", "ko"},      {"1234_KR", "KR"},   {"..@", "en"},
  };
  for (const Case& c : cases) {
    engine::test::TestApp app;  // the Linux player
    if (*c.lang) setenv("LANG", c.lang, 1);
    else unsetenv("LANG");
    EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), c.country) << c.lang;
    EXPECT_EQ(NativeInterface::GetCurrentLocaleID().find("KR") != std::string::npos, std::string(c.country) == "KR")
        << c.lang << ": the Korean form only for Korea";
  }
  {
    engine::test::TestApp app;
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_TRUE(platform::Platform::IsNeedTargetingAdsAgree()) << "a player in France is asked";
  }
  if (saved) setenv("LANG", keep.c_str(), 1);
  else unsetenv("LANG");
}

}  // namespace
}  // namespace platformtest

namespace platformtest {
namespace {

struct Receiver : engine::Component {
  std::vector<std::string>* seen;
  explicit Receiver(std::vector<std::string>* s) : seen(s) { Handle("OnAppVersionChanged", &Receiver::OnAppVersionChanged); }
  void OnAppVersionChanged(const std::vector<std::string>& versions) { seen->push_back(gameObject()->name() + " " + versions[1]); }
};

TEST_F(AndroidTest, TheRootsAlertBroadcastAndMemoryReports) {
  bool answer = false;
  platform::Platform::SystemAlert("", "m", "OK", "", [&](bool b) { answer = b; });
  EXPECT_TRUE(t.log().Contains("Platform.SystemAlert_title_instance_is_null_or_empty"));
  ASSERT_TRUE(TollaryExt::OpenDialog().has_value()) << "the alert shows regardless";
  EXPECT_EQ(TollaryExt::OpenDialog()->negativeButton, "");
  TollaryExt::PressButton("OK");
  Deliver();
  EXPECT_TRUE(answer);

  std::vector<std::string> seen;
  engine::Object* root = engine::Object::Create("root");
  engine::Object::Create("child", root)->AddComponent<Receiver>(&seen);
  engine::Object* off = engine::Object::Create("off");
  off->AddComponent<Receiver>(&seen);
  off->SetActive(false);
  platform::Platform::BroadcastMessage("OnAppVersionChanged", std::vector<std::string>{"1.2", "1.3"});
  EXPECT_EQ(seen, std::vector<std::string>{"child 1.3"});

  int calls = 0;
  platform::Platform::SafeCallback(std::function<void(int)>{}, 3);
  platform::Platform::SafeCallback(std::function<void(int, bool)>([&](int, bool) { ++calls; }), 1, true);
  EXPECT_EQ(calls, 1);

  platform::MemoryReporter::StartReporting();
  platform::MemoryReporter::StartReporting();
  EXPECT_TRUE(t.log().Contains("MemoryReporter aleady running..."));
  ASSERT_TRUE(Android::TrimMemory(15, "180"));
  Deliver();
  EXPECT_TRUE(t.log().Contains("MemoryReporter.OnTrimMemory(15) : 180/3712mb"));
}

}  // namespace
}  // namespace platformtest
