#pragma once
// The game started as the program starts it, headless: the composition root's start-up
// phases around the engine scene "Play" and its director, on the shipped assets. The
// stored settings outlive one run, so NextRun starts the game again on what the last run
// left, as a player opening the app again would. What a run leaves in the process (the
// bound seams, the game data tree, the start-up registrations) is undone after it.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/LoadPhases.h"
#include "engine/app/SceneManager.h"
#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "engine/testing/TestWindow.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/common/StandInText.h"
#include "sdk/consent/ConsentSdk.h"
#include "sdk/purchasing/PurchasingStore.h"
#include "src/analytics/CrashlyticsInitializer.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/view/ViewTemplates.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/PlatformServices.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/Root.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/account/login/HelpDeskMetaData.h"
#include "src/game/popups/CommonLogs.h"
#include "src/game/scenes/LoadingHandler.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/MainSceneHandler.h"
#include "src/game/scenes/PlayEngineScene.h"
#include "src/game/scenes/RuntimeGeneratedInitializer.h"
#include "src/game/scenes/popups/HavingFunPopupHandler.h"
#include "src/game/scenes/popups/RewardOffer.h"
#include "src/network/time/ServerTime.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/scene/AdGate.h"
#include "src/scene/Scene.h"
#include "src/scene/TransitionFactory.h"
#include "src/store/Cofferton.h"
#include "src/store/StoreAnalytics.h"

namespace game::test {

// The purchase-record lines the game writes, as "where shopItemId".
struct IapLines final : ItemFlowLogger {
  std::vector<std::string> lines;
  void InventoryLog(CoffertonStatus, const std::string&, const std::string&, int) override {}
  void ExchangeLog(const std::string&, const std::string&, int, const std::string&, int, CoffertonStatus) override {}
  void SendIapLog(const std::string& where, const std::string& shopItemId) override {
    lines.push_back(where + " " + shopItemId);
  }
  void SetValue(const std::string&, float) override {}
  void SetStageName(const std::string&) override {}
};

class GameLaunch {
 public:
  // `storeBook`: the file in which the purchasing stand-in keeps what it has not had
  // confirmed (none: memory only). `assetsRoot`: the assets the game reads (none: the shipped ones).
  explicit GameLaunch(std::shared_ptr<engine::PrefsStore> store = std::make_shared<engine::MemoryPrefsStore>(),
                      std::string storeBook = {}, std::string assetsRoot = {})
      : store_(std::move(store)), storeBook_(std::move(storeBook)), assetsRoot_(std::move(assetsRoot)) {
    ResetStore();
    MakeApp();
  }
  ~GameLaunch() {
    EndRun();
    sdk::purchasing::PurchasingStore::Shared().Reset();
  }
  GameLaunch(const GameLaunch&) = delete;
  GameLaunch& operator=(const GameLaunch&) = delete;

  engine::test::TestApp& t() { return *t_; }
  engine::PrefsStore& store() { return *store_; }
  IapLines& iapLines() { return *iapLines_; }

  // The program's start-up: the phases in order around building `firstScene` ("Play",
  // or the loading scene as the program starts). The player accepted the terms in an earlier run, so no terms window waits for a tap;
  // the consent service answers through the main thread's queue, which a forked run has
  // too (its worker thread stays behind in the parent).
  void Start(const std::string& firstScene = PlayEngineScene::kName) {
    if (!engine::Prefs::HasKey("TOS_Agreed")) platform::Platform::SetIsTOSAgreed(true);
    sdk::consent::ConsentSdk::Shared().reports().SetDelivery(sdk::Delivery::MainQueue);
    ids_ = RuntimeGeneratedInitializer::Register();
    ids_.push_back(engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { scene::TransitionFactory::Install(); }));
    PlayEngineScene::Register();
    LoadingHandler::Register();
    engine::LoadPhases::RunStartup(t_->app(), firstScene);
    for (int id : ids_) engine::LoadPhases::Unregister(id);
    ids_.clear();
  }
  // Until the title screen is current and its change has ended.
  bool RunUntilTitle(double limitSeconds = 5) {
    return t_->RunUntil([] { return IsCurrent(MainSceneHandler::kName); }, limitSeconds);
  }
  // Started, on the title, with the store's start done.
  bool StartToTitle() {
    Start();
    return RunUntilTitle() && t_->RunUntil([] { return store::Cofferton::IsInitialized(); }, 5);
  }
  // The handler of the popup `name`, shown or hidden, under the popups' root.
  template <class H>
  static H* Popup(const std::string& name) {
    engine::Object* root = engine::Object::Find(scene::Scene::kPopupWndName);
    engine::Transform* t = root ? root->transform().Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<H>() : nullptr;
  }
  // The screen as it stands, left under the build's "screens" folder for a person to look at.
  bool Picture(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(NINEFOLD_BINARY_DIR) / "screens";
    std::filesystem::create_directories(folder);
    if (!renderer_) renderer_ = std::make_unique<engine::HeadlessRenderer>(t_->app());
    return engine::App::Current().Screenshot((folder / (name + ".png")).string());
  }
  // Every frame of this run and of the runs after it (or every `every`th one) also drawn
  // in a window of this size (engine::test::TestWindow: the program's window path, the
  // software renderer, the game letterboxed into the window).
  void DrawInWindow(int width, int height, int every = 1) {
    windowSize_ = {width, height};
    windowEvery_ = every;
    OpenWindow();
  }
  // The longest frame drawn in the windows so far, over every run (seconds).
  double longestWindowFrame() const { return std::max(longestFrame_, window_ ? window_->longestFrame() : 0.0); }
  // Frames until `until` holds (false after `seconds`), with the ad stand-in's worker
  // drained after each, as a phone's SDK thread keeps up with the game.
  bool RunWithAds(double seconds, const std::function<bool()>& until = [] { return false; }) {
    const double end = t_->app().RealtimeSinceStartup() + seconds;
    while (!until()) {
      if (t_->app().RealtimeSinceStartup() >= end) return false;
      t_->Step();
      sdk::ads::MobileAds::Shared().reports().WaitIdle();
    }
    return true;
  }
  static bool IsCurrent(const std::string& sceneName) {
    engine::Object* current = scene::Scene::CurrentScene();
    return current && current->name() == sceneName && !scene::Scene::IsSceneChanging();
  }

  // This run ends (the App goes, as when the app is closed) and a new one is made on the
  // same stored settings and the same store book; it is not started yet.
  void NextRun() {
    EndRun();
    ResetStore();
    MakeApp();
  }

 private:
  void ResetStore() {
    auto& shop = sdk::purchasing::PurchasingStore::Shared();
    shop.Reset();
    if (!storeBook_.empty()) shop.SetDataFile(storeBook_);
  }
  void MakeApp() {
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
    engine::test::TestAppOptions options;
    options.assetsRoot = assetsRoot_;
    t_ = std::make_unique<engine::test::TestApp>(options);
    t_->app().Service<engine::PrefsService>().SetStore(store_);
    board::ViewTemplates::Register();
    board::OutlineTemplates::Register();
    board::EffectTemplates::Register();
    iapLines_ = std::make_shared<IapLines>();
    CommonLogs::BindItemFlow(iapLines_);
    if (windowSize_.first > 0) OpenWindow();
  }
  void OpenWindow() {
    CloseWindow();
    window_ = std::make_unique<engine::test::TestWindow>(t_->app(), windowSize_.first, windowSize_.second);
    window_->DrawEveryFrame(windowEvery_);
  }
  void CloseWindow() {
    if (!window_) return;
    longestFrame_ = std::max(longestFrame_, window_->longestFrame());
    window_.reset();
  }
  void EndRun() {
    for (int id : ids_) engine::LoadPhases::Unregister(id);
    ids_.clear();
    renderer_.reset();
    CloseWindow();
    // Closed as a player closes it: everything hears the quit (and saves what it saves).
    if (t_) t_->app().Quit();
    SvcModule::TimeUtility::ServerTime::ResetForTesting();  // each run starts its own clock
    t_.reset();
    engine::SceneManager::Unregister(PlayEngineScene::kName);
    engine::SceneManager::Unregister(LoadingHandler::kSceneName);
    store::StoreAnalytics::Unbind();
    LumoraAchievement::SetReporter(nullptr);
    RewardOffer::Reset();
    FeedbackPopupHandler::showHelp() = nullptr;
    account::HelpDeskMetaData::Bind(nullptr);
    sdk::StandInText::Unbind();
    scene::AdGate::Unbind();
    platform::AnalyticsServices::Unbind();
    foundation::PlatformServices::Unbind();
    platform::Profile::ResetForTesting();
    analytics::CrashlyticsInitializer::Shutdown();
    SvcModule::TLSound::TLSoundHelper::ResetForTesting();
    foundation::DataContainer<Data::Root>::ResetForTesting();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  }

  std::shared_ptr<engine::PrefsStore> store_;
  std::string storeBook_;
  std::string assetsRoot_;
  std::unique_ptr<engine::test::TestApp> t_;
  std::unique_ptr<engine::HeadlessRenderer> renderer_;
  std::pair<int, int> windowSize_{0, 0};
  int windowEvery_ = 1;
  std::unique_ptr<engine::test::TestWindow> window_;
  double longestFrame_ = 0;
  std::shared_ptr<IapLines> iapLines_;
  std::vector<int> ids_;
};

}  // namespace game::test
