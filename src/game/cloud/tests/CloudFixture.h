#pragma once
// A small game for the cloud-save converters: three achievements (the first achieved and
// paid), four levels (two cleared, one open, the last locked), a set of counters and a
// wallet on the shipped catalogue with 120 coins and 3 drills.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/Root.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/Wallet.h"
#include "src/store/WalletInstance.h"

namespace cloudtest {

class CloudFixture : public ::testing::Test {
 protected:
  CloudFixture() {
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();  // assertions reach the log
    root = std::make_shared<Data::Root>();
    root->gamedata->key = "gamedata";
    root->gamedata->SetRecord({.firerocketCount = 5, .bombCount = 4, .cubeCount = 3, .treasureCount = 2, .potionCount = 1,
                               .shufflerCount = 7, .isPlaying = true, .crownLevel = 9, .isLastLevelPlay = false});
    root->achievements = std::vector<std::shared_ptr<Data::Achievement>>{
        Achievement(0, {true, true, false}), Achievement(1, {}), Achievement(2, {})};
    root->levelData = std::vector<std::shared_ptr<Data::LevelData>>{
        Level(0, {1200, 3, true, false, 0, false}), Level(1, {800, 2, true, false, 1, false}),
        Level(2, {0, 0, false, false, 2, true}), Level(3, {})};
    foundation::DataContainer<Data::Root>::SetStaticInstance(root);
    catalogue.LoadCatalogue();
    store::Wallet::SetCurrent(std::make_shared<store::WalletInstance>(&catalogue));
    store::Wallet::current()->Load();
    store::Wallet::Gain("jewelcoin", 120);
    store::Wallet::Gain("item_drill", 3);
    t.log().Clear();
  }
  ~CloudFixture() override {
    store::Wallet::SetCurrent(nullptr);
    foundation::DataContainer<Data::Root>::ResetForTesting();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  }

  static std::shared_ptr<Data::Achievement> Achievement(int i, Data::Achievement::Record record) {
    auto a = std::make_shared<Data::Achievement>();
    a->key = "achievements.a" + std::to_string(i);
    a->SetRecord(record);
    return a;
  }
  static std::shared_ptr<Data::LevelData> Level(int stage, Data::LevelData::Record record) {
    auto l = std::make_shared<Data::LevelData>();
    l->stage = stage;
    l->key = "levelData." + std::to_string(stage);
    l->SetRecord(record);
    return l;
  }

  // Every local record the converters may touch, in a form of the test's own:
  // achievements "flags;...", levels "best,stars,clear,locked,fails,tutorial;...",
  // counters "a,b,...", wallet "coins,drills,shuffles".
  std::string Snapshot() const {
    const auto b = [](bool v) { return v ? "1" : "0"; };
    std::string out = "A:";
    for (const auto& a : *root->achievements) {
      const auto& r = a->record();
      out += std::string(b(r.isSuccess)) + b(r.isRecive) + b(r.isRegist) + ";";
    }
    out += " L:";
    for (const auto& l : *root->levelData) {
      const auto& r = l->record();
      out += std::to_string(r.bestScore) + "," + std::to_string(r.starCount) + "," + b(r.isClear) + "," + b(r.locked) + "," +
             std::to_string(r.failCount) + "," + b(r.isShowTutorial) + ";";
    }
    const auto& g = root->gamedata->record();
    out += " G:" + std::to_string(g.firerocketCount) + "," + std::to_string(g.bombCount) + "," + std::to_string(g.cubeCount) +
           "," + std::to_string(g.treasureCount) + "," + std::to_string(g.potionCount) + "," +
           std::to_string(g.shufflerCount) + "," + b(g.isPlaying) + "," + std::to_string(g.crownLevel) + "," +
           b(g.isLastLevelPlay);
    out += " W:" + std::to_string(store::Wallet::GetItemCount("jewelcoin")) + "," +
           std::to_string(store::Wallet::GetItemCount("item_drill")) + "," +
           std::to_string(store::Wallet::GetItemCount("item_shuffle"));
    return out;
  }

  static constexpr const char* kInitial =
      "A:110;000;000; L:1200,3,1,0,0,0;800,2,1,0,1,0;0,0,0,0,2,1;0,0,0,1,0,1; G:5,4,3,2,1,7,1,9,0 W:120,3,0";

  engine::test::TestApp t;
  std::shared_ptr<Data::Root> root;
  store::CoffertonInstance catalogue;
};

}  // namespace cloudtest
