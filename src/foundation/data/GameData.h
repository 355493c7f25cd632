#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/data/ContextHolder.h"

namespace Data {

struct GameDataRecord {
  static constexpr const char* TypeName = "Data.GameData+Record";
  int32_t firerocketCount = 0;
  int32_t bombCount = 0;
  int32_t cubeCount = 0;
  int32_t treasureCount = 0;
  int32_t potionCount = 0;
  int32_t shufflerCount = 0;
  bool isPlaying = false;
  int32_t crownLevel = 0;
  bool isLastLevelPlay = true;
  bool operator==(const GameDataRecord&) const = default;
};

class GameData : public foundation::ContextHolder<GameDataRecord> {
 public:
  using Record = GameDataRecord;
  static constexpr const char* TypeName = "Data.GameData";
  std::optional<std::string> key;
  std::optional<std::string> GetKey() const override { return key; }
};

void to_json(foundation::Json& j, const GameDataRecord& v);
void from_json(const foundation::Json& j, GameDataRecord& v);

}  // namespace Data
