#include "src/game/scenes/PlannerBuild.h"

#include "src/game/scenes/Root.h"

namespace game {

void PlannerBuild::Start() {
  auto data = Root::Data();
  const auto levels = static_cast<int32_t>(data && data->levelData ? data->levelData->size() : 0);
  if (lastLevelNumber <= 0 || lastLevelNumber > levels) lastLevelNumber = levels;
}

}  // namespace game
