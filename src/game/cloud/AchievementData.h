#pragma once
// The player's achievement records as one cloud-save object: one entry per achievement
// definition in table order, "<index>/<achieved><reward taken><reported>." each.
#include "src/game/cloud/DataStrObject.h"

namespace game {

class AchievementData final : public DataStrObject<AchievementData> {};

}  // namespace game
