// Mission slots and the score gauge, driven the way the hit rules drive them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/board/view/ViewTemplates.h"

namespace board::test {
namespace {

Data::BlockInfo Jewel(BlockColor c) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::NORMAL), 0, 0, static_cast<int32_t>(c));
}

Data::MissionInfo Mission(BlockColor colour, int count) {
  Data::MissionInfo m;
  m.missionType = static_cast<int32_t>(MissionType::BLOCK);
  m.type = static_cast<int32_t>(BlockType::NORMAL);
  m.blockColor = static_cast<int32_t>(colour);
  m.missionCount = count;
  return m;
}

class PuzzleMissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ViewTemplates::Register();
    ctrl = PuzzleCtrlBuilder::Build();
    slot = ctrl->missions[0].get();
    piece = engine::Object::Create("piece");
  }
  engine::test::TestApp app;
  PuzzleCtrl* ctrl = nullptr;
  PuzzleMission* slot = nullptr;
  engine::Object* piece = nullptr;
};

TEST_F(PuzzleMissionTest, ASlotCountsOnlyThePiecesOfItsKindAndColour) {
  struct Case {
    const char* name;
    BlockColor mission;
    Data::BlockInfo hit;
    bool counts;
  };
  const Data::BlockInfo potion(static_cast<int32_t>(BlockType::WATER), 0, 0, static_cast<int32_t>(BlockColor::RED));
  const Case cases[] = {
      {"any colour counts red", BlockColor::RANDOM, Jewel(BlockColor::RED), true},
      {"any colour counts blue", BlockColor::RANDOM, Jewel(BlockColor::BLUE), true},
      {"red counts red", BlockColor::RED, Jewel(BlockColor::RED), true},
      {"red leaves blue", BlockColor::RED, Jewel(BlockColor::BLUE), false},
      {"a jewel mission leaves a potion", BlockColor::RANDOM, potion, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slot->Init(Mission(c.mission, 5), false);
    slot->UpdateMission(c.hit, piece, {0, 0, 0});
    EXPECT_EQ(slot->count, c.counts ? 4 : 5);
    EXPECT_EQ(slot->missionIcons.size(), c.counts ? 1u : 0u);
  }
}

TEST_F(PuzzleMissionTest, ACountOfTwoHitThreeTimesCountsTwoAndTheShownNumberFollowsTheLandings) {
  slot->Init(Mission(BlockColor::RANDOM, 2), false);
  EXPECT_EQ(slot->ShownCount(), 2);
  EXPECT_TRUE(slot->missionText->gameObject()->activeSelf());
  for (int i = 0; i < 3; ++i) slot->UpdateMission(Jewel(BlockColor::RED), piece, {0, 0, 0});
  EXPECT_EQ(slot->count, 0);
  EXPECT_TRUE(slot->IsSuccess());
  EXPECT_EQ(slot->missionIcons.size(), 2u) << "the third hit flies no icon";
  EXPECT_EQ(slot->ShownCount(), 2) << "the number waits for the icons";
  app.RunFor(1.5);
  EXPECT_TRUE(slot->missionIcons.empty());
  EXPECT_EQ(slot->ShownCount(), 0);
  EXPECT_TRUE(slot->check->gameObject()->activeSelf());
  EXPECT_FALSE(slot->missionText->gameObject()->activeSelf());
}

TEST_F(PuzzleMissionTest, AFailedMissionShowsTheFailMark) {
  slot->Init(Mission(BlockColor::RED, 3), false);
  slot->SetStatusChange(false);
  EXPECT_EQ(slot->check->spriteName, "icon_fail");
  EXPECT_TRUE(slot->check->gameObject()->activeSelf());
  EXPECT_FALSE(slot->missionText->gameObject()->activeSelf());
}

TEST_F(PuzzleMissionTest, TheGaugeFillsToHalfACircleAndLightsEachStarOnce) {
  PuzzleProgress& gauge = *ctrl->scoreProgress;
  gauge.Init({100, 200, 300});
  struct Step {
    int score;
    int stars;
    float angle;
  };
  const Step steps[] = {{0, 0, 0}, {150, 1, -90}, {300, 3, -180}, {900, 3, -180}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.score);
    ScoreInfo info;
    info.score = s.score;
    gauge.SetProgress(info);
    EXPECT_EQ(info.star, s.stars);
    EXPECT_FLOAT_EQ(gauge.targetAngle(), s.angle);
  }
  app.RunFor(2);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(gauge.stars[i]->spriteName, "score_star_on") << i;
  EXPECT_FLOAT_EQ(gauge.progressMask->transform().localEulerAngles().z, -180);
  // A new level resets the stars.
  gauge.Init({100, 200, 300});
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(gauge.stars[i]->spriteName, "score_star") << i;
}

TEST_F(PuzzleMissionTest, AGaugeWithoutUsableThresholdsIgnoresScores) {
  PuzzleProgress& gauge = *ctrl->scoreProgress;
  gauge.Init({});
  gauge.Init({0, 0, 0});
  ScoreInfo info;
  info.score = 500;
  gauge.SetProgress(info);  // would divide by the last threshold
  EXPECT_EQ(info.star, 0);
}

}  // namespace
}  // namespace board::test
