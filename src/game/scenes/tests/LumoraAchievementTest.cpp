// Achievements that follow the player's counters, their reports to the game services and
// the three leaderboards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/board/play/IPuzzleAchievement.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/Root.h"

namespace game {
namespace {

// Builds an achievement whose strings all derive from `key`: Make("bomb5", "bomb", 5) gets the key
// "achievements.bomb5" and the achievement key "ach.bomb5". `target` names the counter it follows
// and `count` the value that counter must reach.
std::shared_ptr<Data::Achievement> Make(const std::string& key, const std::string& target, int count) {
  auto a = std::make_shared<Data::Achievement>();
  a->key = "achievements." + key;
  a->name = key;
  a->successtarget = target;
  a->successcount = count;
  a->achievementkey = "ach." + key;
  return a;
}

// Builds an unlocked level with the given record. The designated initializers must keep the order
// in which the record declares its fields, or this stops compiling.
std::shared_ptr<Data::LevelData> Level(int stage, bool clear, int stars, int best, int fails = 0) {
  auto l = std::make_shared<Data::LevelData>();
  l->stage = stage;
  l->key = "levelData." + std::to_string(stage);
  l->SetRecord({.bestScore = best, .starCount = stars, .isClear = clear, .locked = false, .failCount = fails});
  return l;
}

// The game services as a test scripts them: signed in or not, a key for every id it
// knows, and every report held until the test answers it.
class FakeServices final : public LumoraAchievement::Reporter {
 public:
  bool signedIn = true;
  // Maps a game id to its platform key. An id missing here yields an empty string, which is how a
  // test makes a report impossible.
  std::map<std::string, std::string> keys;
  struct Report {
    std::string key;
    double value;
    std::function<void(bool)> done;
  };
  // Both lists keep the order of the calls, so tests address a held report by its index.
  std::vector<Report> progress, scores;

  bool IsSignedIn() const override { return signedIn; }
  std::string GetSocialKey(const std::string& id) const override {
    auto it = keys.find(id);
    return it == keys.end() ? "" : it->second;
  }
  void ReportProgress(const std::string& key, double value, std::function<void(bool)> done) override {
    progress.push_back({key, value, std::move(done)});
  }
  void ReportScore(int64_t score, const std::string& key, std::function<void(bool)> done) override {
    // The score is stored as a double so that progress and score reports can share one struct.
    scores.push_back({key, static_cast<double>(score), std::move(done)});
  }
  // Answers every held report of `list` (oldest first) with `ok`; the count answered.
  static size_t Answer(std::vector<Report>& list, bool ok) {
    std::vector<Report> held;
    // The list is emptied before any callback runs. A callback that makes a new report then
    // appends to the emptied list instead of the vector being walked, and that new report stays
    // held for the test.
    held.swap(list);
    for (auto& r : held)
      if (r.done) r.done(ok);
    return held.size();
  }
  std::vector<std::string> Keys(const std::vector<Report>& list) const {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r.key);
    return out;
  }
};

// Gives each test a fresh data root, installed as the static one, and scripted services that know
// every id. The services are not set as the reporter here, so each test decides when reporting
// becomes possible.
class LumoraAchievementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = std::make_shared<Data::Root>();
    data->gamedata->key = "gamedata";
    // Tests refer to these by position: 0 and 1 are the rockets, 2 the bomb, 3 the treasure.
    // Whatever Add appends starts at 4, so a new entry here would shift those indices.
    data->achievements = std::vector<std::shared_ptr<Data::Achievement>>{
        Make("rocket10", "firerocket", 10), Make("rocket20", "firerocket", 20), Make("bomb5", "bomb", 5),
        Make("treasure3", "treasure", 3)};
    data->levelData = std::vector<std::shared_ptr<Data::LevelData>>{};
    Root::SetStaticInstance(data);
    services = std::make_shared<FakeServices>();
    for (const auto& a : *data->achievements) services->keys[*a->achievementkey] = "Cgk-" + *a->name;
    services->keys[LumoraAchievement::kCollectStars] = "Cgk-stars";
    services->keys[LumoraAchievement::kClearLevels] = "Cgk-levels";
    services->keys[LumoraAchievement::kHighestScore] = "Cgk-score";
  }
  // The reporter, the puzzle hook and the data root are static and would otherwise carry over into
  // the next test.
  void TearDown() override {
    LumoraAchievement::SetReporter({});
    board::IPuzzleAchievement::Set(nullptr);
    Root::ResetForTesting();
  }
  Data::Achievement& At(size_t i) { return *(*data->achievements)[i]; }
  bool Success(size_t i) { return At(i).record().isSuccess; }
  void Add(std::shared_ptr<Data::Achievement> a) {
    // The platform key is registered before `a` is moved into the list, since the pointer is empty
    // afterwards.
    services->keys[*a->achievementkey] = "Cgk-" + *a->name;
    data->achievements->push_back(std::move(a));
  }

  // Declared first, so the app is built before the data and services and destroyed after them.
  engine::test::TestApp app;
  std::shared_ptr<Data::Root> data;
  std::shared_ptr<FakeServices> services;
};

TEST_F(LumoraAchievementTest, ACounterReachingItsCountMakesOnlyItsOwnAchievementsSuccessful) {
  auto& counters = data->gamedata->record();
  counters.firerocketCount = 9;
  // Far above the 5 that bomb5 needs, so only the missing bomb check can keep that achievement
  // from succeeding.
  counters.bombCount = 50;
  LumoraAchievement::FireRocketCount();
  EXPECT_FALSE(Success(0));
  // Reaching the count exactly is enough: 10 completes rocket10, while rocket20 on the same
  // counter still waits.
  counters.firerocketCount = 10;
  LumoraAchievement::FireRocketCount();
  EXPECT_TRUE(Success(0));
  EXPECT_FALSE(Success(1));
  EXPECT_FALSE(Success(2)) << "the bomb counter was not checked";
  LumoraAchievement::BombCount();
  EXPECT_TRUE(Success(2));
}

TEST_F(LumoraAchievementTest, SuccessfulAchievementsAreReportedOnceWhenAReporterIsThere) {
  data->gamedata->record().treasureCount = 3;
  // With no reporter set, the check still marks the success and leaves it waiting to be reported.
  LumoraAchievement::TreasureCount();
  EXPECT_TRUE(Success(3));
  LumoraAchievement::SetReporter(services);
  // Any check reports every success still waiting, whatever its counter.
  LumoraAchievement::BombCount();
  // The first report is still unanswered here, so this second check must not send it again.
  LumoraAchievement::TreasureCount();
  EXPECT_EQ(services->Keys(services->progress), std::vector<std::string>({"Cgk-treasure3"}));
  // Progress is sent as a percentage: a reached achievement reports 100, not its counter value of
  // 3.
  EXPECT_EQ(services->progress[0].value, 100);
  FakeServices::Answer(services->progress, true);
  EXPECT_TRUE(At(3).record().isRegist);
  LumoraAchievement::BombCount();
  EXPECT_TRUE(services->progress.empty()) << "reported once accepted";
}

TEST_F(LumoraAchievementTest, TheStarTotalReachingATargetReportsItOnceAcrossTheChecksOfAClear) {
  Add(Make("star100", "star", 100));
  Add(Make("perfect50", "3stars", 50));
  for (int i = 0; i < 40; ++i) data->levelData->push_back(Level(i, true, 3, 100));  // 120 stars, 40 with three
  LumoraAchievement::SetReporter(services);
  LumoraAchievement::StarCount();
  // star100 is successful but not yet registered at this point, so the pending report is what must
  // hold back a duplicate.
  LumoraAchievement::ThreeStarCount();  // before the first answer
  EXPECT_TRUE(At(4).record().isSuccess);
  EXPECT_FALSE(At(5).record().isSuccess);
  EXPECT_EQ(services->Keys(services->progress), std::vector<std::string>({"Cgk-star100"}));
  FakeServices::Answer(services->progress, true);
  EXPECT_TRUE(At(4).record().isRegist);
  LumoraAchievement::StarCount();
  EXPECT_TRUE(services->progress.empty());
}

TEST_F(LumoraAchievementTest, AFailedReportLeavesTheAchievementToTheNextCheck) {
  data->gamedata->record().bombCount = 5;
  LumoraAchievement::SetReporter(services);
  LumoraAchievement::BombCount();
  ASSERT_EQ(FakeServices::Answer(services->progress, false), 1u);
  EXPECT_FALSE(At(2).record().isRegist);
  // A check of an unrelated counter sends the bomb report again, so a refusal must also end its
  // pending state.
  LumoraAchievement::CubeCount();
  EXPECT_EQ(services->Keys(services->progress), std::vector<std::string>({"Cgk-bomb5"}));
}

TEST_F(LumoraAchievementTest, FailCountsTheFailuresOfTheLevelBeingPlayedOnly) {
  Add(Make("fail3", "fail", 3));
  for (int i = 0; i < 3; ++i) data->levelData->push_back(Level(i, false, 0, 0, 2));  // 6 failures in all
  // The current level is the same object as the one in the list, so the change to its record below
  // is seen through both.
  data->currentLevel = (*data->levelData)[1];
  LumoraAchievement::FailCount();
  EXPECT_FALSE(At(4).record().isSuccess) << "2 failures of this level, whatever the others";
  data->currentLevel->record().failCount = 3;
  LumoraAchievement::FailCount();
  EXPECT_TRUE(At(4).record().isSuccess);
}

TEST_F(LumoraAchievementTest, EveryReportAnswersEvenWhenItCannotBeMade) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"signed out", [&] { services->signedIn = false; }},
      {"no platform key for the id", [&] { services->keys.erase("ach.bomb5"); }},
      {"no game services at all", [&] { LumoraAchievement::SetReporter(nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Run by hand so that each case starts with full keys and signed-in services, undoing what the
    // case before changed. GoogleTest still makes its own calls around the loop, so SetUp and
    // TearDown must bear being repeated.
    SetUp();
    LumoraAchievement::SetReporter(services);
    c.prepare();
    std::vector<bool> answers;
    LumoraAchievement::Register((*data->achievements)[2], [&](bool ok) { answers.push_back(ok); });
    // The refusal arrives before Register returns, and exactly once; a caller counting answers
    // would otherwise wait forever.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(services->progress.empty());
    TearDown();
  }
}

TEST_F(LumoraAchievementTest, SyncSocialReportsWhatWaitsThenPostsTheBoardsAndEndsOnce) {
  data->levelData->push_back(Level(0, true, 3, 500));
  data->gamedata->record().bombCount = 5;
  data->gamedata->record().treasureCount = 3;
  LumoraAchievement::BombCount();  // no services yet: marked, not reported
  LumoraAchievement::TreasureCount();
  LumoraAchievement::SetReporter(services);
  int ends = 0;
  LumoraAchievement::SyncSocial([&] { ++ends; });
  EXPECT_EQ(services->Keys(services->progress), std::vector<std::string>({"Cgk-bomb5", "Cgk-treasure3"}));
  // The callbacks are called one by one instead of through Answer, so the state between two
  // answers can be checked.
  services->progress[0].done(true);
  EXPECT_TRUE(services->scores.empty()) << "the boards wait for every report";
  services->progress[1].done(false);
  // Calling `done` directly leaves the reports in the list, so it is emptied by hand.
  services->progress.clear();
  EXPECT_EQ(services->Keys(services->scores), std::vector<std::string>({"Cgk-stars", "Cgk-levels", "Cgk-score"}));
  services->scores[0].done(true);
  services->scores[1].done(false);
  // Two of the three boards have answered, one of them with a failure. A failed post counts as an
  // answer, but the sync ends only with the third.
  EXPECT_EQ(ends, 0);
  services->scores[2].done(true);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(At(2).record().isRegist);
  // The refused treasure report stays unregistered, so a later check can send it again.
  EXPECT_FALSE(At(3).record().isRegist);
}

TEST_F(LumoraAchievementTest, SyncSocialEndsAtOnceWithoutPostingWhenNothingWaitsOrSignedOut) {
  // A cleared level gives the boards something to post, so empty scores below mean the sync
  // stopped before reaching them.
  data->levelData->push_back(Level(0, true, 3, 500));
  for (bool signedIn : {true, false}) {
    SCOPED_TRACE(signedIn ? "nothing waiting" : "signed out");
    services->signedIn = signedIn;
    LumoraAchievement::SetReporter(services);
    int ends = 0;
    LumoraAchievement::SyncSocial([&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(services->progress.empty());
    EXPECT_TRUE(services->scores.empty());
  }
}

TEST_F(LumoraAchievementTest, ASignOutInTheMiddleOfASyncStillEndsItOnce) {
  // A count of 20 completes both rocket achievements, which puts two reports in the air at once.
  data->gamedata->record().firerocketCount = 20;
  LumoraAchievement::FireRocketCount();
  LumoraAchievement::SetReporter(services);
  int ends = 0;
  LumoraAchievement::SyncSocial([&] { ++ends; });
  ASSERT_EQ(services->progress.size(), 2u);
  services->signedIn = false;  // the platform answers what it still holds with a failure
  FakeServices::Answer(services->progress, false);
  EXPECT_EQ(ends, 1);
  // The boards normally follow the last report, but being signed out by then keeps them from being
  // posted.
  EXPECT_TRUE(services->scores.empty());
}

TEST_F(LumoraAchievementTest, TwoOverlappingSyncsEachEndOnTheirOwnAnswers) {
  LumoraAchievement::SetReporter(services);
  int first = 0, second = 0;
  LumoraAchievement::SyncLeader([&] { ++first; });
  LumoraAchievement::SyncLeader([&] { ++second; });
  // Three boards for each sync: reports 0 to 2 belong to the first and 3 to 5 to the second. Each
  // sync needs its own count of open answers, or one would end on the other's.
  ASSERT_EQ(services->scores.size(), 6u);
  for (size_t i = 0; i < 3; ++i) services->scores[i].done(true);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  for (size_t i = 3; i < 6; ++i) services->scores[i].done(false);
  EXPECT_EQ(second, 1);
}

TEST_F(LumoraAchievementTest, LeaderboardScoresCountClearedLevelsOnly) {
  data->levelData->push_back(Level(0, true, 3, 500));
  data->levelData->push_back(Level(1, true, 2, 800));
  data->levelData->push_back(Level(2, false, 1, 9999));  // played, never cleared
  LumoraAchievement::SetReporter(services);
  LumoraAchievement::SyncLeader({});
  ASSERT_EQ(services->scores.size(), 3u);
  // Stars add up to 3 + 2 = 5 over two cleared levels, and the best single score is 800. The
  // uncleared level's star and its 9999 are left out of all three boards.
  EXPECT_EQ(services->scores[0].value, 5);
  EXPECT_EQ(services->scores[1].value, 2);
  EXPECT_EQ(services->scores[2].value, 800);
  services->keys.erase(LumoraAchievement::kClearLevels);
  services->scores.clear();
  int ends = 0;
  // Only two reports go out, yet the sync must still end; the board without a key has to be
  // counted as answered at once.
  LumoraAchievement::SyncLeader([&] { ++ends; });
  EXPECT_EQ(services->scores.size(), 2u) << "a board without a platform key is not posted";
  FakeServices::Answer(services->scores, true);
  EXPECT_EQ(ends, 1) << "and still counts as answered";
}

TEST_F(LumoraAchievementTest, ARewardIsWaitingWhileSomeAchievementIsReachedAndUnclaimed) {
  EXPECT_FALSE(LumoraAchievement::IsValidRecive());
  // The flag is set directly on the record, since a waiting reward depends on success and claim
  // alone, not on the counters.
  At(1).record().isSuccess = true;
  EXPECT_TRUE(LumoraAchievement::IsValidRecive());
  At(1).record().isRecive = true;
  EXPECT_FALSE(LumoraAchievement::IsValidRecive());
}

TEST_F(LumoraAchievementTest, ThePuzzleReachesTheChecksOnceInstalled) {
  data->gamedata->record().bombCount = 5;
  // Relies on no earlier test having left a puzzle hook behind, which TearDown sees to.
  ASSERT_EQ(board::IPuzzleAchievement::Current(), nullptr);
  LumoraAchievement::InstallForPuzzle();
  ASSERT_NE(board::IPuzzleAchievement::Current(), nullptr);
  // The call goes through the board's interface and must end in the same bomb check that the other
  // tests call directly.
  board::IPuzzleAchievement::Current()->BombCount();
  EXPECT_TRUE(Success(2));
}

}  // namespace
}  // namespace game
