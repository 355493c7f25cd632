#pragma once
// A headless App whose settings asset lists a few achievements and leaderboards (one id
// both), with the game-services stand-in fresh and signed out. Start() is one start of
// the module on the same device: its stored settings stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/gameservices/PlayGames.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/account/tests/VerboseDebugger.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskRunner.h"
#include "src/network/testing/NetworkTestSupport.h"

namespace accounttest {

class GameServicesTest : public ::testing::Test {
 protected:
  GameServicesTest() {
    std::filesystem::create_directories(std::filesystem::path(assets.root()) / "settings");
    assets.Write("settings/SocialPlatformScriptable.json", R"({
      "GpgsEnableSavedGames": true,
      "achievements": [
        {"id": "ach.star", "title": "Stars", "googleKey": "CgkAch-star", "points": 10},
        {"id": "shared.id", "title": "Both", "googleKey": "CgkAch-shared"}
      ],
      "leaderboards": [
        {"id": "lb.stars", "title": "Stars", "googleKey": "CgkLb-stars"},
        {"id": "shared.id", "title": "Both", "googleKey": "CgkLb-shared"},
        {"id": "lb.levels", "title": "Levels", "googleKey": "CgkLb-levels"}
      ]})");
    engine::test::TestAppOptions options;
    options.assetsRoot = assets.root();
    t = std::make_unique<engine::test::TestApp>(options);
    t->app().Service<engine::TaskService>();
    accounttest::UseVerboseDebugger();
    games().Reset();
    account::SocialPlatformInstance::SetSocialThirdPartyHelper(std::make_shared<account::SocialThirdPartyMockHelper>());
  }
  ~GameServicesTest() override {
    social.reset();
    games().Reset();
    account::SocialPlatformInstance::SetSocialThirdPartyHelper(std::make_shared<account::SocialThirdPartyMockHelper>());
    foundation::TaskRunner::Destroy();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  }

  static sdk::gameservices::PlayGames& games() { return sdk::gameservices::PlayGames::Shared(); }
  // The module's start: a new instance initialised, its answers delivered.
  void Start() {
    social = std::make_unique<account::SocialPlatformInstance>();
    social->Initialize();
    t->RunFrames(2);
  }
  void SignIn(bool answer) {
    games().authAnswers().Push(answer);
    std::vector<bool> got;
    social->Authenticate([&](bool ok) { got.push_back(ok); });
    ASSERT_TRUE(t->RunUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, std::vector<bool>{answer});
  }

  SvcModule::Network::testing::TempAssets assets;
  std::unique_ptr<engine::test::TestApp> t;
  std::unique_ptr<account::SocialPlatformInstance> social;
};

}  // namespace accounttest
