#pragma once
// The rules the level editor holds a whole level record to: the validity check every
// checked save runs, the counting of the board's mission targets behind the automatic
// missions, and the check that the missions can be met on the board.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "src/devtools/editor/EditLevelConditions.h"
#include "src/foundation/data/LevelData.h"

namespace devtools {

// The board's mission targets: kinds of layer and their counts, and kinds of block
// (type, detail, count and the life of the kind's first cell), in the order of each
// kind's first cell.
struct MissionTargets {
  std::vector<int32_t> layerTypes;
  std::vector<int32_t> layerMissionCounts;
  std::vector<int32_t> blockTypes;
  std::vector<int32_t> blockDetailTypes;
  std::vector<int32_t> blockMissionCounts;
  std::vector<int32_t> blockLifes;
};

class LevelCheck {
 public:
  // What the editor needs of a record before it can show or check it: the three cell
  // arrays of 81 entries and both weight arrays of 6. One line per fault, naming the
  // field; empty when the record is whole.
  static std::vector<std::string> MissingParts(const Data::LevelData& level);

  // Runs every rule and logs every finding; true when there was none. In save mode the
  // messages stand alone, otherwise each ends with " : " and the level's number.
  static bool CheckVaild(const Data::LevelData& level, bool isSaveCheck);

  // Adds the targets of `saveLevel` to `targets` (normally empty).
  static void AutoMission(const Data::LevelData& saveLevel, MissionTargets& targets);
  // True when every mission slot can be met by the targets on `saveLevel`.
  static bool LevelCheckMission(const Data::LevelData& saveLevel,
                                const std::array<MissionConditions, EditLevelConditions::kMissionSlots>& missions);

  static bool IsLayerMission(int32_t type);
  static bool IsBlockTypeMission(int32_t type, int32_t detailTye);
  static int32_t MissionCount(const Data::BlockInfo& blockinfo);
  static bool IsCheckMissionValid(int32_t detailTye);
  // A sinker kind that leaves the board at the bottom, or at the top.
  static bool IsDownSinker(int32_t detailType);
  static bool IsUpSinker(int32_t detailType);
};

}  // namespace devtools
