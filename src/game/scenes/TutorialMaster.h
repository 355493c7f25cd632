#pragma once
// The level tutorials: every step of the single-player levels in the order they are
// handed out, built on first use and kept for the run.
#include <vector>

#include "src/game/scenes/TutorialInfo.h"

namespace game {

class TutorialMaster {
 public:
  static std::vector<TutorialInfo::Tutorial>& tutorials();
};

}  // namespace game
