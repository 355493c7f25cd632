/*
 * Sums plays, wins, moves and stars per level and works out rates and means only when the table is
 * printed. Keeping plain sums lets results arrive in any order.
 */
#include "src/devtools/solver/PassRateTable.h"

#include <cstdio>

#include "src/devtools/solver/IBaseSheetData.h"
#include "src/devtools/solver/Match3SolverResult.h"

namespace devtools {

void PassRateTable::Add(const IBaseSheetData& result) {
  const auto* puzzle = dynamic_cast<const Match3SolverResult*>(&result);
  // The cast gives null for any other kind of row, which then adds no stars.
  Add(result.LevelIndex(), result.EndResult() == "WIN", result.UsedMoveCount(), puzzle ? puzzle->starCount : 0);
}

void PassRateTable::Add(int32_t level, bool won, int32_t movesUsed, int32_t stars) {
  // The first play of a level creates its entry with all sums at zero.
  Level& l = levels_[level];
  ++l.plays;
  l.wins += won;
  l.movesUsed += movesUsed;
  l.stars += stars;
}

int PassRateTable::Plays() const {
  int plays = 0;
  for (const auto& [level, l] : levels_) plays += l.plays;
  return plays;
}

std::string PassRateTable::Format() const {
  std::string out = "level  plays  wins  pass rate  mean moves  mean stars\n";
  char line[128];
  Level total;
  auto row = [&](const char* name, const Level& l) {
    // Dividing by 1 when there are no plays makes the total line of an empty table print zeros
    // instead of dividing zero by zero.
    const double n = l.plays > 0 ? l.plays : 1;
    std::snprintf(line, sizeof line, "%5s  %5d  %4d  %8.1f%%  %10.2f  %10.2f\n", name, l.plays, l.wins,
                  100.0 * l.wins / n, static_cast<double>(l.movesUsed) / n, static_cast<double>(l.stars) / n);
    out += line;
  };
  for (const auto& [level, l] : levels_) {
    row(std::to_string(level).c_str(), l);
    total.plays += l.plays;
    total.wins += l.wins;
    total.movesUsed += l.movesUsed;
    total.stars += l.stars;
  }
  row("all", total);
  return out;
}

}  // namespace devtools
