#pragma once
// The event-log sender against the loopback peer: a scratch folder for the queue file and
// the module settings (the peer's time service for the trusted clock), and "runs": a
// headless App with the sender, made and ended like a start and an exit of the game.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "peer/core/Peer.h"
#include "peer/eventlog/EventLogService.h"
#include "peer/services/TimeService.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/skiff/AnalyticsSkiffSender.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/checker/GlobalNetworkChecker.h"
#include "src/network/checker/NetworkChecker.h"
#include "src/network/testing/NetworkTestSupport.h"
#include "src/network/time/ServerTime.h"
#include "src/network/web/WebRequestHelper.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/platform/tests/PlatformFixture.h"

namespace analyticstest {

using SvcModule::TimeUtility::ServerTime;
using SvcModule::TimeUtility::ServerTimeState;

// The peer's clock: one hour ahead of the test App's device clock at its start.
inline constexpr int64_t kServerMs = 1798675200000LL + 3600 * 1000;

inline void WriteSettings(const SvcModule::Network::testing::TempAssets& assets, const peer::Peer& peer) {
  const std::string port = std::to_string(peer.port());
  assets.Write("svcmodule.configuration.json",
               R"({"TimeApiScheme": "http", "TimeApiHost": "127.0.0.1", "TimeApiPort": )" + port +
                   R"(, "SkiffLogUrl": ")" + peer.baseUrl() + R"("})");
}

inline void ResetNetworkState() {
  ServerTime::ResetForTesting();
  SvcModule::Network::NetworkChecker::ResetForTesting();
  SvcModule::Network::GlobalNetworkChecker::ResetForTesting();
  SvcModule::Network::WebRequestHelper::ResetForTesting();
  SvcModule::ConfigurationSystem::Configuration::ResetForTesting();
  platform::Profile::ResetForTesting();
}

// One run of the game: an App on the scratch folders with the platform context, the
// trusted clock started and the event-log sender made.
class SkiffRun {
 public:
  SkiffRun(const std::string& assetsRoot, const std::string& dataPath, const std::string& url, bool startClock = true) {
    engine::test::TestAppOptions options;
    options.assetsRoot = assetsRoot;
    options.dataPath = dataPath;
    options.frameDelta = 0.1;
    app = std::make_unique<engine::test::TestApp>(options);
    app->app().Service<engine::TaskService>();
    using SvcPlatform::Diagnostics::Debugger;
    Debugger::ResetForTesting();
    Debugger::SetMainThreadId(Debugger::CurrentManagedThreadId());
    ResetNetworkState();
    sdk::attribution::AppsFlyerSdk::Shared().Reset();
    sdk::attribution::AppsFlyerSdk::Shared().SetDeviceId("1798675200000-1234567890123456789");
    device = std::make_shared<platformtest::FakeDevice>();
    platform::NativeInterface::SetImpl(device);
    context = std::make_shared<platform::PlatformContext>();
    platform::PlatformContext::SetInstance(context.get());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    sender = std::make_shared<analytics::AnalyticsSkiffSender>(url);
    if (startClock) ServerTime::Instance();
  }
  ~SkiffRun() {
    sender.reset();
    platform::PlatformContext::SetInstance(nullptr);
    ResetNetworkState();
  }

  analytics::RillmarkDatabase& db() { return sender->database(); }
  int64_t Queued() { return db().Count(analytics::AnalyticsSkiffSender::DatabaseCollectionName); }
  // Frames of `dt` game seconds, each after a short real pause, until pred() holds.
  bool StepUntil(const std::function<bool()>& pred, double dt = 0.1, double realSeconds = 10) {
    return SvcModule::Network::testing::StepUntil(*app, pred, dt, realSeconds);
  }
  bool ClockValid() { return sender->dataBuilder().IsValidServerTime(); }
  void Offline(bool offline) {
    engine::Application::SetInternetReachability(offline ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  std::unique_ptr<engine::test::TestApp> app;
  std::shared_ptr<platformtest::FakeDevice> device;
  std::shared_ptr<platform::PlatformContext> context;
  std::shared_ptr<analytics::AnalyticsSkiffSender> sender;
};

// A scratch data folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("nf-skiff-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(root_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path() const { return root_.string(); }
  std::string file(const std::string& name) const { return (root_ / name).string(); }

 private:
  std::filesystem::path root_;
};

class SkiffTest : public ::testing::Test {
 protected:
  SkiffTest() {
    time.UseFixedClock(kServerMs);
    peer.Start();
    WriteSettings(assets, peer);
  }
  std::unique_ptr<SkiffRun> Start(bool startClock = true) {
    return std::make_unique<SkiffRun>(assets.root(), data.path(), peer.baseUrl(), startClock);
  }
  // The records that arrived, by id.
  std::multiset<std::string> Arrived() {
    std::multiset<std::string> ids;
    for (const auto& r : eventlog.Records()) ids.insert(r.logGuid);
    return ids;
  }

  SvcModule::Network::testing::TempAssets assets;
  TempFolder data;
  peer::Peer peer;
  peer::TimeService& time = peer.Add<peer::TimeService>();
  peer::EventLogService& eventlog = peer.Add<peer::EventLogService>();
};

}  // namespace analyticstest
