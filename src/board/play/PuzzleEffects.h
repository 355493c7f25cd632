#pragma once
// Where the controller asks for the crush and blast effects of board pieces. For now these
// show nothing; the turn never waits for an effect, so its timing does not depend on
// them. Each forwards to the board's effect spawners once those are in the board library.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "src/board/core/BoardTypes.h"
#include "src/foundation/toolkit/Point.h"

namespace board {

class PuzzleEffects {
 public:
  static void NormalCrash(engine::Vec3, BlockColor) {}
  static void RocketCrash(foundation::Point, engine::Vec3, BlockItem, bool /*isUseItem*/) {}
  static void BombCrash(engine::Vec3, BlockItem) {}
  static void WaterCrash(engine::Vec3) {}
  static void TreasureChestCrash(engine::Vec3, const std::string& /*sound*/) {}
  static void MagicBallCrash(engine::Vec3) {}
  static void StoneSlabCrash(engine::Vec3, int /*life*/) {}
  static void IceCrash(engine::Vec3) {}
  static void TimeBombCrash(engine::Vec3, BlockColor) {}
  static void BroochCrash(engine::Vec3, bool) {}
  static void ShellCrash(engine::Vec3, const std::string& /*sound*/) {}
  static void ColorStoneSlabCrash(engine::Vec3, BlockColor) {}
  static void PouchCrash(engine::Vec3, engine::Object*) {}
  static void CageCrash(engine::Vec3) {}
  static void DrillCrash(engine::Vec3) {}
};

}  // namespace board
