#pragma once
// The daily duel's tutorial: two steps over the opponent's bubbles at the duel's start.
#include <vector>

#include "src/game/scenes/TutorialInfo.h"

namespace game {

class TutorialDaily {
 public:
  static std::vector<TutorialInfo::Tutorial>& tutorials();
};

}  // namespace game
