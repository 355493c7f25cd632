// Whole duels, headless: the player taps its largest group each turn against the computer
// opponent on a drawn layout, to a win or a loss within a bounded time; the colour left
// out of the deal never shows; a seed replays its duel exactly.
#include <filesystem>
#include <string>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "src/board/core/BlockKind.h"
#include "src/foundation/data/LevelPack.h"
#include "src/game/duel/MatchLayout.h"
#include "src/game/duel/tests/MatchFixture.h"

namespace game::test {
namespace {

// The shipped level set in play order, read from its folder as the data tool reads it.
std::vector<std::shared_ptr<Data::LevelData>> ShippedLevels() {
  std::vector<std::string> errors;
  const auto root = Data::LevelPack::ReadSource(std::string(NINEFOLD_ASSETS_DIR) + "/levels/MASTER", errors);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  if (!root || !root->levelData) return {};
  return *root->levelData;
}

class MatchDuelRunTest : public MatchFixture {
 protected:
  struct Outcome {
    std::string events;
    int frames = 0;
    bool won = false;
    int absentSeen = 0;
  };

  Outcome Run(uint32_t seed, MatchLevelInfo info) {
    TearDown();
    SetUp();
    engine::Random::InitState(seed);
    const auto levels = ShippedLevels();
    EXPECT_FALSE(levels.empty());
    const auto layout = MatchLayout::Choose(levels, false);
    EXPECT_TRUE(layout);
    Outcome out;
    if (!layout) return out;
    ctrl->LoadLevel(layout, info, false);
    const auto absent = static_cast<int32_t>(std::find(ctrl->currentRate.begin(), ctrl->currentRate.end(), 0) -
                                             ctrl->currentRate.begin()) + 1;
    constexpr int kLimit = 60 * 600;
    for (; out.frames < kLimit && !ctrl->IsEnded(); ++out.frames) {
      if (!ctrl->touchBlocker) {
        const board::BlockList* largest = nullptr;
        for (const board::BlockList& group : ctrl->hintBlocksList)
          if (!largest || group.size() > largest->size()) largest = &group;
        if (largest && !largest->empty()) Tap(largest->front()->point.x, largest->front()->point.y);
      }
      app->Step();
      for (int32_t x = 0; x < 9; ++x)
        for (int32_t y = 0; y < 9; ++y)
          if (const board::BlockHandler* b = At(x, y);
              b && board::TypeOf(b->info) == BlockType::NORMAL && b->info.blockColor == absent)
            ++out.absentSeen;
    }
    out.events = Events();
    out.won = Count("clear") == 1;
    return out;
  }
};

TEST_F(MatchDuelRunTest, AWholeDuelEndsInAWinOrALossAndTakesNoTapAfterwards) {
  int wins = 0, losses = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Outcome o = Run(seed, static_cast<MatchLevelInfo>(seed % 3));
    ASSERT_TRUE(ctrl->IsEnded()) << "still running after " << o.frames << " frames";
    EXPECT_EQ(Count("clear") + Count("fail"), 1) << o.events;
    EXPECT_EQ(o.absentSeen, 0) << "the colour left out of the deal came up";
    (o.won ? wins : losses)++;

    // The duel is over: taps start nothing and nothing more is raised.
    const size_t raised = events.size();
    for (int32_t x = 0; x < 9; ++x)
      for (int32_t y = 0; y < 9; ++y) Tap(x, y);
    app->RunFor(5);
    EXPECT_EQ(events.size(), raised) << Events();
  }
  EXPECT_GT(wins + losses, 0);
}

TEST_F(MatchDuelRunTest, ASeedReplaysItsDuelExactly) {
  const Outcome first = Run(42, MatchLevelInfo::NORMAL);
  const Outcome again = Run(42, MatchLevelInfo::NORMAL);
  EXPECT_EQ(first.frames, again.frames);
  EXPECT_EQ(first.events, again.events);
  EXPECT_NE(first.events.find("finger:"), std::string::npos) << "the opponent took part";
}

}  // namespace
}  // namespace game::test
