#pragma once
// One level's definition, and the player's progress on it kept under `key`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/data/CellInfo.h"
#include "src/foundation/data/ContextHolder.h"
#include "src/foundation/data/Item.h"
#include "src/foundation/data/MissionInfo.h"
#include "src/foundation/data/SpawnInfo.h"

namespace foundation {
class JsonTextWriter;
}

namespace Data {

struct LevelDataRecord {
  static constexpr const char* TypeName = "Data.LevelData+Record";
  int32_t bestScore = 0;
  int32_t starCount = 0;
  bool isClear = false;
  bool locked = true;
  int32_t failCount = 0;  // failures since the last clear
  bool isShowTutorial = true;
  bool operator==(const LevelDataRecord&) const = default;
};

enum class MagicpotType { EASY = 0, NORMAL = 1, HARD = 2 };
enum class CobraType { EASY = 0, NORMAL = 1, HARD = 2 };

class LevelData : public foundation::ContextHolder<LevelDataRecord> {
 public:
  using Record = LevelDataRecord;
  static constexpr const char* TypeName = "Data.LevelData";
  static constexpr int32_t DefaultMagicpotType = 1;
  static constexpr int32_t DefaultCobraType = 1;

  std::optional<std::string> key;
  int32_t stage = 0;  // 0-based; the player sees stage + 1
  std::optional<Item> item;
  int32_t touchLimit = 0;
  std::optional<std::vector<int32_t>> starCondition;
  std::optional<std::vector<LayerInfo>> layerInfo;          // 81, cell (x, y) at y + 9x
  std::optional<std::vector<BlockInfo>> blockInfo;          // 81, same order
  std::optional<std::vector<DirectionInfo>> directionInfo;  // 81, same order
  std::optional<std::vector<MissionInfo>> missionInfo;
  std::optional<std::vector<SpawnInfo>> spawnInfo;
  std::optional<std::vector<int32_t>> rate;      // weight of colour c at c - 1
  std::optional<std::vector<int32_t>> easyRate;  // used after more than 4 failures in a row
  int32_t magicpotType = DefaultMagicpotType;
  int32_t cobraType = DefaultCobraType;
  std::optional<std::string> author = std::string();

  std::optional<std::string> GetKey() const override { return key; }
  // Same content (the per-player record is not compared).
  bool SameContent(const LevelData& o) const;
};

void to_json(foundation::Json& j, const LevelDataRecord& v);
// The record's compact JSON, as to_json's tree dumps it: a cloud copy writes hundreds.
void AppendCompactJson(std::string& text, const LevelDataRecord& v);
void from_json(const foundation::Json& j, LevelDataRecord& v);
void to_json(foundation::Json& j, const LevelData& v);
void from_json(const foundation::Json& j, LevelData& v);
// The level as indented text; with `fresh` (a new level) only the members that differ
// from it.
void WriteJsonText(foundation::JsonTextWriter& w, const LevelData& v, const LevelData* fresh = nullptr);

}  // namespace Data
