#pragma once
// An Android device on the plug-in stand-in, the remote profile peer at a free port with
// the settings pointing at it, a catalogue and wallet behind the gift seam that record
// what they are asked, and the platform's start-up chain with the service hooked in.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/MainThread.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "peer/core/Peer.h"
#include "peer/services/ProfileService.h"
#include "sdk/native/Android.h"
#include "sdk/native/Bridge.h"
#include "sdk/native/ReportThread.h"
#include "sdk/native/TollaryExt.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/remoteprofile/ControlCenter.h"
#include "src/network/remoteprofile/GiftServices.h"
#include "src/network/testing/NetworkTestSupport.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/Module.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"

namespace SvcModule::Network::testing {

struct Gained {
  std::string itemId;
  int32_t count;
  std::string where;
  bool onMainThread;
  bool operator==(const Gained&) const = default;
};

// The catalogue and wallet the gift seam reaches in these tests.
class FakeStore {
 public:
  FakeStore() {
    inventory["gamemoney"] = {"gamemoney", "Coin"};
    inventory["item_drill"] = {"item_drill", ""};
    inventory["starter_pkg"] = {"starter_pkg", "Starter pack"};
    inventory["lonely_pkg"] = {"lonely_pkg", "Lonely pack"};
    shops["starter"] = {"starter", "Starter", {{"gamemoney", 50}, {"item_drill", 2}}};
    shops["vip"] = {"vip", "", {{"gamemoney", 10}}};
    GiftServices::findInventoryItem = [this](const std::string& id) -> std::optional<GiftItem> {
      auto it = inventory.find(id);
      return it == inventory.end() ? std::nullopt : std::optional<GiftItem>(it->second);
    };
    GiftServices::findShopItem = [this](const std::string& id) -> std::optional<GiftShopItem> {
      auto it = shops.find(id);
      return it == shops.end() ? std::nullopt : std::optional<GiftShopItem>(it->second);
    };
    GiftServices::gain = [this](const std::string& id, int32_t count, const std::string& where) {
      gains.push_back({id, count, where, engine::MainThread::IsMainThread()});
    };
    GiftServices::save = [this] {
      ++saves;
      return saveWorks;
    };
  }
  ~FakeStore() { GiftServices::Unbind(); }

  std::map<std::string, GiftItem> inventory;
  std::map<std::string, GiftShopItem> shops;
  std::vector<Gained> gains;
  int saves = 0;
  bool saveWorks = true;
};

class ControlCenterTest : public ::testing::Test {
 protected:
  static constexpr const char* kKey = "0123456789abcdef";

  ControlCenterTest() : t(Options()) {
    t.app().Service<engine::TaskService>();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
    ResetStandIns();
    ConfigurationSystem::Configuration::ResetForTesting();
    peer.Start();
    assets.Write("svcmodule.configuration.json", std::string(R"({"EncryptorKey": ")") + kKey +
                                                     R"(", "RemoteProfileUrl": ")" + peer.baseUrl() + R"("})");
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    platform::ConfigurationTable table;
    table.bundle = "com.tollary.ninefold";
    table.storeType = platform::StoreType::GoogleStore;
    platform::PlatformContext::SetConfigurationTable(table);
    t.Step();  // the task loop knows its thread
    vid = platform::Profile::VID();
  }
  ~ControlCenterTest() override {
    ConfigurationSystem::Configuration::ResetForTesting();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
    ResetStandIns();
  }

  engine::test::TestAppOptions Options() {
    engine::test::TestAppOptions options;
    options.assetsRoot = assets.root();
    options.identifier = "com.tollary.ninefold";
    return options;
  }
  static void ResetStandIns() {
    sdk::native::TollaryExt::Reset();
    sdk::native::Android::Reset();
    sdk::native::Bridge::Clear();
  }

  // What the composition root does before the first scene, then the start-up chain.
  void StartUp() {
    platform::ApplicationEventHelper::Initialize();
    platform::Module::AddModuleContext(std::make_shared<platform::PlatformContext>());
    ControlCenter::Hook();
    platform::Platform::InitAsync().Forget();
  }
  // Steps until the service has answered `n` fetches in all and the last one is handled.
  bool Fetched(size_t n) {
    return StepUntil(t, [&] { return profile.requests().All().size() >= n && !ControlCenter::isDataDownLoading(); },
                     1.0 / 60);
  }
  size_t Requests() { return profile.requests().All().size(); }

  // A message of the service for this device; title and desc are plain text (the
  // service escapes them).
  void Offer(std::string idx, std::string desc, std::string item = "", std::string amount = "",
             std::string source = "") {
    profile.AddMessage(vid, {std::move(idx), "Gift", std::move(desc), std::move(source), std::move(item),
                             std::move(amount), "", ""});
  }
  std::optional<sdk::native::Dialog> Alert() { return sdk::native::TollaryExt::OpenDialog(); }
  // Presses the alert's button and lets the plug-in's report reach the main loop.
  void Press(const std::string& button = "OK") {
    ASSERT_TRUE(sdk::native::TollaryExt::PressButton(button));
    ASSERT_TRUE(sdk::native::ReportThread::WaitIdle());
    t.Step();
    t.Step();
  }
  void PauseAndResume() {
    platform::ApplicationEventHelper::FanOutPause(true);
    platform::ApplicationEventHelper::FanOutPause(false);
  }
  static bool Confirmed(const std::string& idx) { return engine::Prefs::HasKey(ControlCenter::ConfirmedKeyPrefix + idx); }

  TempAssets assets;
  peer::Peer peer;
  peer::ProfileService& profile = peer.Add<peer::ProfileService>(kKey);
  engine::test::TestApp t;
  std::string vid;
};

}  // namespace SvcModule::Network::testing
