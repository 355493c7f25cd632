#pragma once
// The achievement checks the puzzle asks for after its play counters rise. The game
// scenes own the achievements and plug their implementation in; without one the checks
// do nothing (a headless board, the level editor).
#include <memory>

namespace board {

class IPuzzleAchievement {
 public:
  virtual ~IPuzzleAchievement() = default;
  virtual void FireRocketCount() = 0;
  virtual void BombCount() = 0;
  virtual void CubeCount() = 0;
  virtual void PotionCount() = 0;
  virtual void ShufflerCount() = 0;
  virtual void TreasureCount() = 0;

  static void Set(std::shared_ptr<IPuzzleAchievement> impl) { Slot() = std::move(impl); }
  static IPuzzleAchievement* Current() { return Slot().get(); }

 private:
  static std::shared_ptr<IPuzzleAchievement>& Slot() {
    static std::shared_ptr<IPuzzleAchievement> slot;
    return slot;
  }
};

}  // namespace board
