// The four cloud-save converters: the texts they build from the device's records, the
// object forms that travel, and what a received text may and may not write.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "src/game/cloud/AchievementData.h"
#include "src/game/cloud/AchievementDataConverter.h"
#include "src/game/cloud/GameData.h"
#include "src/game/cloud/GameDataConverter.h"
#include "src/game/cloud/LevelData.h"
#include "src/game/cloud/LevelDataConverter.h"
#include "src/game/cloud/WalletData.h"
#include "src/game/cloud/WalletDataConverter.h"
#include "src/game/cloud/tests/CloudFixture.h"

namespace cloudtest {
namespace {

using account::sync::DataConverterBase;
using account::sync::DataObjectPtr;

template <class T>
std::string Text(DataConverterBase& converter) {
  auto object = std::dynamic_pointer_cast<T>(converter.LoadFromClient(-1));
  EXPECT_NE(object, nullptr);
  return object ? object->DataStr : std::string();
}

template <class T>
DataObjectPtr With(const std::string& dataStr) {
  auto object = std::make_shared<T>();
  object->DataStr = dataStr;
  return object;
}

class CloudDataConverterTest : public CloudFixture {
 protected:
  game::AchievementDataConverter achievements;
  game::GameDataConverter counters;
  game::LevelDataConverter levels;
  game::WalletDataConverter wallet;
};

TEST_F(CloudDataConverterTest, TheDeviceTextsNameEveryRecordInTheirOwnShape) {
  EXPECT_EQ(Text<game::AchievementData>(achievements), "0/110.1/000.2/000.");
  const std::string game = Text<game::GameData>(counters);
  EXPECT_EQ(game, "5.4.3.2.1.7.1.9.0");
  EXPECT_EQ(std::count(game.begin(), game.end(), '.'), 8);
  EXPECT_EQ(Text<game::LevelData>(levels), "0.1200.3.1.0.0.0/1.800.2.1.0.1.0/2.0.0.0.0.2.1/3.0.0.0.1.0.1/");

  root->achievements->clear();
  EXPECT_EQ(Text<game::AchievementData>(achievements), "");
}

TEST_F(CloudDataConverterTest, TheLevelTextEndsWithTheFirstLockedLevel) {
  struct Case {
    const char* what;
    std::vector<bool> locked;
    const char* text;
  };
  const Case cases[] = {
      {"level 1 locked", {true, true, true, true}, "0.1200.3.1.1.0.0/"},
      {"none locked", {false, false, false, false},
       "0.1200.3.1.0.0.0/1.800.2.1.0.1.0/2.0.0.0.0.2.1/3.0.0.0.0.0.1/"},
      {"level 2 locked, later ones open", {false, true, false, false}, "0.1200.3.1.0.0.0/1.800.2.1.1.1.0/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t i = 0; i < c.locked.size(); ++i) (*root->levelData)[i]->record().locked = c.locked[i];
    EXPECT_EQ(Text<game::LevelData>(levels), c.text);
  }
}

TEST_F(CloudDataConverterTest, TheGameObjectCarriesTheLevelOnAndTheLocalTimeInAGoldenForm) {
  t.clock().SetUtcNow(engine::Clock::TimePoint(std::chrono::seconds(1715659522)));  // 2024-05-14 04:05:22 UTC
  t.clock().SetLocalOffsetSeconds(9 * 3600);
  DataObjectPtr object = counters.LoadFromClientWithSetAdditionalInfo(-1);
  EXPECT_EQ(object->ToJsonStr(),
            R"({"DataStr":"5.4.3.2.1.7.1.9.0","LastLevel":"3","UploadTime":"05/14/2024 13:05:22","Key":"gamedata",)"
            R"("ConverterKey":"gamedata","Index":-1})");
  EXPECT_EQ(achievements.LoadFromClientWithSetAdditionalInfo(-1)->ToJsonStr(),
            R"({"DataStr":"0/110.1/000.2/000.","Key":"achievementdata","ConverterKey":"achievementdata","Index":-1})");
  EXPECT_EQ(wallet.LoadFromClientWithSetAdditionalInfo(-1)->ToJsonStr(), store::Wallet::ToJson()) << "no object around it";

  for (auto& level : *root->levelData) level->record().isClear = true;
  EXPECT_EQ(std::dynamic_pointer_cast<game::GameData>(counters.LoadFromClient(-1))->LastLevel, "4")
      << "all cleared: the last level's number";

  // Members in another order read the same; a text that is no object is refused.
  auto read = std::dynamic_pointer_cast<game::GameData>(
      counters.LoadFromJsonStr(R"({"Index":-1,"UploadTime":"u","LastLevel":"7","DataStr":"d","Extra":1})"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->DataStr + "|" + read->LastLevel + "|" + read->UploadTime, "d|7|u");
  for (const char* bad : {"", "[1,2]", "not json", R"({"DataStr":5})"}) {
    SCOPED_TRACE(bad);
    EXPECT_ANY_THROW(achievements.LoadFromJsonStr(bad));
    EXPECT_ANY_THROW(levels.LoadFromJsonStr(bad));
  }
}

TEST_F(CloudDataConverterTest, WhatTheDeviceBuiltWrittenBackChangesNothing) {
  for (DataConverterBase* converter : std::initializer_list<DataConverterBase*>{&achievements, &counters, &levels, &wallet}) {
    SCOPED_TRACE(converter->Key());
    DataObjectPtr sent = converter->LoadFromClientWithSetAdditionalInfo(-1);
    converter->SaveToClient(converter->LoadFromJsonStrWithSetAdditionalInfo(sent->ToJsonStr(), -1));
    EXPECT_EQ(Snapshot(), kInitial);
    EXPECT_FALSE(t.log().Contains("ASSERT"));
  }
}

TEST_F(CloudDataConverterTest, AServerLevelTextShorterThanTheTableLeavesTheOtherLevels) {
  levels.SaveToClient(levels.LoadFromJsonStr(R"({"DataStr":"0.5000.2.1.0.4.1/"})"));
  EXPECT_EQ(Snapshot(), "A:110;000;000; L:5000,2,1,0,4,1;800,2,1,0,1,0;0,0,0,0,2,1;0,0,0,1,0,1; G:5,4,3,2,1,7,1,9,0 W:120,3,0");
  EXPECT_EQ(engine::Prefs::GetString("levelData.0", ""),
            R"({"bestScore":5000,"starCount":2,"isClear":true,"locked":false,"failCount":4,"isShowTutorial":true})")
      << "the written record is stored";
  EXPECT_EQ(engine::Prefs::GetString("levelData.1", ""), "") << "an untouched record is not stored again";
}

TEST_F(CloudDataConverterTest, TheServerWalletGoesThroughTheWalletsOwnLoad) {
  EXPECT_TRUE(wallet.IsReadyToSync());
  int changed = 0, done = 0;
  store::Wallet::itemChangedCallback().Subscribe([&](const store::InventoryItem&, int32_t) { ++changed; });
  store::Wallet::loadingDoneCallback().Subscribe([&] { ++done; });
  wallet.SaveToClient(wallet.LoadFromJsonStr(R"(["nosuchitem", 40, "item_drill", 9])"));
  EXPECT_EQ(changed, 0) << "a cloud load raises no item-changed event";
  EXPECT_EQ(done, 1);
  EXPECT_EQ(store::Wallet::GetItemCount("item_drill"), 9);
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 120) << "an item the text does not name keeps its count";
  EXPECT_EQ(store::Wallet::Get("nosuchitem"), nullptr) << "an id the catalogue lacks is skipped";
  EXPECT_EQ(engine::Prefs::GetString("wallet_inventory", "").find("\"item_drill\", 9") != std::string::npos, true);

  store::Wallet::SetCurrent(nullptr);
  EXPECT_FALSE(wallet.IsReadyToSync());
  EXPECT_FALSE(t.log().Contains("Wallet.current is null")) << "the readiness question is asked quietly";
}

// A table of server texts that do not fit the device: none crashes, none writes outside
// the tables, and whole entries that name a local record still land.
TEST_F(CloudDataConverterTest, MalformedServerTextsWriteOnlyTheirWholeEntries) {
  enum Kind { Ach, Lvl, Gam, Wal };
  struct Case {
    const char* what;
    Kind kind;
    const char* text;  // DataStr, or the wallet's JSON text
    const char* after;
    const char* assertion;  // in the log, or "" for none
  };
  const std::string initial = kInitial;
  const Case cases[] = {
      {"achievement index past the table", Ach, "7/111.1/111.2/111.",
       "A:110;111;111; L:1200,3,1,0,0,0;800,2,1,0,1,0;0,0,0,0,2,1;0,0,0,1,0,1; G:5,4,3,2,1,7,1,9,0 W:120,3,0",
       "Cannot_parse_record_data"},
      {"negative achievement index", Ach, "-1/111.", kInitial, "Cannot_parse_record_data"},
      {"achievement entry without flags", Ach, "0.1/101.",
       "A:110;101;000; L:1200,3,1,0,0,0;800,2,1,0,1,0;0,0,0,0,2,1;0,0,0,1,0,1; G:5,4,3,2,1,7,1,9,0 W:120,3,0",
       "Cannot_parse_record_data"},
      {"short flag part", Ach, "0/1.1/11.2/1", kInitial, "Cannot_parse_record_data"},
      {"achievement index no number", Ach, "x/111.", kInitial, "Cannot_parse_record_data"},
      {"fewer achievements than the table", Ach, "2/111.",
       "A:110;000;111; L:1200,3,1,0,0,0;800,2,1,0,1,0;0,0,0,0,2,1;0,0,0,1,0,1; G:5,4,3,2,1,7,1,9,0 W:120,3,0", ""},
      {"empty achievement text", Ach, "", kInitial, "Cannot_parse_record_data"},
      {"level index past the table", Lvl, "4.1.1.1.0.0.0/", kInitial, "Cannot_parse_record_data"},
      {"level entry missing parts", Lvl, "1.5.5/", kInitial, "Cannot_parse_record_data"},
      {"level index no number", Lvl, "a.1.1.1.0.0.0/", kInitial, "Cannot_parse_record_data"},
      {"level score no number takes 0", Lvl, "1.abc.2.1.0.1.0/",
       "A:110;000;000; L:1200,3,1,0,0,0;0,2,1,0,1,0;0,0,0,0,2,1;0,0,0,1,0,1; G:5,4,3,2,1,7,1,9,0 W:120,3,0",
       "Cannot_parse_Game_data_Index_:_1"},
      {"level score past 32 bits takes 0", Lvl, "1.99999999999.2.1.0.1.0/",
       "A:110;000;000; L:1200,3,1,0,0,0;0,2,1,0,1,0;0,0,0,0,2,1;0,0,0,1,0,1; G:5,4,3,2,1,7,1,9,0 W:120,3,0",
       "Cannot_parse_Game_data_Index_:_1"},
      {"empty level text", Lvl, "", kInitial, ""},
      {"separators only", Lvl, "///", kInitial, ""},
      {"counters cut short", Gam, "1.2.3", kInitial, "Cannot_parse_Game_data_Index_:_3"},
      {"empty counters", Gam, "", kInitial, "Cannot_parse_Game_data_Index_:_1"},
      {"counter no number takes 0", Gam, "x.1.1.1.1.1.0.2.1",
       "A:110;000;000; L:1200,3,1,0,0,0;800,2,1,0,1,0;0,0,0,0,2,1;0,0,0,1,0,1; G:0,1,1,1,1,1,0,2,1 W:120,3,0",
       "Cannot_parse_Game_data_Index_:_0"},
      {"wallet text no JSON", Wal, "not json", kInitial, ""},
      {"empty wallet text", Wal, "", kInitial, ""},
      {"wallet object", Wal, R"({"jewelcoin": 5})", kInitial, ""},
      {"negative wallet count", Wal, R"(["jewelcoin", -5])", kInitial, ""},
      {"wallet id without count", Wal, R"(["jewelcoin"])", kInitial, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the fixture's records.
    for (size_t i = 0; i < 3; ++i) (*root->achievements)[i]->SetRecord(i == 0 ? Data::Achievement::Record{true, true, false}
                                                                                : Data::Achievement::Record{});
    (*root->levelData)[1]->SetRecord({800, 2, true, false, 1, false});
    root->gamedata->SetRecord({5, 4, 3, 2, 1, 7, true, 9, false});
    store::Wallet::LoadFromJson(R"(["jewelcoin", 120, "item_drill", 3, "item_shuffle", 0])", true);
    ASSERT_EQ(Snapshot(), initial);
    t.log().Clear();
    switch (c.kind) {
      case Ach: achievements.SaveToClient(With<game::AchievementData>(c.text)); break;
      case Lvl: levels.SaveToClient(With<game::LevelData>(c.text)); break;
      case Gam: counters.SaveToClient(With<game::GameData>(c.text)); break;
      case Wal: wallet.SaveToClient(wallet.LoadFromJsonStr(c.text)); break;
    }
    EXPECT_EQ(Snapshot(), c.after);
    if (*c.assertion) {
      EXPECT_TRUE(t.log().Contains(c.assertion));
    }
  }
}

TEST_F(CloudDataConverterTest, AnObjectOfAnotherClassIsIgnored) {
  auto walletObject = wallet.LoadFromClient(-1);
  achievements.SaveToClient(walletObject);
  levels.SaveToClient(walletObject);
  counters.SaveToClient(With<game::LevelData>("0.0.0.0.1.0.0/"));
  levels.SaveToClient(nullptr);
  wallet.SaveToClient(nullptr);
  EXPECT_EQ(Snapshot(), kInitial);
}

TEST_F(CloudDataConverterTest, ObjectsCompareByTheirOwnMeasureAndAMissingSideIsUnequal) {
  game::GameData a, b;
  a.LastLevel = b.LastLevel = "12";
  a.DataStr = "1.1.1.1.1.1.0.0.1";
  b.DataStr = "9.9.9.9.9.9.1.3.0";
  a.UploadTime = "x";
  EXPECT_TRUE(game::GameData::Equal(&a, &b)) << "counters and time are not compared";
  b.LastLevel = "13";
  EXPECT_FALSE(game::GameData::Equal(&a, &b));
  EXPECT_FALSE(game::GameData::Equal(&a, nullptr));
  EXPECT_FALSE(game::GameData::Equal(nullptr, nullptr));

  auto w1 = game::WalletData::FromJsonStr(R"(["jewelcoin",120,"item_drill",3])");
  auto w2 = game::WalletData::FromJsonStr(store::Wallet::ToJson());
  EXPECT_EQ(w1->ToJsonStr(), R"(["jewelcoin", 120, "item_drill", 3])");
  EXPECT_FALSE(game::WalletData::Equal(w1.get(), w2.get()));
  w1->LoadFromJson(w2->ToJsonStr());
  EXPECT_TRUE(game::WalletData::Equal(w1.get(), w2.get()));
  EXPECT_EQ(game::WalletData::FromJsonStr("{}")->ToJsonStr(), "null");

  auto pairs = game::WalletData::FromJsonStr(R"(["jewelcoin", 7, 5, 1, "big", 3000000000, "item_drill", 2])")->ToDictionary();
  EXPECT_EQ(pairs, (std::map<std::string, int32_t>{{"item_drill", 2}, {"jewelcoin", 7}}));
}

}  // namespace
}  // namespace cloudtest
