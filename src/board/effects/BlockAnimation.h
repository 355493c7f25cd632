#pragma once
// Where the puzzle goes when something on the board must burst, flash or change. Each
// call makes one effect at a world position (two for a cube beam), sizes and names it
// and starts it; the effect then plays and removes itself. A missing template or pool
// entry is reported by the widget factory or the pool, and nothing is made.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "src/board/core/BoardTypes.h"
#include "src/foundation/toolkit/Point.h"

namespace board {

class BlockAnimation {
 public:
  // Scale factors of effects covering one block and one layer cell, times the cell width.
  static inline float blockSize = 0.85f;
  static inline float layerSize = 0.86f;

  static void NormalCrash(engine::Vec3 position, BlockColor color);
  static void TimeBombCrash(engine::Vec3 position, BlockColor color);
  static void BroochCrash(engine::Vec3 position, bool isSound);
  static void CageCrash(engine::Vec3 position);
  static void ColorStoneSlabCrash(engine::Vec3 position, BlockColor color);
  static void StoneSlabCrash(engine::Vec3 position, int32_t life);
  static void BombCrash(engine::Vec3 position, BlockItem itemType);
  // `point`: the rocket's cell; `useItem`: fired from the in-level column or row item.
  static void RocketCrash(foundation::Point point, engine::Vec3 position, BlockItem itemType, bool useItem);
  static void DrillCrash(engine::Vec3 position);
  static void MagicBallCrash(engine::Vec3 position);
  static void ShellCrash(engine::Vec3 position, const std::string& soundName);
  static void WaterCrash(engine::Vec3 position);
  static void TreasureChestCrash(engine::Vec3 position, const std::string& soundName);
  static void IceCrash(engine::Vec3 position);
  // A beam from the cube to its target, and a ball of light on the target; `delay`
  // seconds before the beam strikes.
  static void CubeCrash(engine::Vec3 cubePos, engine::Vec3 targetPos, float delay);
  // `pouch`: the board piece the opening replaces for its length.
  static void PouchCrash(engine::Vec3 position, engine::Object* pouch);
  static void WoodCrush(engine::Vec3 position);
  static void TimeBombOver(engine::Vec3 position);
  static void BonusTime(engine::Vec3 startPosition, engine::Vec3 endPosition);
  static void MirrorChange(engine::Vec3 position, engine::Object* mirrorObj, bool isShowMouse);
  // `trapObj`: the board piece hidden while the trap changes.
  static void TrapChange(engine::Vec3 position, engine::Object* trapObj, bool isOpen);
  static void DustChange(engine::Vec3 startPosition, engine::Vec3 endPosition);
  static void JamCrash(engine::Vec3 position);
  static void JamCreate(engine::Vec3 position);
  // Drawn 10 units nearer than the whole-unit depth below `position`.
  static void ComposesCrash(engine::Vec3 position);
  static void MevilTouch(engine::Vec3 position);
};

}  // namespace board
