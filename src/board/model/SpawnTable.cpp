#include "src/board/model/SpawnTable.h"

#include "engine/core/Random.h"

namespace board {

int64_t SpawnTable::Sum(std::span<const SpawnRate> rows) {
  int64_t sum = 0;
  for (const auto& row : rows) sum += row.rate;
  return sum;
}

Data::BlockInfo SpawnTable::InfoAt(std::span<const SpawnRate> rows, int64_t a) {
  int64_t total = 0;
  for (const auto& row : rows) {
    total += row.rate;
    if (total >= a) return row.info;
  }
  return Data::BlockInfo{};
}

Data::BlockInfo SpawnTable::Draw(std::span<const SpawnRate> rows) {
  const int64_t sum = Sum(rows);
  // A table that sums to nothing reaches no row, whatever a would be.
  if (sum <= 0) return Data::BlockInfo{};
  // The tables are small and fixed, so the sum always fits the engine's int range.
  const int a = engine::Random::Range(1, static_cast<int>(sum) + 1);
  return InfoAt(rows, a);
}

}  // namespace board
