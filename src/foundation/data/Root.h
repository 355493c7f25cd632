#pragma once
// The game's whole content: every level in order, the achievements and the three
// singleton holders of the player's options, tutorial flags and counters.
#include <memory>
#include <optional>
#include <vector>

#include "src/foundation/data/Achievement.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/data/LevelData.h"
#include "src/foundation/data/Options.h"
#include "src/foundation/data/Tutorial.h"

namespace Data {

class Root {
 public:
  static constexpr const char* FullName = "Data.Root";

  // Makes options, tutorialdata and gamedata in that order (three pool entries).
  Root();
  virtual ~Root() = default;

  std::optional<std::vector<std::shared_ptr<LevelData>>> levelData;
  std::optional<std::vector<std::shared_ptr<Achievement>>> achievements;
  std::shared_ptr<Options> options;
  std::shared_ptr<Tutorial> tutorialdata;
  std::shared_ptr<GameData> gamedata;
  std::shared_ptr<LevelData> currentLevel;  // memory only

  // Each reads (and so loads) the record of every level it visits.
  int StarCount();
  int ThreeStarCount();
  int LastLevel();
};

}  // namespace Data
