#pragma once
// How many levels can be played: no level beyond lastLevelNumber is unlocked or offered.
// A value of 0 or less, or one past the game data's levels, becomes the number of levels
// when the component starts.
#include <cstdint>

#include "src/foundation/core/SingletonBehaviour.h"

namespace game {

class PlannerBuild : public foundation::SingletonBehaviour<PlannerBuild> {
 public:
  int32_t lastLevelNumber = 0;
  // The planner of this run, if there is one; none is made for asking.
  static PlannerBuild* Current() { return CurrentInstance(); }

  void Start() override;
};

}  // namespace game
