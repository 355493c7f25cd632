#include "src/game/duel/MatchInfo.h"

#include <vector>

#include "engine/core/Random.h"

namespace game {

namespace {

struct Row {
  int32_t jamMin, jamMax;
  std::array<int32_t, 5> weights;
};

const Row& RowOf(MatchLevelInfo levelInfo) {
  static const Row kRows[] = {
      {45, 55, {35, 35, 35, 35, 10}},
      {50, 65, {35, 35, 35, 35, 20}},
      {60, 80, {35, 35, 35, 35, 30}},
  };
  auto i = static_cast<int32_t>(levelInfo);
  if (i < 0) i = 0;
  if (i > 2) i = 2;
  return kRows[i];
}

}  // namespace

int32_t MatchInfo::GetJamRate(MatchLevelInfo levelInfo) {
  const Row& row = RowOf(levelInfo);
  return engine::Random::Range(row.jamMin, row.jamMax + 1);
}

std::array<int32_t, 6> MatchInfo::GetBlockRate(MatchLevelInfo levelInfo) {
  std::array<int32_t, 6> rate{};
  std::vector<int32_t> free = {0, 1, 2, 3, 4, 5};
  for (int32_t weight : RowOf(levelInfo).weights) {
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())));
    rate[static_cast<size_t>(free[pick])] = weight;
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return rate;
}

int32_t MatchInfo::JamCellCount(int32_t rate, int32_t cells) {
  return static_cast<int32_t>(static_cast<float>(rate) * static_cast<float>(cells) / 100.0f);
}

int32_t MatchInfo::GetTurnCount(MatchLevelInfo) { return engine::Random::Range(6, 10); }

MatchLevelInfo MatchInfo::FromWinCount(int32_t wins) {
  if (wins <= 0) return MatchLevelInfo::EASY;
  if (wins == 1) return MatchLevelInfo::NORMAL;
  return MatchLevelInfo::HARD;
}

}  // namespace game
