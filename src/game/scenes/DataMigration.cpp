#include "src/game/scenes/DataMigration.h"

#include "engine/prefs/Prefs.h"
#include "src/game/scenes/LumoraAchievement.h"

namespace game {

void DataMigration::Migration() {
  if (!engine::Prefs::GetString(kDoneKey, "").empty()) return;
  LumoraAchievement::StarCount();
  LumoraAchievement::ThreeStarCount();
  LumoraAchievement::SaveContexts();
  engine::Prefs::SetString(kDoneKey, "true");
  engine::Prefs::Save();
}

}  // namespace game
