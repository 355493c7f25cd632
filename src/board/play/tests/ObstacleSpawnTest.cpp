// What the magic pot leaves when it breaks, by the level's pot difficulty: a row of that
// table, which takes no obstacle action in the turn that made it.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "src/board/model/MagicpotLogic.h"
#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

// A red pair at the bottom left with a red pot beside it at (2, 0); blue and yellow
// alternate elsewhere.
LevelPicture PotBesidePair() {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += (r == 0 && x < 2) ? 'R' : ((x + r) % 2 ? 'B' : 'Y');
    p.rows.push_back(row);
  }
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)};
  p.blocks = {{2, 0, Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER),
                                     static_cast<int32_t>(BlockBlocker::MAGICPOT), 0,
                                     static_cast<int32_t>(BlockColor::RED))}};
  return p;
}

bool InTable(std::span<const MagicpotRate> table, const Data::BlockInfo& info) {
  return std::any_of(table.begin(), table.end(), [&](const MagicpotRate& row) {
    return row.info.blockType == info.blockType && row.info.detailType == info.detailType &&
           row.info.blockLife == info.blockLife;
  });
}

class ObstacleSpawnTest : public PuzzleFixture {};

TEST_F(ObstacleSpawnTest, ABrokenPotBecomesARowOfItsLevelsTableThatWaitsForTheNextTurn) {
  for (MagicpotType type : {MagicpotType::EASY, MagicpotType::NORMAL, MagicpotType::HARD}) {
    for (int run = 0; run < 4; ++run) {
      SCOPED_TRACE(std::to_string(static_cast<int>(type)) + " run " + std::to_string(run));
      TearDown();
      SetUp();
      Play(PotBesidePair());
      level->magicpotType = static_cast<int32_t>(type);
      for (int skip = 0; skip < run; ++skip) engine::Random::Range(0, 100);  // another draw each run
      ASSERT_TRUE(Tap(0, 0));
      std::optional<Data::BlockInfo> made;
      for (int i = 0; i < 3000 && ctrl->touchBlocker; ++i) {
        const BlockHandler* b = At(2, 0);
        const bool stillPot = b && b->info.blockType == static_cast<int32_t>(BlockType::BLOCKER) &&
                              b->info.detailType == static_cast<int32_t>(BlockBlocker::MAGICPOT);
        if (!made && b && !stillPot) {
          made = b->info;
          EXPECT_EQ(b->action, BlockAction::NONACTION) << "made this turn";
        }
        app->Step();
      }
      ASSERT_FALSE(ctrl->touchBlocker);
      ASSERT_TRUE(made.has_value()) << "the pot broke";
      EXPECT_TRUE(InTable(MagicpotLogic::Table(type), *made));
      // A rocket or time bomb made this turn keeps its direction and its count.
      const BlockHandler* now = At(2, 0);
      ASSERT_NE(now, nullptr);
      if (made->blockType != static_cast<int32_t>(BlockType::NORMAL)) {
        EXPECT_EQ(now->info.detailType, made->detailType);
        EXPECT_EQ(now->info.blockLife, made->blockLife);
      }
      EXPECT_EQ(now->action, BlockAction::ACTION) << "it acts from the next turn on";
    }
  }
}

TEST_F(ObstacleSpawnTest, APotOfAnUnknownDifficultyLeavesNoBlockOfNoKind) {
  Play(PotBesidePair());
  level->magicpotType = 9;
  ASSERT_TRUE(TapAndSettle(0, 0));
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      const BlockHandler* b = At(x, y);
      ASSERT_NE(b, nullptr) << x << "," << y;
      EXPECT_NE(b->info.blockType, static_cast<int32_t>(BlockType::NONE)) << x << "," << y;
    }
  EXPECT_TRUE(BoardFull());
}

}  // namespace
}  // namespace board::test
