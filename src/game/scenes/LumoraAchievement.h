#pragma once
// The achievements that follow the play counters of the game record: after a counter
// rises, every achievement on that counter whose count is reached becomes successful, and
// every successful achievement not yet reported goes to the game services.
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

  static void SetReporter(Reporter reporter);
  // Lets the puzzle's counters reach these checks.
  static void InstallForPuzzle();

 private:
  static void Check(const std::string& target, int32_t count);
};

}  // namespace game
