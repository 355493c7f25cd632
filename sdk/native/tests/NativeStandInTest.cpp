#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/native/Android.h"
#include "sdk/native/Bridge.h"
#include "sdk/native/JavaException.h"
#include "sdk/native/ReportThread.h"
#include "sdk/native/SharedPreferences.h"
#include "sdk/native/TollaryExt.h"

namespace {

using namespace sdk::native;

// Writes down every report with the thread it arrived on.
class Recorder final : public NativeInterfaceListener {
 public:
  void alertButtonClicked(const std::string& b) override { Add("clicked " + b); }
  void alertButtonCanceled() override { Add("alert canceled"); }
  void showShareClosed(bool c) override { Add(std::string("share closed ") + (c ? "canceled" : "done")); }
  void takePhotoSucceeded(const std::string& p) override { Add("photo " + p); }
  void takePhotoCanceled() override { Add("photo canceled"); }
  void selectAlbumSucceeded(const std::string& p) override { Add("album " + p); }
  void selectAlbumCanceled() override { Add("album canceled"); }
  void OnPermissionGranted(int g) override { Add("permission " + std::to_string(g)); }

  std::vector<std::string> reports;
  std::vector<std::thread::id> threads;

 private:
  void Add(std::string r) {
    std::lock_guard l(m_);
    reports.push_back(std::move(r));
    threads.push_back(std::this_thread::get_id());
  }
  std::mutex m_;
};

class NativeStandInTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    TollaryExt::Reset();
    Android::Reset();
    SharedPreferences::clear();
    Bridge::Clear();
  }
};

TEST_F(NativeStandInTest, DialogsWaitForTheirAnswerAndReportItOnThePluginsThread) {
  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<bool()> answer;  // empty: the answer was scripted before opening
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"alert, positive", [] { TollaryExt::showAlert("T", "M", "OK", "No"); }, [] { return TollaryExt::PressButton("OK"); },
       {"clicked OK"}},
      {"alert, back key", [] { TollaryExt::showAlert("T", "M", "OK", ""); }, [] { return TollaryExt::Cancel(); },
       {"alert canceled"}},
      {"share", [] { TollaryExt::showShare("T", "M"); }, [] { return TollaryExt::CloseShare(true); }, {"share closed canceled"}},
      {"photo taken", [] { TollaryExt::takePhoto(64, 64, "a.png"); }, [] { return TollaryExt::PickFile("/d/a.png"); },
       {"photo /d/a.png"}},
      {"photo canceled", [] { TollaryExt::takePhoto(64, 64, "a.png"); }, [] { return TollaryExt::Cancel(); }, {"photo canceled"}},
      {"album canceled", [] { TollaryExt::selectAlbum(64, 64, "b.png"); }, [] { return TollaryExt::Cancel(); }, {"album canceled"}},
      {"permission", [] { TollaryExt::grantPermission("p"); }, [] { return TollaryExt::AnswerPermission(2); }, {"permission 2"}},
      {"scripted album pick",
       [] {
         TollaryExt::Script(ScriptedAnswer::Pick(DialogKind::Album, "/d/b.png"));
         TollaryExt::selectAlbum(64, 64, "b.png");
       },
       {}, {"album /d/b.png"}},
      {"a share answer does not close an alert", [] { TollaryExt::showAlert("T", "M", "OK", ""); },
       [] { return !TollaryExt::CloseShare(false) && TollaryExt::PressButton("OK"); }, {"clicked OK"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    auto rec = std::make_shared<Recorder>();
    TollaryExt::setListener(rec);
    c.open();
    ASSERT_TRUE(ReportThread::WaitIdle());
    if (c.answer) {
      EXPECT_TRUE(rec->reports.empty()) << "nothing is reported before the answer";
      EXPECT_TRUE(TollaryExt::OpenDialog().has_value());
      EXPECT_TRUE(c.answer());
    }
    ASSERT_TRUE(ReportThread::WaitIdle());
    EXPECT_EQ(rec->reports, c.reports);
    EXPECT_FALSE(TollaryExt::OpenDialog().has_value());
    for (auto id : rec->threads) {
      EXPECT_NE(id, std::this_thread::get_id());
      EXPECT_EQ(id, ReportThread::Id());
    }
  }
}

TEST_F(NativeStandInTest, DeviceCallsAnswerTheFactsOrFailAsJavaCallsFail) {
  struct Case {
    const char* name;
    std::function<void(DeviceFacts&)> set;
    std::function<std::string()> call;
    std::string result;  // "throws: <message>" for a failure
  };
  const Case cases[] = {
      {"ad id", {}, [] { return Android::AdvertisingIdClientGetId(); }, "38400000-8cf0-11bd-b23e-10b96e40000d"},
      {"no client class", [](DeviceFacts& f) { f.hasAdvertisingIdClient = false; },
       [] { return Android::AdvertisingIdClientGetId(); }, "throws: AdIdClient is null"},
      {"no activity", [](DeviceFacts& f) { f.hasCurrentActivity = false; }, [] { return Android::AdvertisingIdClientGetId(); },
       "throws: currentActivity is null"},
      {"no ad info", [](DeviceFacts& f) { f.hasAdvertisingIdInfo = false; }, [] { return Android::AdvertisingIdClientGetId(); },
       "throws: AdInfo is null"},
      {"country", [](DeviceFacts& f) { f.country = "DE"; }, [] { return Android::LocaleGetCountry(); }, "DE"},
      {"cameras", [](DeviceFacts& f) { f.cameras = 0; }, [] { return std::to_string(Android::CameraGetNumberOfCameras()); }, "0"},
      {"amazon ad id", [](DeviceFacts& f) { f.secureAdvertisingId = "amz"; }, [] { return Android::SecureGetString("advertising_id"); },
       "amz"},
      {"int read of an int", {},
       [] {
         SharedPreferences::putInt("IABTCF_CmpSdkID", 7);
         return std::to_string(SharedPreferences::getInt("IABTCF_CmpSdkID", -1));
       },
       "7"},
      {"missing key gives the default", {}, [] { return SharedPreferences::getString("IABTCF_PublisherCC", "AA"); }, "AA"},
      {"int read of a text", {},
       [] {
         SharedPreferences::putString("IABTCF_gdprApplies", "1");
         return std::to_string(SharedPreferences::getInt("IABTCF_gdprApplies", -1));
       },
       "throws: java.lang.ClassCastException: java.lang.String cannot be cast to java.lang.Integer"},
      {"a failure set for the next call", [](DeviceFacts&) { Bridge::FailNext("tollaryext.getPSS", "NoSuchMethodError"); },
       [] { return std::to_string(TollaryExt::getPSS()); }, "throws: NoSuchMethodError"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    DeviceFacts facts;
    if (c.set) c.set(facts);
    Android::SetFacts(facts);
    std::string got;
    try {
      got = c.call();
    } catch (const JavaException& e) {
      got = std::string("throws: ") + e.what();
    }
    EXPECT_EQ(got, c.result);
    EXPECT_FALSE(Bridge::Calls().empty());
  }
  // A failure is used up by the call that met it.
  Bridge::Clear();
  Bridge::FailNext("tollaryext.getPSS", "once");
  EXPECT_THROW(TollaryExt::getPSS(), JavaException);
  EXPECT_NO_THROW(TollaryExt::getPSS());
  EXPECT_EQ(Bridge::Count("tollaryext.getPSS"), 2u);
}

}  // namespace
