#pragma once
// The achievements that follow the player's counters: the play counters of the game
// record, the total of stars and the number of three-star levels. After a counter rises,
// every achievement on that counter whose count is reached becomes successful, and every
// successful achievement not yet reported goes to the game services.
#include <functional>
#include <memory>
#include <string>

#include "src/foundation/data/Achievement.h"

namespace game {

class LumoraAchievement {
 public:
  // Reports one achievement to the game services; true once it is accepted. Until the
  // sign-in service plugs one in, achievements wait unreported.
  using Reporter = std::function<bool(const Data::Achievement&)>;

  static void FireRocketCount();
  static void BombCount();
  static void CubeCount();
  static void PotionCount();
  static void ShufflerCount();
  static void TreasureCount();
  // The sum of every level's best stars, and the number of levels with three.
  static void StarCount();
  static void ThreeStarCount();
  // The failures of the level being played since its last clear.
  static void FailCount();
  // Writes every achievement record into the stored settings.
  static void SaveContexts();

  static void SetReporter(Reporter reporter);
  // Lets the puzzle's counters reach these checks.
  static void InstallForPuzzle();

 private:
  static void Check(const std::string& target, int32_t count);
};

}  // namespace game
