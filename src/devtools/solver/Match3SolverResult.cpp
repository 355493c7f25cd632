/*
 * Flattens one finished play into the text cells of its sheet row. Lists of any length are folded
 * into one cell each, which keeps the row at its fixed width.
 */
#include "src/devtools/solver/Match3SolverResult.h"

#include "engine/app/Application.h"

namespace devtools {

namespace {
// The pairs (a, 2) and (b, 1) give "a:2,b:1", in list order; an empty list gives an empty text.
std::string Join(const Match3SolverResult::Counts& counts) {
  std::string out;
  for (const auto& [name, count] : counts) {
    if (!out.empty()) out += ",";
    out += name + ":" + std::to_string(count);
  }
  return out;
}
}  // namespace

std::vector<std::string> Match3SolverResult::GetValue() const {
  std::string moves;
  for (const auto& [x, y] : moveCoordinates) {
    if (!moves.empty()) moves += ",";
    moves += std::to_string(x) + ":" + std::to_string(y);
  }
  // Position alone ties a value to its title, so this order must stay that of
  // Match3SolverHeader::Titles.
  return {repoId.value_or(""),
          engine::Application::version(),
          std::to_string(levelIndex),
          std::to_string(tryNumber),
          EndResult(),
          std::to_string(initialMoveCount),
          std::to_string(usedMoveCount),
          std::to_string(shuffleCount),
          leftMissions ? Join(*leftMissions) : std::string(),
          leftEntities ? Join(*leftEntities) : std::string(),
          moves,
          std::to_string(cascadeCount),
          std::to_string(maxCascadeCount),
          std::to_string(starCount),
          std::to_string(dynamicDifficulty)};
}

}  // namespace devtools
