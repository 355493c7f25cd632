#include "src/foundation/data/LevelData.h"

namespace Data {

bool LevelData::SameContent(const LevelData& o) const {
  return key == o.key && stage == o.stage && item == o.item && touchLimit == o.touchLimit &&
         starCondition == o.starCondition && layerInfo == o.layerInfo && blockInfo == o.blockInfo &&
         directionInfo == o.directionInfo && missionInfo == o.missionInfo && spawnInfo == o.spawnInfo &&
         rate == o.rate && easyRate == o.easyRate && magicpotType == o.magicpotType && cobraType == o.cobraType &&
         author == o.author;
}

}  // namespace Data
