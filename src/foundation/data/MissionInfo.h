#pragma once
#include <cstdint>

#include "src/foundation/data/JsonFields.h"

namespace Data {

// One goal of a level.
struct MissionInfo {
  int32_t missionType = 0;  // MissionType: NONE 0, BLOCK 1, LAYER 2
  int32_t type = 0;         // the BlockType or LayerType to collect or clear
  int32_t blockColor = 0;   // 0 = any colour
  int32_t detailType = 0;
  int32_t missionCount = 0;
  int32_t blockLife = 0;  // what the mission icon shows
  bool operator==(const MissionInfo&) const = default;
};

void to_json(foundation::Json& j, const MissionInfo& v);
void from_json(const foundation::Json& j, MissionInfo& v);

}  // namespace Data
