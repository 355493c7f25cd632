#pragma once
// The sprite that shows a cell's block, a block's preview state, a layer or a mission
// icon, built from the kind, colour and life of the record. Kinds with no picture give the
// empty name.
#include <string>

#include "src/board/core/BoardTypes.h"
#include "src/foundation/data/CellInfo.h"
#include "src/foundation/data/MissionInfo.h"

namespace board {

class BlockSpriteName {
 public:
  static std::string GetBlockName(const Data::BlockInfo& info);
  static std::string GetStateName(BlockItem state, const Data::BlockInfo& info);
  static std::string GetStateName(const Data::BlockInfo& info);
  static std::string GetLayerName(const Data::LayerInfo& info);
  static std::string GetMissionName(const Data::MissionInfo& info);
  static std::string GetBlockMissionName(const Data::MissionInfo& info);
  static std::string GetLayerMissionName(const Data::MissionInfo& info);

  // The tables, for code that walks every name (sprite collections, tests).
  static std::string ColorName(int32_t blockColor);
  static std::string ColorLetter(int32_t blockColor);
  static std::string ItemStem(int32_t item);
  static std::string SinkerStem(int32_t sinker);
  static std::string BlockerStem(int32_t blocker);
  static std::string CombinationStem(int32_t combination);
};

}  // namespace board
