#pragma once
// The player's level records as one cloud-save object: one entry per level up to the
// first locked one, "<index>.<best>.<stars>.<clear>.<locked>.<fails>.<tutorial>/" each.
#include "src/game/cloud/DataStrObject.h"

namespace game {

class LevelData final : public DataStrObject<LevelData> {};

}  // namespace game
