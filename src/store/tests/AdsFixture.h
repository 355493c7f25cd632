#pragma once
// The ad manager on a configuration and zone list of the test's own: a headless App
// with in-memory stored settings, the ads stand-ins reset, the conversion counters
// registered, and fake ad objects whose every step the test drives (or the AdMob
// adapters over the stand-in, when a test registers them).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/ads/AdRevenueReporter.h"
#include "sdk/ads/FullScreenCard.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/social/AdNetworkSettings.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/ActionEventCatalog.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/PlatformContext.h"
#include "src/store/AdManager.h"

namespace adstest {

namespace fs = std::filesystem;
using namespace Tollary::Promotion;

inline const char* kConfig = R"({
  "mediation": "admob", "bannerSize": "Banner", "networks": ["admob"],
  "order": [
    {"adNetwork": "admob", "adType": "BANNER", "placementID": ["b"], "primaryKey": "banner-key"},
    {"adNetwork": "admob", "adType": "INTERSTITIAL", "placementID": ["i"], "primaryKey": "inter-key"},
    {"adNetwork": "admob", "adType": "VIDEO", "placementID": ["v"], "primaryKey": "video-key"}
  ]})";

inline const char* kZones = R"([
  {"Name": "ReadyPopup", "When": "IN", "Interval": 60},
  {"Name": "ClearPopup", "When": "OUT", "Interval": 60},
  {"Name": "LevelScene", "When": 1, "Interval": 0},
  {"Name": "resume", "When": "IN", "Interval": 0}
])";

// An interstitial whose load state and close the test sets.
class FakeInterstitial final : public Interstitial {
 public:
  bool loaded = true;
  int loads = 0, destroys = 0;
  std::vector<std::string> shows;
  std::function<void()> shown;
  std::function<void(Result)> closed;
  bool IsLoadedImpl(const std::string&) override { return loaded; }
  bool IsLoadableImpl() override { return !loaded; }
  void Initialize() override {}
  void Load(std::function<void(bool)>) override { ++loads; }
  void Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) override {
    shows.push_back(zone);
    shown = std::move(onShown);
    closed = std::move(onClosed);
  }
  void Destroy() override { ++destroys; }
  std::string GetNetworkAdapterName() override { return "fake"; }
};

class FakeVideo final : public Video {
 public:
  bool loaded = true, earned = false;
  int loads = 0, destroys = 0;
  std::vector<std::string> shows;
  std::function<void()> shown;
  std::function<void(Result)> closed;
  void Destroy() override { ++destroys; }
  bool IsLoadedImpl() override { return loaded; }
  bool IsLoadableImpl() override { return !loaded; }
  void Initialize() override {}
  void Load(std::function<void(bool)>) override { ++loads; }
  void Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) override {
    shows.push_back(zone);
    shown = std::move(onShown);
    closed = onClosed;
    // As the rewarded adapter does: a lost close is delivered after the return.
    RegisterClosedCallbackSafeResolver(std::move(onClosed), Result::COMPLETE_SHOW, 2, [this] { return earned; });
  }
  bool IsAvailableImpl() override { return loaded; }
  std::string GetNetworkAdapterName() override { return "fake"; }
  bool RewardEarned() const override { return earned; }
};

class AdsFixture : public ::testing::Test {
 public:
  AdsFixture() : root(fs::temp_directory_path() / ("ninefold-ads-" + std::to_string(getpid()) + "-" + Unique())) {
    fs::create_directories(root);
    WriteAssets(kConfig, kZones);
    ResetStandIns();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
    MakeApp();
  }
  ~AdsFixture() override {
    ads.reset();
    t.reset();
    ResetStandIns();
    fs::remove_all(root);
  }

  static void ResetStandIns() {
    sdk::ads::MobileAds::Shared().Reset();
    sdk::ads::AdRevenueReporter::Shared().Reset();
    sdk::ads::AdMobHelperPlugin::Shared().Reset();
    sdk::social::AdNetworkSettings::Shared().Reset();
  }

  void WriteAssets(const std::string& config, const std::optional<std::string>& zones) {
    for (const char* label : {"linux", "android", "ios", "amazon"}) std::ofstream(root / ("adconfig." + std::string(label) + ".json")) << config;
    if (zones) std::ofstream(root / "InterstitialZone.json") << *zones;
    else fs::remove(root / "InterstitialZone.json");
  }

  // A new App on the same stored settings, as the next run of the game.
  void MakeApp(const std::string& version = "") {
    ads.reset();
    t.reset();
    engine::test::TestAppOptions options;
    options.assetsRoot = root.string();
    options.version = version;
    if (screen) {
      options.screenWidth = screen->first;
      options.screenHeight = screen->second;
    }
    t = std::make_unique<engine::test::TestApp>(options);
    t->app().Service<engine::TaskService>();
    t->app().Service<engine::PrefsService>().SetStore(prefs);
    platform::ApplicationEventHelper::Initialize();
    analytics::ActionEventCatalog::RegisterAll();
    SetStore(platform::StoreType::LinuxStandAlone);
  }
  static void SetStore(platform::StoreType type) {
    platform::ConfigurationTable table = platform::PlatformContext::GetConfigurationTable();
    table.storeType = type;
    platform::PlatformContext::SetConfigurationTable(table);
  }

  // The manager with fake ad objects for every kind.
  void UseFakes() {
    Interstitial::AddCreateInstance([this](const std::string&, const std::string&, const std::vector<std::string>&) {
      inter = std::make_shared<FakeInterstitial>();
      return inter;
    });
    Video::AddCreateInstance([this](const std::string&, const std::string&, const std::vector<std::string>&) {
      video = std::make_shared<FakeVideo>();
      return video;
    });
  }
  void Start() {
    ads = std::make_shared<store::AdManager>();
    ads->Initialize();
    t->RunFrames(2);
  }
  // Started and running, past any skip window, with the interval clock at -1000.
  void StartRunning() {
    Start();
    ads->Run(store::AdManager::kModeAll);
  }

  static int Counter(const std::string& key) {
    auto* e = analytics::ActionEventManager::GetActionEvent(key);
    return e ? e->Value() : -1;
  }
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& e : analytics::AnalyticsHelper::Recorded()) {
      if (e.name != name) continue;
      std::string text;
      for (size_t i = 0; i < e.values.size(); ++i) text += (i ? "," : "") + e.values[i];
      for (const auto& [k, v] : e.named) text += (text.empty() ? "" : ",") + k + "=" + v;
      out.push_back(text);
    }
    return out;
  }

  fs::path root;
  // The App's screen in pixels for the next MakeApp; the test App's default when unset.
  std::optional<std::pair<int, int>> screen;
  std::shared_ptr<engine::MemoryPrefsStore> prefs = std::make_shared<engine::MemoryPrefsStore>();
  std::unique_ptr<engine::test::TestApp> t;
  std::shared_ptr<store::AdManager> ads;
  std::shared_ptr<FakeInterstitial> inter;
  std::shared_ptr<FakeVideo> video;

 private:
  static std::string Unique() {
    static int n = 0;
    return std::to_string(++n);
  }
};

}  // namespace adstest
