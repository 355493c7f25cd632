#include "src/game/duel/MatchLayout.h"

#include "engine/core/Random.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"
#include "src/foundation/core/Debugger.h"

namespace game {

using board::Coordinate;
using SvcPlatform::Diagnostics::Debugger;

bool MatchLayout::IsBoardCell(const Data::LevelData& level, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= Coordinate::width || y >= Coordinate::height || !level.layerInfo) return false;
  const auto index = static_cast<size_t>(Coordinate::LevelIndex(x, y));
  if (index >= level.layerInfo->size()) return false;
  return board::IsBoardLayer(static_cast<board::LayerType>((*level.layerInfo)[index].layerType));
}

int32_t MatchLayout::BoardCellCount(const Data::LevelData& level) {
  int32_t n = 0;
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y)
      if (IsBoardCell(level, x, y)) ++n;
  return n;
}

bool MatchLayout::HasNeighbouringCells(const Data::LevelData& level) {
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y)
      if (IsBoardCell(level, x, y) && (IsBoardCell(level, x + 1, y) || IsBoardCell(level, x, y + 1))) return true;
  return false;
}

std::shared_ptr<Data::LevelData> MatchLayout::Choose(const std::vector<std::shared_ptr<Data::LevelData>>& levels,
                                                     bool isTutorial) {
  if (isTutorial && !levels.empty() && levels.front() && HasNeighbouringCells(*levels.front())) return levels.front();
  std::vector<const std::shared_ptr<Data::LevelData>*> playable;
  for (const auto& level : levels)
    if (level && HasNeighbouringCells(*level)) playable.push_back(&level);
  if (playable.empty()) {
    Debugger::LogError("MatchLayout.Choose : none of the " + std::to_string(levels.size()) +
                       " levels has two touching board cells; no duel can be laid out");
    return nullptr;
  }
  return *playable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(playable.size())))];
}

}  // namespace game
