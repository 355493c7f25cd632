#pragma once
// The director's scene events.
#include "src/scene/LifeEvents.h"

namespace SvcModule::SceneBase {

class GameSceneEvent : public LifeEvents<GameSceneEvent> {};

}  // namespace SvcModule::SceneBase
