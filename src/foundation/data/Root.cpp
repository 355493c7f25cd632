/*
 * Creates the player's holders and answers star and progress queries by walking the level list,
 * skipping null entries.
 */
#include "src/foundation/data/Root.h"

namespace Data {

Root::Root()
    : options(std::make_shared<Options>()),
      tutorialdata(std::make_shared<Tutorial>()),
      gamedata(std::make_shared<GameData>()) {}

int Root::StarCount() {
  int sum = 0;
  if (levelData)
    for (auto& level : *levelData)
      if (level) sum += level->record().starCount;
  return sum;
}

int Root::ThreeStarCount() {
  int n = 0;
  if (levelData)
    for (auto& level : *levelData)
      if (level && level->record().starCount > 2) ++n;
  return n;
}

// Gives the index of the first level not cleared, or the last index when all are. A missing and an
// empty list both give -1.
int Root::LastLevel() {
  if (!levelData) return -1;
  const int count = static_cast<int>(levelData->size());
  for (int i = 0; i < count; ++i) {
    auto& level = (*levelData)[i];
    if (level && !level->record().isClear) return i;
  }
  return count - 1;
}

}  // namespace Data
