#include "src/board/core/Coordinate.h"

#include <cmath>

namespace board {

engine::Vec3 Coordinate::PuzzleToWorld(float x, float y) {
  return {sizeX * (x - width * 0.5f + 0.5f), sizeY * (y - height * 0.5f + 0.5f), 0.0f};
}

Point Coordinate::WorldToPuzzle(engine::Vec3 position) {
  double px = static_cast<double>(position.x) / sizeX + width * 0.5 - 0.5;
  double py = static_cast<double>(position.y) / sizeY + height * 0.5 - 0.5;
  // nearbyint follows the default rounding mode: to nearest, ties to even.
  return {static_cast<int32_t>(std::nearbyint(px)), static_cast<int32_t>(std::nearbyint(py))};
}

}  // namespace board
