// The level-result log: the texts of one play, the long item lists, and the record kept
// across a pause, a kill and a closed window.
#include "engine/prefs/Prefs.h"
#include "src/analytics/commonlog/ClearInfoDataSerializer.h"
#include "src/analytics/commonlog/ClearInfoLogger.h"
#include "src/analytics/tests/CommonLogFixture.h"

namespace analyticstest {
namespace {

using SvcModule::CommonLog::ClearInfoDataSerializer;
using SvcModule::CommonLog::ClearInfoLogger;
using SvcModule::CommonLog::CoffertonStage;
using SvcModule::CommonLog::WinInfo;

// Text positions of "Clearinfo".
enum { kOutcome, kPlayTime, kStage, kStars, kNarrowness, kMoves, kMissions, kContinues, kFailReason, kScore,
       kBundle, kDifficulty, kUsedItems, kInventory, kCustom };

class ClearInfoLoggerTest : public CommonLogTest {
 protected:
  ClearInfoLoggerTest() { CoffertonStage::SetStageName("12"); }
};

TEST_F(ClearInfoLoggerTest, APlayGivesItsMovesStarsAndContinues) {
  struct Case {
    int previousStar;
    bool firstTry;
    WinInfo outcome;
    const char* stars;
    const char* outcomeText;
  } cases[] = {{-1, true, WinInfo::WIN, "-1_3", "1"}, {2, false, WinInfo::WIN, "2_3", "1"}, {2, true, WinInfo::FAIL, "-1_3", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    {
      ClearInfoLogger log;
      log.SetAssetBundleVersion("MASTER");
      log.StartProcessWith(c.previousStar, c.firstTry, 20, std::nullopt);
      const std::string stage = CoffertonStage::StageName();
      t.RunFor(12.5);
      log.OnEarnMoveCount(5);
      log.OnContinue();
      log.SetNarrowness(0.855f);
      log.FinishProcessWith(c.outcome, 3, 3, std::nullopt, 1200);
      const auto sent = Logged("Clearinfo");
      ASSERT_FALSE(sent.empty());
      const auto& texts = sent.back();
      ASSERT_EQ(texts.size(), 15u);
      EXPECT_EQ(texts[kOutcome], c.outcomeText);
      EXPECT_EQ(texts[kMoves], "20_5_22_3");
      EXPECT_EQ(texts[kContinues], "1");
      EXPECT_EQ(texts[kStars], c.stars);
      EXPECT_EQ(texts[kStage], stage);
      EXPECT_EQ(stage.substr(0, 3), "12&") << "the play's session follows the stage";
      EXPECT_EQ(texts[kPlayTime], "12.50");
      EXPECT_EQ(texts[kNarrowness], "0.86");
      EXPECT_EQ(texts[kBundle], "MASTER");
      EXPECT_EQ(texts[kScore], "1200");
      EXPECT_EQ(texts[kMissions], "");
      EXPECT_EQ(CoffertonStage::StageName(), "12") << "the session ends with the play";
    }
  }
}

TEST_F(ClearInfoLoggerTest, ItemTextsOfAHundredCharactersGoInTheirOwnEvents) {
  store->counts["coin"] = 7;
  for (size_t length : {99u, 100u}) {
    SCOPED_TRACE(length);
    const size_t before = Names().size();
    ClearInfoLogger log;
    log.StartProcessWith(-1, true, 20, std::nullopt);
    log.AddUsedItem(std::string(length - 2, 'a'));
    log.AddUsedItem("b");  // joined with "/"
    log.AddInventoryItem("coin");
    log.AddInventoryItem("coin");
    log.FinishProcessWith(WinInfo::WIN, 1, 2, std::nullopt, 10);
    std::vector<std::string> names = Names();
    names.erase(names.begin(), names.begin() + static_cast<long>(before));
    const auto texts = Logged("Clearinfo").back();
    if (length == 99) {
      EXPECT_EQ(names, std::vector<std::string>{"Clearinfo"});
      EXPECT_EQ(texts[kUsedItems].size(), 99u);
      EXPECT_EQ(texts[kInventory], "coin_7");
      continue;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Clearinfo", "Clearinfo_usedItems", "Clearinfo_inventoryItems"}));
    EXPECT_EQ(texts[kUsedItems], "next");
    EXPECT_EQ(texts[kInventory], "next");
    const auto used = Logged("Clearinfo_usedItems").back();
    ASSERT_EQ(used.size(), 3u);
    EXPECT_EQ(used[0], texts[kStage]);
    EXPECT_EQ(used[1].size(), 99u);
    EXPECT_EQ(used[2], "b");
    EXPECT_EQ(Logged("Clearinfo_inventoryItems").back(), (std::vector<std::string>{texts[kStage], "coin_7"}));
  }
}

TEST_F(ClearInfoLoggerTest, APlayPausedAndKilledIsReportedAsACancelBeforeTheNextPlayStarts) {
  std::string oldStage;
  {
    auto log = std::make_unique<ClearInfoLogger>();
    log->StartProcessWith(-1, true, 20, std::nullopt);
    log->OnContinue();
    oldStage = CoffertonStage::StageName();
    t.app().SetPaused(true);
    EXPECT_TRUE(ClearInfoDataSerializer::HasSavedLog());
    // Killed in the background: the logger is gone without its end.
  }
  EXPECT_TRUE(Logged("Clearinfo").empty());
  CoffertonStage::SetSession(std::nullopt);
  CoffertonStage::SetStageName("13");
  ClearInfoLogger next;
  const auto sent = Logged("Clearinfo");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][kOutcome], "-1");
  EXPECT_EQ(sent[0][kStage], oldStage);
  EXPECT_EQ(sent[0][kContinues], "1");
  EXPECT_FALSE(ClearInfoDataSerializer::HasSavedLog());
  EXPECT_FALSE(engine::Prefs::HasKey(ClearInfoDataSerializer::SaveStartLogKey));
}

TEST_F(ClearInfoLoggerTest, AReturnFromThePauseDropsTheCopyAndTheRealEndIsSent) {
  ClearInfoLogger log;
  log.StartProcessWith(-1, true, 20, std::nullopt);
  t.app().SetPaused(true);
  EXPECT_TRUE(ClearInfoDataSerializer::HasSavedLog());
  t.app().SetPaused(false);
  EXPECT_FALSE(ClearInfoDataSerializer::HasSavedLog());
  log.FinishProcessWith(WinInfo::WIN, 2, 5, std::nullopt, 300);
  ClearInfoLogger next;
  const auto sent = Logged("Clearinfo");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][kOutcome], "1");
  EXPECT_EQ(sent[0][kMoves], "20_0_15_5");
}

TEST_F(ClearInfoLoggerTest, AWindowClosedInTheMiddleOfALevelIsReportedAtTheNextStart) {
  {
    ClearInfoLogger log;
    log.StartProcessWith(-1, true, 20, std::nullopt);
    t.app().Quit();
    EXPECT_TRUE(ClearInfoDataSerializer::HasSavedLog());
  }
  ClearInfoLogger next;
  const auto sent = Logged("Clearinfo");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][kOutcome], "-1");
}

TEST_F(ClearInfoLoggerTest, AFinishWithoutAStartSendsTheNeutralTexts) {
  ClearInfoLogger log;
  log.FinishProcessWith(WinInfo::FAIL, 0, 0, std::nullopt, 0);
  const auto texts = Logged("Clearinfo").back();
  EXPECT_EQ(texts[kPlayTime], "0.00");
  EXPECT_EQ(texts[kStars], "-1_0");
  EXPECT_EQ(texts[kMoves], "0_0_0_0");
  EXPECT_EQ(texts[kMissions], "NULL");
  EXPECT_EQ(texts[kBundle], "");
}

TEST_F(ClearInfoLoggerTest, MissionsPairTheirCountsAndAnUnreadableCopyIsDropped) {
  using Mission = SvcModule::CommonLog::ClearMissionInfo;
  ClearInfoLogger log;
  log.StartProcessWith(-1, true, 20, std::vector<Mission>{{"crown", 5}, {"ice", 10}});
  log.FinishProcessWith(WinInfo::WIN, 1, 2, std::vector<Mission>{{"crown", 0}, {"ice", 3}}, 10);
  EXPECT_EQ(Logged("Clearinfo").back()[kMissions], "crown_5_0/ice_10_3");

  engine::Prefs::SetString(ClearInfoDataSerializer::SaveKey, "{not json");
  ClearInfoLogger next;
  EXPECT_EQ(Logged("Clearinfo").size(), 1u);
  EXPECT_TRUE(t.log().Contains("SendSavedLog: Cannot Load!!!"));
  EXPECT_FALSE(ClearInfoDataSerializer::HasSavedLog());
}

}  // namespace
}  // namespace analyticstest
