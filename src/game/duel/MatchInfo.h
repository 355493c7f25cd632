#pragma once
// The three difficulties of the daily duel and what each deals: the opponent's share of
// the cells, the colour weights and the number of turns. Every lookup draws anew from
// the engine's random source, so a seeded run deals the same duel again.
#include <array>
#include <cstdint>

namespace game {

// The difficulty of a duel is the number of duels already won today.
enum class MatchLevelInfo : int32_t { EASY = 0, NORMAL = 1, HARD = 2 };

class MatchInfo {
 public:
  // A whole percent: EASY 45 to 55, NORMAL 50 to 65, HARD 60 to 80.
  static int32_t GetJamRate(MatchLevelInfo levelInfo);
  // Six weights in colour order (blue, red, pink, yellow, green, orange): the row's five
  // weights land on five distinct slots drawn at random, so one colour keeps 0 and is
  // absent from the whole duel.
  static std::array<int32_t, 6> GetBlockRate(MatchLevelInfo levelInfo);
  // The opponent's cells of a deal: the whole part of rate x cells / 100, worked in
  // single precision as the deal has always been.
  static int32_t JamCellCount(int32_t rate, int32_t cells);
  // 6 to 9, whatever the difficulty.
  static int32_t GetTurnCount(MatchLevelInfo levelInfo);
  // A stored win count read as a difficulty; counts past HARD (a day of three wins) and
  // below EASY play as the nearest difficulty.
  static MatchLevelInfo FromWinCount(int32_t wins);
};

}  // namespace game
