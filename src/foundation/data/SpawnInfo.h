#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "src/foundation/data/JsonFields.h"

namespace Data {

// One refill rule that drops special blocks.
struct SpawnInfo {
  int32_t blockType = 0;
  int32_t detailType = 0;
  int32_t blockColor = 0;
  int32_t blockLife = 0;
  int32_t max = 0;         // most on the board at once
  int32_t min = 0;         // below this many, drop without waiting for the countdown
  int32_t spawnCount = 0;  // how many in one turn
  int32_t interval = 0;    // turns between drops
  std::optional<std::vector<int32_t>> cols;  // columns it may drop into
  bool operator==(const SpawnInfo&) const = default;
};

void to_json(foundation::Json& j, const SpawnInfo& v);
void from_json(const foundation::Json& j, SpawnInfo& v);

}  // namespace Data
