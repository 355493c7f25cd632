// The score and progress reporter's offline queue: what is kept, what is sent again.
#include <gtest/gtest.h>

#include "src/account/SocialInfoReporter.h"
#include "src/account/tests/GameServicesFixture.h"

namespace accounttest {
namespace {

using account::SocialInfoReporter;

class SocialInfoReporterTest : public GameServicesTest {
 protected:
  void SetUp() override { Start(); }
  std::vector<bool> Report(int64_t score, const std::string& board) {
    std::vector<bool> got;
    SocialInfoReporter::ReportScore(score, board, [&](bool ok) { got.push_back(ok); });
    t->RunFrames(3);
    return got;
  }
};

TEST_F(SocialInfoReporterTest, AQueuedScoreIsKeptExactlyAndTheHigherOneWins) {
  const int64_t big = (int64_t{1} << 40) + 1;
  struct Case {
    const char* name;
    std::vector<int64_t> failed;  // reports made while signed out, in order
    int64_t queued;
  } cases[] = {
      {"above 2^24, exact", {big}, big},
      {"a lower report after a higher one", {big, 10}, big},
      {"a higher report after a lower one", {10, big}, big},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefs::DeleteKey("sync_lb_lb.stars");
    for (int64_t score : c.failed) EXPECT_EQ(Report(score, "lb.stars"), std::vector<bool>{false});
    EXPECT_EQ(SocialInfoReporter::QueuedScore("lb.stars"), c.queued);
  }
  // A refused report queues too.
  SignIn(true);
  games().reportAnswers().Push(false);
  EXPECT_EQ(Report(big - 1, "lb.levels"), std::vector<bool>{false});
  EXPECT_EQ(SocialInfoReporter::QueuedScore("lb.levels"), big - 1);

  games().calls().Clear();
  SocialInfoReporter::SyncLeaderBoard();
  t->RunFrames(3);
  EXPECT_EQ(games().scores().at("lb.stars"), big);
  EXPECT_EQ(games().scores().at("lb.levels"), big - 1);
  EXPECT_FALSE(SocialInfoReporter::QueuedScore("lb.stars"));
  EXPECT_FALSE(SocialInfoReporter::QueuedScore("lb.levels"));
  EXPECT_TRUE(t->log().Contains("LeaderBoard Report sync_lb_lb.stars Success."));
}

TEST_F(SocialInfoReporterTest, AQueuedProgressIsSentAgainAsReported) {
  std::vector<bool> got;
  SocialInfoReporter::ReportProgress(99.5, "ach.star", [&](bool ok) { got.push_back(ok); });
  EXPECT_TRUE(got.empty()) << "the answer comes a frame later";
  t->RunFrames(2);
  EXPECT_EQ(got, std::vector<bool>{false});
  EXPECT_EQ(SocialInfoReporter::QueuedProgress("ach.star"), 99.5);
  engine::Prefs::SetFloat("sync_ac_shared.id", 40.f);  // queued by an earlier install

  SignIn(true);
  SocialInfoReporter::SyncAchievements();
  t->RunFrames(3);
  EXPECT_EQ(games().progress().at("ach.star"), 99.5);
  EXPECT_EQ(games().progress().at("shared.id"), 40.0);
  EXPECT_FALSE(SocialInfoReporter::QueuedProgress("ach.star"));
  EXPECT_TRUE(t->log().Contains("Achievement Progress sync_ac_ach.star Success."));
}

}  // namespace
}  // namespace accounttest
