// JSON forms of the data records: members by name in declaration order; when reading,
// missing members keep their defaults and unknown ones are ignored.
#include "src/foundation/data/Achievement.h"
#include "src/foundation/data/CellInfo.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/data/Item.h"
#include "src/foundation/data/LevelData.h"
#include "src/foundation/data/MissionInfo.h"
#include "src/foundation/data/Options.h"
#include "src/foundation/data/SpawnInfo.h"
#include "src/foundation/data/Tutorial.h"

namespace Data {

using foundation::Json;
using F = foundation::JsonFields;

void to_json(Json& j, const LayerInfo& v) { j = Json{{"layerType", v.layerType}}; }
void from_json(const Json& j, LayerInfo& v) {
  F::RequireObject(j);
  F::Read(j, "layerType", v.layerType);
}

void to_json(Json& j, const BlockInfo& v) {
  j = Json{{"blockType", v.blockType}, {"blockColor", v.blockColor}, {"detailType", v.detailType},
           {"blockLife", v.blockLife}};
}
void from_json(const Json& j, BlockInfo& v) {
  F::RequireObject(j);
  F::Read(j, "blockType", v.blockType);
  F::Read(j, "blockColor", v.blockColor);
  F::Read(j, "detailType", v.detailType);
  F::Read(j, "blockLife", v.blockLife);
}

void to_json(Json& j, const DirectionInfo& v) { j = Json{{"directionType", v.directionType}}; }
void from_json(const Json& j, DirectionInfo& v) {
  F::RequireObject(j);
  F::Read(j, "directionType", v.directionType);
}

void to_json(Json& j, const MissionInfo& v) {
  j = Json{{"missionType", v.missionType}, {"type", v.type},           {"blockColor", v.blockColor},
           {"detailType", v.detailType},   {"missionCount", v.missionCount}, {"blockLife", v.blockLife}};
}
void from_json(const Json& j, MissionInfo& v) {
  F::RequireObject(j);
  F::Read(j, "missionType", v.missionType);
  F::Read(j, "type", v.type);
  F::Read(j, "blockColor", v.blockColor);
  F::Read(j, "detailType", v.detailType);
  F::Read(j, "missionCount", v.missionCount);
  F::Read(j, "blockLife", v.blockLife);
}

void to_json(Json& j, const SpawnInfo& v) {
  j = Json{{"blockType", v.blockType}, {"detailType", v.detailType}, {"blockColor", v.blockColor},
           {"blockLife", v.blockLife}, {"max", v.max},               {"min", v.min},
           {"spawnCount", v.spawnCount}, {"interval", v.interval},   {"cols", F::Of(v.cols)}};
}
void from_json(const Json& j, SpawnInfo& v) {
  F::RequireObject(j);
  F::Read(j, "blockType", v.blockType);
  F::Read(j, "detailType", v.detailType);
  F::Read(j, "blockColor", v.blockColor);
  F::Read(j, "blockLife", v.blockLife);
  F::Read(j, "max", v.max);
  F::Read(j, "min", v.min);
  F::Read(j, "spawnCount", v.spawnCount);
  F::Read(j, "interval", v.interval);
  F::Read(j, "cols", v.cols);
}

void to_json(Json& j, const Item& v) {
  j = Json{{"key", F::Of(v.key)},          {"isMarshmallowPop", v.isMarshmallowPop}, {"isCandyCorn", v.isCandyCorn},
           {"isRocketChocolate", v.isRocketChocolate}, {"isUfo", v.isUfo},   {"isPalletCookie", v.isPalletCookie}};
}
void from_json(const Json& j, Item& v) {
  F::RequireObject(j);
  F::Read(j, "key", v.key);
  F::Read(j, "isMarshmallowPop", v.isMarshmallowPop);
  F::Read(j, "isCandyCorn", v.isCandyCorn);
  F::Read(j, "isRocketChocolate", v.isRocketChocolate);
  F::Read(j, "isUfo", v.isUfo);
  F::Read(j, "isPalletCookie", v.isPalletCookie);
}

void to_json(Json& j, const LimitCondition& v) { j = Json{{"key", F::Of(v.key)}, {"touchLimit", v.touchLimit}}; }
void from_json(const Json& j, LimitCondition& v) {
  F::RequireObject(j);
  F::Read(j, "key", v.key);
  F::Read(j, "touchLimit", v.touchLimit);
}

void to_json(Json& j, const LevelDataRecord& v) {
  j = Json{{"bestScore", v.bestScore}, {"starCount", v.starCount}, {"isClear", v.isClear},
           {"locked", v.locked},       {"failCount", v.failCount}, {"isShowTutorial", v.isShowTutorial}};
}
void from_json(const Json& j, LevelDataRecord& v) {
  F::RequireObject(j);
  F::Read(j, "bestScore", v.bestScore);
  F::Read(j, "starCount", v.starCount);
  F::Read(j, "isClear", v.isClear);
  F::Read(j, "locked", v.locked);
  F::Read(j, "failCount", v.failCount);
  F::Read(j, "isShowTutorial", v.isShowTutorial);
}

void to_json(Json& j, const LevelData& v) {
  j = Json::object();
  j["key"] = F::Of(v.key);
  j["stage"] = v.stage;
  if (v.item) to_json(j["item"], *v.item);
  else j["item"] = nullptr;
  j["touchLimit"] = v.touchLimit;
  j["starCondition"] = F::Of(v.starCondition);
  j["layerInfo"] = F::ArrayOf(v.layerInfo);
  j["blockInfo"] = F::ArrayOf(v.blockInfo);
  j["directionInfo"] = F::ArrayOf(v.directionInfo);
  j["missionInfo"] = F::ArrayOf(v.missionInfo);
  j["spawnInfo"] = F::ArrayOf(v.spawnInfo);
  j["rate"] = F::Of(v.rate);
  j["easyRate"] = F::Of(v.easyRate);
  j["magicpotType"] = v.magicpotType;
  j["cobraType"] = v.cobraType;
  j["author"] = F::Of(v.author);
}
void from_json(const Json& j, LevelData& v) {
  F::RequireObject(j);
  F::Read(j, "key", v.key);
  F::Read(j, "stage", v.stage);
  if (auto it = j.find("item"); it != j.end()) {
    if (it->is_null()) {
      v.item.reset();
    } else {
      Item item;
      try {
        from_json(*it, item);
      } catch (const foundation::FieldError& e) {
        throw e.Within("item");
      }
      v.item = item;
    }
  }
  F::Read(j, "touchLimit", v.touchLimit);
  F::Read(j, "starCondition", v.starCondition);
  F::ReadArray(j, "layerInfo", v.layerInfo);
  F::ReadArray(j, "blockInfo", v.blockInfo);
  F::ReadArray(j, "directionInfo", v.directionInfo);
  F::ReadArray(j, "missionInfo", v.missionInfo);
  F::ReadArray(j, "spawnInfo", v.spawnInfo);
  F::Read(j, "rate", v.rate);
  F::Read(j, "easyRate", v.easyRate);
  F::Read(j, "magicpotType", v.magicpotType);
  F::Read(j, "cobraType", v.cobraType);
  F::Read(j, "author", v.author);
}

void to_json(Json& j, const AchievementRecord& v) {
  j = Json{{"isSuccess", v.isSuccess}, {"isRecive", v.isRecive}, {"isRegist", v.isRegist}};
}
void from_json(const Json& j, AchievementRecord& v) {
  F::RequireObject(j);
  F::Read(j, "isSuccess", v.isSuccess);
  F::Read(j, "isRecive", v.isRecive);
  F::Read(j, "isRegist", v.isRegist);
}

void to_json(Json& j, const Achievement& v) {
  j = Json{{"key", F::Of(v.key)},
           {"name", F::Of(v.name)},
           {"successtarget", F::Of(v.successtarget)},
           {"successcount", v.successcount},
           {"reward", v.reward},
           {"title", F::Of(v.title)},
           {"achievedDesc", F::Of(v.achievedDesc)},
           {"unAchievedDesc", F::Of(v.unAchievedDesc)},
           {"achievementkey", F::Of(v.achievementkey)}};
}
void from_json(const Json& j, Achievement& v) {
  F::RequireObject(j);
  F::Read(j, "key", v.key);
  F::Read(j, "name", v.name);
  F::Read(j, "successtarget", v.successtarget);
  F::Read(j, "successcount", v.successcount);
  F::Read(j, "reward", v.reward);
  F::Read(j, "title", v.title);
  F::Read(j, "achievedDesc", v.achievedDesc);
  F::Read(j, "unAchievedDesc", v.unAchievedDesc);
  F::Read(j, "achievementkey", v.achievementkey);
}

void to_json(Json& j, const OptionsRecord& v) {
  j = Json{{"currentVersion", F::Of(v.currentVersion)}, {"bgm", v.bgm}, {"sfx", v.sfx}, {"notice", v.notice}};
}
void from_json(const Json& j, OptionsRecord& v) {
  F::RequireObject(j);
  F::Read(j, "currentVersion", v.currentVersion);
  F::Read(j, "bgm", v.bgm);
  F::Read(j, "sfx", v.sfx);
  F::Read(j, "notice", v.notice);
}

void to_json(Json& j, const TutorialRecord& v) {
  j = Json{{"isFirstSession", v.isFirstSession},
           {"isShowedTutorial", v.isShowedTutorial},
           {"isReviewed", v.isReviewed},
           {"ratePopupCount", v.ratePopupCount},
           {"isUnlockHammer", v.isUnlockHammer},
           {"isUnlockFirerocketCol", v.isUnlockFirerocketCol},
           {"isUnlockFirerocketRow", v.isUnlockFirerocketRow},
           {"isUnlockCrystalCube", v.isUnlockCrystalCube},
           {"isUnlockShuffle", v.isUnlockShuffle}};
}
void from_json(const Json& j, TutorialRecord& v) {
  F::RequireObject(j);
  F::Read(j, "isFirstSession", v.isFirstSession);
  F::Read(j, "isShowedTutorial", v.isShowedTutorial);
  F::Read(j, "isReviewed", v.isReviewed);
  F::Read(j, "ratePopupCount", v.ratePopupCount);
  F::Read(j, "isUnlockHammer", v.isUnlockHammer);
  F::Read(j, "isUnlockFirerocketCol", v.isUnlockFirerocketCol);
  F::Read(j, "isUnlockFirerocketRow", v.isUnlockFirerocketRow);
  F::Read(j, "isUnlockCrystalCube", v.isUnlockCrystalCube);
  F::Read(j, "isUnlockShuffle", v.isUnlockShuffle);
}

void to_json(Json& j, const GameDataRecord& v) {
  j = Json{{"firerocketCount", v.firerocketCount}, {"bombCount", v.bombCount},     {"cubeCount", v.cubeCount},
           {"treasureCount", v.treasureCount},     {"potionCount", v.potionCount}, {"shufflerCount", v.shufflerCount},
           {"isPlaying", v.isPlaying},             {"crownLevel", v.crownLevel},   {"isLastLevelPlay", v.isLastLevelPlay}};
}
void from_json(const Json& j, GameDataRecord& v) {
  F::RequireObject(j);
  F::Read(j, "firerocketCount", v.firerocketCount);
  F::Read(j, "bombCount", v.bombCount);
  F::Read(j, "cubeCount", v.cubeCount);
  F::Read(j, "treasureCount", v.treasureCount);
  F::Read(j, "potionCount", v.potionCount);
  F::Read(j, "shufflerCount", v.shufflerCount);
  F::Read(j, "isPlaying", v.isPlaying);
  F::Read(j, "crownLevel", v.crownLevel);
  F::Read(j, "isLastLevelPlay", v.isLastLevelPlay);
}

}  // namespace Data
